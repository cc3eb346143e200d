#include "platform/controls/label.h"

#include <QMouseEvent>

#include "platform/names.h"

namespace quiravo {

Label::Label(QWidget* parent, const Placement& placement, const QString& caption,
             const TextLook& look)
    : QLabel(parent) {
  Place(this, placement);
  setTextFormat(Qt::PlainText);
  setFont(look.font);
  setAlignment(look.alignment | Qt::AlignTop);
  setWordWrap(height() >= 2 * look.font.pixelSize());
  QPalette colours = palette();
  colours.setColor(QPalette::WindowText, look.colour);
  setPalette(colours);
  SetCaption(caption);
}

void Label::SetCaption(const QString& caption) {
  caption_ = caption;
  setText(ReadableName(caption));
}

void Label::mousePressEvent(QMouseEvent* event) {
  event->accept();
}

void Label::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton && rect().contains(event->pos())) {
    emit Click();
  }
}

}  // namespace quiravo
