#pragma once

#include <QLabel>

#include "platform/controls/look.h"
#include "platform/controls/placement.h"

namespace quiravo {

// Plain text on a transparent ground, from the top edge down. A label that is taller than one
// line breaks its text at blanks; what still does not fit is cut off.
class Label : public QLabel {
  Q_OBJECT

 public:
  Label(QWidget* parent, const Placement& placement, const QString& caption, const TextLook& look);

  QString Caption() const { return caption_; }
  void SetCaption(const QString& caption);

 signals:
  void Click();

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  QString caption_;
};

}  // namespace quiravo
