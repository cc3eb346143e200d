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
  // Some letters reach left of where they start.
  setContentsMargins(look.alignment.testFlag(Qt::AlignLeft) ? 1 : 0, 0, 0, 0);
  if (wordWrap() && heightForWidth(width()) > height()) {
    // Give up the empty row above the capitals, not the last line's descenders. Only this margin
    // may be negative, and it holds for all four sides.
    setMargin(-1);
    setContentsMargins(contentsMargins() + QMargins(1, 0, 1, 0));
  }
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
