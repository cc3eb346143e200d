/*
 * Paints a drawing from a cached pixmap, and sets up a click area that paints nothing.
 */
#include "platform/controls/picture.h"

#include <QPainter>

#include "platform/controls/artwork.h"

namespace quiravo {

Picture::Picture(QWidget* parent, const Placement& placement, QString artwork)
    : QWidget(parent), artwork_(std::move(artwork)) {
  Place(this, placement);
}

void Picture::paintEvent(QPaintEvent*) {
  // Rendering waits for the first paint and is repeated when the scale factor changes, as on a
  // move to another screen.
  if (rendered_.isNull() || rendered_.devicePixelRatio() != devicePixelRatio()) {
    rendered_ = RenderArtwork(artwork_, size(), devicePixelRatio());
  }
  QPainter(this).drawPixmap(0, 0, rendered_);
}

PictureButton::PictureButton(QWidget* parent, const Placement& placement)
    : QAbstractButton(parent) {
  Place(this, placement);
  // A click leaves the keyboard focus where it was.
  setFocusPolicy(Qt::NoFocus);
  connect(this, &QAbstractButton::clicked, this, &PictureButton::Click);
}

}  // namespace quiravo
