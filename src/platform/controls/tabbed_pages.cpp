/*
 * Stacks pages without visible captions, and moves the focus round a page's own list of controls.
 */
#include "platform/controls/tabbed_pages.h"

namespace quiravo {

TabbedPages::TabbedPages(QWidget* parent, const Placement& placement) : QStackedWidget(parent) {
  Place(this, placement);
}

void TabbedPages::AddPage(QWidget* page, const QString& caption) {
  page->setAccessibleName(caption);
  addWidget(page);
}

bool OrderedPage::focusNextPrevChild(bool next) {
  const qsizetype count = tabOrder_.size();
  for (qsizetype at = 0; at < count && isVisible(); ++at) {
    // A widget counts as its own ancestor here, so this finds plain controls as well as panes
    // whose inner widget has the focus.
    if (tabOrder_[at]->isAncestorOf(focusWidget())) {
      // Adding count - 1 steps back without going negative: among 4 controls, 0 goes to 3.
      tabOrder_[(at + (next ? 1 : count - 1)) % count]->setFocus(next ? Qt::TabFocusReason
                                                                      : Qt::BacktabFocusReason);
      return true;
    }
  }
  return QWidget::focusNextPrevChild(next);
}

}  // namespace quiravo
