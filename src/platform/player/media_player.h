#pragma once

#include <QWidget>

#include "platform/controls/placement.h"
#include "platform/drives.h"

class QLabel;
class QMenu;
class QSlider;

namespace quiravo {

class PlayerEngine;

// A video area with its controls below it. It plays on while hidden and stops when deleted.
class MediaPlayer : public QWidget {
 public:
  MediaPlayer(QWidget* parent, const Placement& placement, Drives& drives);

  // Plays the file at this drive path at once, and once, in place of the one before. What cannot
  // be played leaves the player empty, with no message.
  void SetURL(const QString& path);

 protected:
  void contextMenuEvent(QContextMenuEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void ConnectControls();
  void LayOutControls();
  void PlayFromStart();
  void PlayOrPause();
  void ShowState();

  Drives& drives_;
  QString url_;
  PlayerEngine* engine_;
  QAction* playOrPause_;
  QAction* stop_;
  QAction* mute_;
  QMenu* menu_;
  QSlider* seekBar_;
  QLabel* time_;
  QSlider* volume_;
};

}  // namespace quiravo
