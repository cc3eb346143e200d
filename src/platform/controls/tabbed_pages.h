#pragma once

#include <QStackedWidget>

#include "platform/controls/placement.h"

namespace quiravo {

// Shows one of its pages at a time and has no tab strip: only code turns the pages.
class TabbedPages : public QStackedWidget {
 public:
  TabbedPages(QWidget* parent, const Placement& placement) : QStackedWidget(parent) {
    Place(this, placement);
  }

  // Pages are numbered from 0 in the order of adding. The caption is never drawn.
  void AddPage(QWidget* page, const QString& caption) {
    page->setAccessibleName(caption);
    addWidget(page);
  }

  void SetTab(qint16 pageNumber) { setCurrentIndex(pageNumber); }
};

}  // namespace quiravo
