/*
 * Builds the main window: tabbed pages, a row of buttons that switch between them, a navigation
 * bar and a title. A button click goes through SelectPage(), which sets the tab, the bar and the
 * title together, while GrabLink() passes the browsed address to the download page. Load() gives
 * the pages their first addresses and folders at the end of the constructor.
 */
#include "main_window/form1.h"

#include "platform/controls/picture.h"
#include "platform/locations.h"

namespace quiravo {
namespace {

// The values are tab positions, from kBrowsing = 0 to kSetup = 6, so they must follow the order of
// the AddPage() calls in the constructor.
enum PageNumber : qint16 { kBrowsing, kSave, kHelp, kDownload, kConversion, kWatch, kSetup };

// The button and its label are separate controls. labelLeft places the label, whose other measures
// are the same in each row.
struct PageButton {
  const char* name;
  TwipsRect rectangle;
  const char* labelName;
  int labelLeft;
  const char* caption;
  PageNumber page;
  const char* title;
};

// Front to back. Neighbours overlap by one pixel.
// clang-format off
constexpr PageButton kPageButtons[] = {
    {"Image8", {1200, 3480,  975,  855}, "Label7",  1320, "Save Video",     kSave,       "Saving video in another place"},
    {"Image7", {6360, 3480,  975,  855}, "Label12", 6480, "Software setup", kSetup,      "Software setup"},
    {"Image6", {5280, 3480, 1095,  855}, "Label11", 5400, "Watch videos",   kWatch,      "Watching saved videos"},
    {"Image5", {4320, 3480,  975,  855}, "Label10", 4440, "Convert videos", kConversion, "Video Converter"},
    {"Image4", {3240, 3360, 1095, 1095}, "Label9",  3360, "Video Download", kDownload,   "Video Download"},
    {"Image3", {2160, 3480, 1095,  855}, "Label8",  2280, "Online help",    kHelp,       "Quiravo Help"},
    {"Image2", { 240, 3480,  975,  975}, "Label6",   360, "Go to YouTube",  kBrowsing,   "Browse in YouTube"},
};
// clang-format on

}  // namespace

// The navigation bar works on the browsing page's pane, so that page must be initialised before
// it. The controls are made front to back: the bar covers "Label40" when it shows, and the
// backdrop comes last.
Form1::Form1(Drives& drives, const Beep& beep)
    : Window({"Form1", {0, 0, 7485, 4935}}, "Quiravo Velmora 3 Dozu (test version)", Qt::black),
      SSTab1(new TabbedPages(this, {"SSTab1", {0, 600, 7455, 2775}})),
      browsingPage_(new WebPage(SSTab1, {"WebBrowser1", kWholePage, "Video site"})),
      savePage_(new SavePage(SSTab1, drives)),
      helpPage_(new WebPage(SSTab1, {"browserajuda", kWholePage, "Online help"})),
      downloadPage_(new DownloadPage(SSTab1, drives)),
      conversionPage_(new ConversionPage(SSTab1, drives, beep)),
      watchPage_(new WatchPage(SSTab1, drives, beep)),
      barranavegador(new NavigationBar(this, {"barranavegador", {120, 0, 3975, 600}, "Navigation"},
                                       *browsingPage_->Pane())),
      indicador(new Label(this, {"indicador", {4080, 120, 3135, 255}}, "Video Download",
                          {ComicSans(9, QFont::Bold), Qt::AlignRight})) {
  new Label(this, {"Label40", {120, 120, 3855, 255}}, "Quiravo 3.0 Beta 1 (Build 02-BR) / Win32",
            {ComicSans(8.25), Qt::AlignHCenter});
  AddPageButtons();
  new Picture(this, {"backdrop", {0, 0, 7500, 4680}}, "backdrop");

  SSTab1->AddPage(browsingPage_, "Ir pra YT");
  SSTab1->AddPage(savePage_, "Salvar");
  SSTab1->AddPage(helpPage_, "Webajuda");
  SSTab1->AddPage(downloadPage_, "Download");
  SSTab1->AddPage(conversionPage_, "Converter");
  SSTab1->AddPage(watchPage_, "Assistir");
  SSTab1->AddPage(new SetupPage(SSTab1), "Configurar");
  // SetTab() is enough here: the title already reads "Video Download", and the bar is hidden just
  // below.
  SSTab1->SetTab(kDownload);

  barranavegador->hide();
  connect(barranavegador, &NavigationBar::GrabLinkClicked, this, &Form1::GrabLink);
  Load();
}

// The labels come first to lie in front: "Image4" ends at 3360 + 1095 = 4455, which is 15 twips
// below their top at 4440.
void Form1::AddPageButtons() {
  for (const PageButton& row : kPageButtons) {
    new Label(this, {row.labelName, {row.labelLeft, 4440, 735, 375}}, row.caption,
              {Tahoma(8.25), Qt::AlignHCenter});
  }
  for (const PageButton& row : kPageButtons) {
    connect(new PictureButton(this, {row.name, row.rectangle, row.caption}), &PictureButton::Click,
            this, [this, &row] { SelectPage(row.page, row.title); });
  }
}

// The failures are skipped one by one, so a missing folder does not keep the other pages from
// loading.
void Form1::Load() {
  SkipFailure(downloadPage_->Pane()->Navigate(kNewsPage));
  SkipFailure(conversionPage_->List()->SetPath(kDownloadedFolder));
  SkipFailure(savePage_->List()->SetPath(kConvertedFolder));
  SkipFailure(watchPage_->List()->SetPath(kConvertedFolder));
  SkipFailure(helpPage_->Pane()->Navigate(kOnlineHelp));
  SkipFailure(browsingPage_->Pane()->Navigate(kVideoSiteHome));
}

void Form1::SelectPage(qint16 pageNumber, const QString& title) {
  SSTab1->SetTab(pageNumber);
  barranavegador->setVisible(pageNumber == kBrowsing);
  // The two web pages return to their start address on each click, even if their tab is already
  // shown.
  if (pageNumber == kBrowsing) {
    SkipFailure(browsingPage_->Pane()->Navigate(kVideoSiteHome));
  } else if (pageNumber == kHelp) {
    SkipFailure(helpPage_->Pane()->Navigate(kOnlineHelp));
  }
  indicador->SetCaption(title);
}

// Not SelectPage: the bar and the title stay as they are.
void Form1::GrabLink() {
  // Filled in before the tab changes, so the page appears with its code already cut.
  downloadPage_->SetAddress(browsingPage_->Pane()->LocationURL());
  SSTab1->SetTab(kDownload);
}

}  // namespace quiravo
