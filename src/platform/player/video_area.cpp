/*
 * Draws the engine's latest picture, or an emblem while there is none. A due frame or a changed
 * size leads to TakeFrame, which stores an image and asks for a repaint. paintEvent draws that
 * stored image without calling the engine.
 */
#include "platform/player/video_area.h"

#include <QPainter>
#include <QStyle>

#include "platform/controls/artwork.h"

namespace quiravo {

VideoArea::VideoArea(QWidget* parent, PlayerEngine& engine)
    : QWidget(parent), engine_(engine), emblem_(ArtworkFile("player_emblem")) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  connect(&engine_, &PlayerEngine::FrameDue, this, &VideoArea::TakeFrame);
  // A file's first frame can be due before its size is known.
  connect(&engine_, &PlayerEngine::StateChanged, this, [this] {
    if (ShownSize() != frameSize_) {
      TakeFrame();
    }
  });
}

void VideoArea::paintEvent(QPaintEvent*) {
  const auto centred = [this](QSize size) {
    return QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size, rect());
  };
  QPainter painter(this);
  painter.fillRect(rect(), Qt::black);
  if (frame_.isNull()) {
    emblem_.paint(&painter, centred({64, 64}));
  } else {
    painter.drawImage(centred(frameSize_), frame_);
  }
}

void VideoArea::showEvent(QShowEvent*) {
  // Frames taken while hidden were left undrawn, and a paused video may not send another.
  TakeFrame();
}

// Empty while nothing is to be drawn, as on another page.
QSize VideoArea::ShownSize() const {
  const QSize own = engine_.State().pictureSize;
  if (own.isEmpty() || !isVisible()) {
    return {};
  }
  // A 1920x1080 picture in a 600x600 area is fitted as 600x337; a 320x240 one keeps its size.
  return own.scaled(own.boundedTo(size()), Qt::KeepAspectRatio);
}

void VideoArea::TakeFrame() {
  frameSize_ = ShownSize();
  frame_ = engine_.TakeFrame(frameSize_ * devicePixelRatio());
  update();
}

}  // namespace quiravo
