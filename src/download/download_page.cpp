/*
 * Builds the page that turns a video's address into a preview and a download. The boxes form a
 * chain: a change in URLVideo puts the cut code into Codigovideo, and the change there loads the
 * preview. StartDownload() takes the code from that second box, so a code typed there directly
 * works too.
 */
#include "download/download_page.h"

#include "download/video_code.h"
#include "platform/controls/label.h"
#include "platform/controls/picture.h"
#include "platform/locations.h"
#include "platform/process_start.h"

namespace quiravo {
namespace {

constexpr auto kSampleVideoCode = "Qv3Dozu2Br0";
// Shared by the address box and the code box, so that the first hides the second exactly.
constexpr TwipsRect kAddressRectangle{360, 720, 1815, 285};

struct DownloadButton {
  Placement placement;
  const char* script;
};

// There is no AVI script: that tile fetches WMV as well.
constexpr DownloadButton kDownloadButtons[] = {
    {{"Image10", {2880, 1920, 975, 735}, "Download as AVI"}, "dld-wmv.bat"},
    {{"Image9", {2880, 0, 975, 855}, "Download as 3GP"}, "dld-3gp.bat"},
    {{"downloadpraWMV", {2880, 960, 975, 855}, "Download as WMV"}, "dld-wmv.bat"},
};

TextBox* MakeBox(QWidget* page, const Placement& placement, const QString& text) {
  return new TextBox(page, placement, text, {ComicSans(8.25), Qt::AlignHCenter}, Border::kNone);
}

}  // namespace

DownloadPage::DownloadPage(QWidget* parent, Drives& drives)
    : OrderedPage(parent),
      drives_(drives),
      URLVideo(MakeBox(this, {"URLVideo", kAddressRectangle, "Video URL"}, "")),
      Navegador(new WebPane(this, {"Navegador", {3960, 0, 3495, 2775}, "Preview"})),
      nomevideo(MakeBox(this, {"nomevideo", {360, 1800, 1935, 285}, "Video Name"}, "video")),
      Codigovideo(
          MakeBox(this, {"Codigovideo", kAddressRectangle, "Video code"}, kSampleVideoCode)) {
  for (const DownloadButton& row : kDownloadButtons) {
    // The row belongs to a static table, so the handler can keep the reference after the loop.
    connect(new PictureButton(this, row.placement), &PictureButton::Click, this,
            [this, &row] { StartDownload(row.script); });
  }
  const TextLook hint{ComicSans(8.25)};
  const TextLook heading{ComicSans(11.25, QFont::Bold)};
  new Label(this, {"Label5", {120, 2280, 2775, 735}},
            "Click in icons on the sidebar to download in your preferred format", hint);
  new Label(this, {"Label4", {360, 240, 2175, 615}}, "Is the URL that is in top of your browser",
            hint);
  new Label(this, {"Label3", {360, 1320, 1935, 495}},
            "Is the filename that will written in your HD", hint);
  new Label(this, {"Label2", {360, 1080, 1935, 375}}, "Video Name", heading);
  new Label(this, {"Label1", {360, 0, 2535, 255}}, "Video URL", heading);
  new Picture(this, {"Image1", {0, -120, 7500, 2880}}, "download_page");

  // The order differs from that of creation: the code box comes first although it is made last.
  SetTabOrder({Codigovideo, nomevideo, Navegador, URLVideo});
  // Otherwise the first keys typed would vanish into the code box.
  URLVideo->setFocus();

  // Connected after the boxes got their first texts, so the sample code starts no preview.
  connect(URLVideo, &TextBox::Change, this,
          [this] { Codigovideo->SetText(CutVideoCode(URLVideo->Text())); });
  connect(Codigovideo, &TextBox::Change, this,
          [this] { SkipFailure(Navegador->Navigate(EmbeddedPlayerAddress(Codigovideo->Text()))); });
}

void DownloadPage::SetAddress(const QString& address) {
  URLVideo->SetText(address);
}

void DownloadPage::StartDownload(const QString& script) {
  // The code and the name go as two separate arguments, not as parts of one line.
  const Command command{FullFilePath(kSystemFolder, script),
                        {Codigovideo->Text(), nomevideo->Text()}};
  // Unlike on the conversion page, a failed start gives no beep.
  SkipFailure(StartProcess(drives_, command, WindowStyle::kMinimizedWithFocus));
}

}  // namespace quiravo
