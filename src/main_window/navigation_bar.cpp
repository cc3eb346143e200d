/*
 * Builds a strip of invisible click areas over one drawing and turns clicks into moves of a web
 * pane. A table pairs each area with its action, and the constructor makes one button from each
 * row. Grab Link stands apart: its label only raises GrabLinkClicked and leaves the pane alone.
 */
#include "main_window/navigation_bar.h"

#include "platform/controls/label.h"
#include "platform/controls/picture.h"
#include "platform/locations.h"

namespace quiravo {
namespace {

struct BarButton {
  Placement placement;
  // A plain function pointer, so the lambdas in the table can capture nothing and are handed the
  // browser instead.
  void (*move)(WebPane& browser);
};

// Front to back.
constexpr BarButton kBarButtons[] = {
    {{"Image34", {2280, 120, 495, 495}, "Home"},
     [](WebPane& browser) { SkipFailure(browser.Navigate(kVideoSiteHome)); }},
    {{"Image33", {1680, 0, 495, 615}, "Stop"}, [](WebPane& browser) { browser.Stop(); }},
    {{"Image32", {1080, 120, 495, 495}, "Refresh"}, [](WebPane& browser) { browser.Refresh(); }},
    {{"Image31", {480, 120, 495, 495}, "Forward"},
     [](WebPane& browser) { SkipFailure(browser.GoForward()); }},
    {{"Image30", {0, 0, 495, 615}, "Back"},
     [](WebPane& browser) { SkipFailure(browser.GoBack()); }},
};

}  // namespace

NavigationBar::NavigationBar(QWidget* parent, const Placement& placement, WebPane& browser)
    : QWidget(parent) {
  Place(this, placement);
  for (const BarButton& row : kBarButtons) {
    // The handler keeps a reference to its row, which stays valid because the table has static
    // storage.
    connect(new PictureButton(this, row.placement), &PictureButton::Click, &browser,
            [&row, &browser] { row.move(browser); });
  }
  auto* pegarlink = new Label(this, {"pegarlink", {3000, 120, 735, 615}}, "Grab Link",
                              {ComicSans(9, QFont::Bold), Qt::AlignHCenter});
  connect(pegarlink, &Label::Click, this, &NavigationBar::GrabLinkClicked);
  // Made last because Place sends each new control to the back. Made first, it would cover the
  // buttons and take their clicks.
  new Picture(this, {"barPicture", {0, 0, 4350, 600}}, "navigation_bar");
}

}  // namespace quiravo
