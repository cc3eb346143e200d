#pragma once

#include <QStackedWidget>

#include "platform/controls/placement.h"

namespace quiravo {

// Shows one of its pages at a time and has no tab strip: only code turns the pages.
class TabbedPages : public QStackedWidget {
 public:
  TabbedPages(QWidget* parent, const Placement& placement);

  // Pages are numbered from 0 in the order of adding. The caption is never drawn.
  void AddPage(QWidget* page, const QString& caption);
  void SetTab(qint16 pageNumber) { setCurrentIndex(pageNumber); }
};

// A page on which the Tab key goes round in a given order. Qt's own order cannot hold a web pane,
// which replaces its inner widget as it loads and so falls to the end.
class OrderedPage : public QWidget {
 public:
  using QWidget::QWidget;

 protected:
  void SetTabOrder(QWidgetList controls) { tabOrder_ = std::move(controls); }
  bool focusNextPrevChild(bool next) override;

 private:
  QWidgetList tabOrder_;
};

}  // namespace quiravo
