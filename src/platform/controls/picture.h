#pragma once

#include <QAbstractButton>
#include <QPixmap>

#include "platform/controls/placement.h"

namespace quiravo {

// A drawing from assets/art, stretched over the rectangle.
class Picture : public QWidget {
 public:
  Picture(QWidget* parent, const Placement& placement, QString artwork);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QString artwork_;
  QPixmap rendered_;
};

// An invisible click area over a button that the picture beneath it draws. Mouse only.
class PictureButton : public QAbstractButton {
  Q_OBJECT

 public:
  PictureButton(QWidget* parent, const Placement& placement);

 signals:
  void Click();

 protected:
  void paintEvent(QPaintEvent*) override {}
};

}  // namespace quiravo
