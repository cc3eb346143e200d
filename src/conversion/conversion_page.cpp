/*
 * Builds the page that converts a downloaded video. Its steps are joined by the text of a hidden
 * box, ffmpegcomandos: a click on a format tile runs ComposeLine(), which writes the line there
 * from the other fields, and Convert() later reads it back and starts it. kFormatTiles decides
 * both the look of the tiles and what a click on them does.
 */
#include "conversion/conversion_page.h"

#include <variant>

#include "platform/controls/label.h"
#include "platform/controls/picture.h"
#include "platform/process_start.h"

namespace quiravo {
namespace {

constexpr QColor kLightCyan(192, 255, 255);

// Marks a tile that gets no click handler, as "paravideocd" does.
struct NoOperation {};
struct Warning {
  const char* text;
};

// The "Image15" tile shows this instead of composing, so a line composed before stays in place.
constexpr Warning kSwfWarning{
    "The use of this converter is experimental: Grab videos from YouTube to watch in a PDA, make "
    "a flash player without external services, but this function may not work properly."};

struct TileLabel {
  Placement placement;
  const char* text;
};

// The variant chooses what a click does. Positions are in twips, 15 to a pixel: "parawmv" ends at
// 0 + 735 = 735 and "paradivx" begins at 720, so they share one row of pixels, which belongs to
// "paradivx" as the earlier entry.
struct FormatTile {
  const char* name;
  TwipsRect rectangle;
  std::variant<TargetFormat, Warning, NoOperation> operation;
  TileLabel caption;
  TileLabel subCaption;
};

// Front to back. Some neighbours share a row of pixels.
// clang-format off
constexpr FormatTile kFormatTiles[] = {
    {"Image16",     { 240,  720, 1815, 615}, TargetFormat::kQuickTime,
     {{"Label17",   { 840,  720, 1215, 255}}, "QuickTime"}, {{"Label18", { 840,  960, 1095, 255}}, "for iPod"}},
    {"Image15",     {2280, 2160, 1935, 615}, kSwfWarning,
     {{"Label27",   {3000, 2160,  855, 255}}, "SWF"},       {{"Label28", {3000, 2400, 1095, 255}}, "for internet"}},
    {"paramp3",     {2280, 1440, 1935, 615}, TargetFormat::kMp3,
     {{"Label25",   {3000, 1440,  855, 255}}, "MP3"},       {{"Label26", {3000, 1680, 1095, 255}}, "audio players"}},
    {"para3gp",     { 240, 1440, 1815, 735}, TargetFormat::k3gp,
     {{"Label13",   { 840, 1440,  855, 255}}, "3GP"},       {{"Label14", { 840, 1680, 1095, 255}}, "for cell phone"}},
    {"paradivx",    {2280,  720, 1935, 735}, TargetFormat::kDivX,
     {{"Label23",   {3000,  720,  855, 255}}, "DivX"},      {{"Label24", {3000,  960, 1095, 255}}, "for pcs, dvd"}},
    {"Image14",     { 120,  120, 1935, 615}, TargetFormat::kMp4,
     {{"Label15",   { 840,  120,  855, 255}}, "MP4"},       {{"Label16", { 840,  360, 1335, 255}}, "for smartphones"}},
    {"parawmv",     {2280,    0, 1935, 735}, TargetFormat::kWmv,
     {{"Label21",   {3000,  120,  855, 255}}, "WMV"},       {{"Label22", {3000,  360, 1095, 255}}, "for pcs, mac"}},
    {"paravideocd", { 240, 2160, 1815, 615}, NoOperation{},
     {{"Label19",   { 840, 2160,  855, 255}}, "MPEG"},      {{"Label20", { 840, 2400, 1095, 255}}, "VideoCD"}},
};
// clang-format on

}  // namespace

// Children made earlier lie in front, so the order of creation matters: fields first, then tiles
// and labels, and last the background picture, which would otherwise cover them. window() must
// already give the main window, as the hidden box becomes its child and not the page's.
ConversionPage::ConversionPage(QWidget* parent, Drives& drives, Beep beep)
    : QWidget(parent),
      drives_(drives),
      beep_(std::move(beep)),
      arquivo(new FileList(this, {"arquivo", {4440, 0, 2895, 795}, "Downloaded videos"},
                           ComicSans(9), drives)),
      Combo1(new ComboBox(this, {"Combo1", {5760, 960, 1695, 330}, "Quality"}, "Média",
                          {"Low", "Average", "High", "Excelent (VBR mode)"},
                          Tahoma(9, QFont::Bold))),
      video_LARGURA(new TextBox(this, {"video_LARGURA", {5760, 1320, 615, 315}, "Video width"},
                                "320", {Tahoma(9, QFont::Bold), Qt::AlignHCenter, kLightCyan},
                                Border::kFlat)),
      video_ALTURA(new TextBox(this, {"video_ALTURA", {6480, 1320, 615, 360}, "Video height"},
                               "240", {Tahoma(9.75, QFont::Bold), Qt::AlignHCenter, kLightCyan},
                               Border::kFlat)),
      qualidade_SOM(new TextBox(this, {"qualidade_SOM", {5760, 1680, 735, 315}, "Audio quality"},
                                "22050", {Tahoma(9, QFont::Bold)}, Border::kFlat)),
      arquivosaida(new TextBox(this, {"arquivosaida", {5760, 2040, 1455, 315}, "Output file"},
                               "video", {Tahoma(9, QFont::Bold), Qt::AlignHCenter}, Border::kFlat)),
      Command4(new CommandButton(this, {"Command4", {5760, 2520, 855, 255}}, "Convert",
                                 Tahoma(8.25, QFont::Bold))),
      ffmpegcomandos(new TextBox(window(), {"ffmpegcomandos", {1680, 6240, 1815, 285}},
                                 "ffmpegcomandos", {}, Border::kNone)) {
  // Until a tile is clicked the box holds its own name as text, and Convert() would hand over just
  // that.
  ffmpegcomandos->hide();
  // The line names the chosen file exactly, even one with a line break in its name.
  ffmpegcomandos->setValidator(nullptr);
  AddTiles();
  AddFieldLabels();
  new Picture(this, {"Image13", {0, -120, 7485, 3060}}, "conversion_page");
  connect(Command4, &CommandButton::Click, this, &ConversionPage::Convert);
}

// Two passes put the tiles in front of all the labels. In a single pass the labels of one row
// would come before the tiles of the next.
void ConversionPage::AddTiles() {
  for (const FormatTile& row : kFormatTiles) {
    auto* tile = new PictureButton(this, {row.name, row.rectangle, row.caption.text});
    // The pointer leads into the static table, so the handlers can keep it after the loop. A
    // NoOperation row matches neither branch.
    if (const auto* format = std::get_if<TargetFormat>(&row.operation)) {
      connect(tile, &PictureButton::Click, this, [this, format] { ComposeLine(*format); });
    } else if (const auto* warning = std::get_if<Warning>(&row.operation)) {
      connect(tile, &PictureButton::Click, this,
              [this, warning] { ShowWarningBox(this, warning->text); });
    }
  }
  for (const FormatTile& row : kFormatTiles) {
    new Label(this, row.caption.placement, row.caption.text, {ComicSans(11.25, QFont::Bold)});
    new Label(this, row.subCaption.placement, row.subCaption.text, {ComicSans(8.25)});
  }
}

void ConversionPage::AddFieldLabels() {
  const TextLook beforeField{ComicSans(9, QFont::Bold), Qt::AlignRight};
  new Label(this, {"Label29", {4440, 960, 1215, 255}}, "Quality", beforeField);
  new Label(this, {"Label30", {4320, 1320, 1335, 255}}, "Video size", beforeField);
  new Label(this, {"Label31", {4320, 1680, 1335, 255}}, "Audio quality", beforeField);
  // This label stands after its field, so it takes the font but not the right alignment.
  new Label(this, {"Label32", {6600, 1680, 375, 255}}, "Hz", {beforeField.font});
  new Label(this, {"Label33", {4320, 2040, 1335, 255}}, "Output file", beforeField);
}

// Reads the fields at the moment of the click. If the width is then changed from 320 to 640, the
// line keeps 320 until a tile is clicked again.
void ConversionPage::ComposeLine(TargetFormat format) {
  ffmpegcomandos->SetText(ComposeConverterLine(format, {.folder = arquivo->Path(),
                                                        .file = arquivo->FileName(),
                                                        .rate = qualidade_SOM->Text(),
                                                        .width = video_LARGURA->Text(),
                                                        .height = video_ALTURA->Text(),
                                                        .name = arquivosaida->Text()}));
}

// The line stays in the box, so another click starts it again. The beep tells that it could not be
// started.
void ConversionPage::Convert() {
  if (StartCommandLine(drives_, ffmpegcomandos->Text(), WindowStyle::kMinimizedWithFocus) ==
      Outcome::kFailed) {
    beep_();
  }
}

}  // namespace quiravo
