/*
 * Builds a page that holds a web pane and a page that shows a notice over a drawing. The label
 * comes before the picture, since Place puts each later control behind.
 */
#include "main_window/simple_pages.h"

#include "platform/controls/label.h"
#include "platform/controls/picture.h"

namespace quiravo {

WebPage::WebPage(QWidget* parent, const Placement& pane)
    : QWidget(parent), pane_(new WebPane(this, pane)) {}

SetupPage::SetupPage(QWidget* parent) : QWidget(parent) {
  new Label(this, {"Label39", {1920, 1320, 3855, 255}}, "The software setup is not availble yet",
            {Tahoma(9, QFont::Bold)});
  new Picture(this, {"Image29", {0, 0, 7455, 2835}}, "setup_page");
}

}  // namespace quiravo
