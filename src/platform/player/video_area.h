#pragma once

#include <QIcon>
#include <QImage>
#include <QWidget>

#include "platform/player/player_engine.h"

namespace quiravo {

// Shows the engine's picture, centred: a small one at its own size, a large one fitted.
class VideoArea : public QWidget {
 public:
  VideoArea(QWidget* parent, PlayerEngine& engine);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  QSize ShownSize() const;
  void TakeFrame();

  PlayerEngine& engine_;
  QSize frameSize_;
  QImage frame_;
  QIcon emblem_;
};

}  // namespace quiravo
