/*
 * Puts a video area and a strip of controls over one PlayerEngine, which holds the playing state.
 * User actions go to the engine, and its StateChanged signal leads to ShowState, which redraws the
 * controls from that state. The buttons, the context menu and the space bar share the same
 * actions, so enabling or relabelling an action changes them together. The seek bar works in both
 * directions, and ShowState has to keep its own updates from coming back as seeks.
 */
#include "platform/player/media_player.h"

#include <QAction>
#include <QBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QSlider>
#include <QToolButton>

#include "platform/controls/artwork.h"
#include "platform/controls/look.h"
#include "platform/player/player_engine.h"
#include "platform/player/video_area.h"

namespace quiravo {
namespace {

constexpr int kStartVolume = 50;
constexpr int kSeekSteps = 1000;
// Leaves the video area just tall enough for a 176x144 picture.
constexpr int kControlsHeight = 40;

constexpr auto kControlsStyle = R"(
  #playerControls {
    background: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 #12357d, stop: 1 #06183f);
  }
  QLabel { color: #d8edff; }
  QToolButton { border: none; border-radius: 4px; }
  QToolButton:hover, QToolButton:pressed { background: #2a62c4; }
  QSlider::groove { height: 4px; border-radius: 2px; background: #04102e; }
  QSlider::sub-page { border-radius: 2px; background: #4db2ff; }
  QSlider::handle { width: 10px; margin: -3px 0; border-radius: 5px; background: white; }
  QSlider::handle:disabled { background: #5877ad; }
)";

QString ClockText(double seconds) {
  // The limits keep the conversion to an integer in range. Minutes are not split into hours: 75.9
  // seconds give "1:15" and 3725 give "62:05".
  const auto whole = static_cast<qint64>(std::clamp(seconds, 0.0, 1e9));
  return QString("%1:%2").arg(whole / 60).arg(whole % 60, 2, 10, QChar('0'));
}

void Present(QAction* action, const QString& text, const QString& artwork) {
  // Text and icon change together, so an unchanged text means that the icon can stay, and frequent
  // state changes do not load it again.
  if (action->text() != text) {
    action->setText(text);
    action->setIcon(QIcon(ArtworkFile(artwork)));
  }
}

QSlider* MakeSlider(QWidget* parent, const char* name, const QString& accessibleName, int maximum) {
  auto* slider = new QSlider(Qt::Horizontal, parent);
  slider->setObjectName(name);
  slider->setAccessibleName(accessibleName);
  slider->setMaximum(maximum);
  slider->setFixedHeight(12);
  // The controls take no focus, so the keys stay with the player and the space bar reaches
  // keyPressEvent.
  slider->setFocusPolicy(Qt::NoFocus);
  return slider;
}

QToolButton* MakeButton(QWidget* parent, const char* name, QAction* action) {
  auto* button = new QToolButton(parent);
  button->setObjectName(name);
  button->setDefaultAction(action);
  button->setFixedSize(24, 22);
  button->setFocusPolicy(Qt::NoFocus);
  // The icons are white, and would be lost on the menu's ground.
  action->setIconVisibleInMenu(false);
  return button;
}

}  // namespace

MediaPlayer::MediaPlayer(QWidget* parent, const Placement& placement, Drives& drives)
    : QWidget(parent),
      drives_(drives),
      engine_(new PlayerEngine(this)),
      playOrPause_(new QAction(this)),
      stop_(new QAction(QIcon(ArtworkFile("player_stop")), "Stop", this)),
      mute_(new QAction("Mute", this)),
      menu_(new QMenu(this)),
      seekBar_(MakeSlider(this, "seekBar", "Position", kSeekSteps)),
      time_(new QLabel(this)),
      volume_(MakeSlider(this, "volume", "Volume", 100)) {
  Place(this, placement);
  setFocusPolicy(Qt::StrongFocus);
  QIcon speaker(ArtworkFile("player_sound"));
  // The On picture appears while the action is checked, so muting changes the icon without further
  // code.
  speaker.addFile(ArtworkFile("player_muted"), {}, QIcon::Normal, QIcon::On);
  mute_->setIcon(speaker);
  mute_->setCheckable(true);
  menu_->addActions({playOrPause_, stop_, mute_});

  LayOutControls();
  ConnectControls();
  // Must follow ConnectControls: the slider moves from 0 to 50, and that signal is what gives the
  // engine its first volume.
  volume_->setValue(kStartVolume);
  ShowState();
}

void MediaPlayer::SetURL(const QString& path) {
  // Set before the next calls, because PlayFromStart reads it and ShowState enables the play
  // action by it.
  url_ = path;
  PlayFromStart();
  ShowState();
}

void MediaPlayer::contextMenuEvent(QContextMenuEvent* event) {
  menu_->popup(event->globalPos());
}

void MediaPlayer::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Space) {
    // A disabled action ignores trigger(), so the space bar does nothing until a path is set.
    playOrPause_->trigger();
  } else {
    QWidget::keyPressEvent(event);
  }
}

void MediaPlayer::LayOutControls() {
  auto* video = new VideoArea(this, *engine_);
  video->setObjectName("videoArea");
  video->setAccessibleName("Video");
  video->setGeometry(0, 0, width(), height() - kControlsHeight);

  auto* controls = new QWidget(this);
  controls->setObjectName("playerControls");
  controls->setGeometry(0, video->height(), width(), kControlsHeight);
  controls->setStyleSheet(kControlsStyle);
  time_->setObjectName("time");
  time_->setFont(Tahoma(8.25));
  time_->setAlignment(Qt::AlignCenter);
  volume_->setFixedWidth(52);

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(MakeButton(controls, "playOrPause", playOrPause_));
  buttons->addWidget(MakeButton(controls, "stop", stop_));
  buttons->addWidget(time_, 1);
  buttons->addWidget(MakeButton(controls, "mute", mute_));
  buttons->addWidget(volume_);
  // The time label and both sliders were made as children of the player. This layout moves them
  // into controls, where the style sheet applies to them.
  auto* rows = new QVBoxLayout(controls);
  // The margins of 3 and 2, the seek bar of 12 and the buttons of 22 come to 39 pixels, within the
  // strip's 40.
  rows->setContentsMargins(6, 3, 6, 2);
  rows->setSpacing(0);
  rows->addWidget(seekBar_);
  rows->addLayout(buttons);
}

void MediaPlayer::ConnectControls() {
  connect(engine_, &PlayerEngine::StateChanged, this, &MediaPlayer::ShowState);
  connect(playOrPause_, &QAction::triggered, this, &MediaPlayer::PlayOrPause);
  connect(stop_, &QAction::triggered, engine_, &PlayerEngine::Stop);
  connect(mute_, &QAction::toggled, engine_, &PlayerEngine::SetMuted);
  connect(volume_, &QSlider::valueChanged, engine_, &PlayerEngine::SetVolume);
  // Step 250 of a 120-second file seeks to 30 seconds. Dragging the handle seeks at each step it
  // passes.
  connect(seekBar_, &QSlider::valueChanged, this,
          [this](int step) { engine_->Seek(engine_->State().duration * step / kSeekSteps); });
}

void MediaPlayer::PlayFromStart() {
  // The engine would play a folder as a playlist, and wait for ever on a named pipe.
  const auto file = drives_.HostFile(url_);
  std::error_code error;
  if (file && std::filesystem::is_regular_file(*file, error)) {
    engine_->Play(*file);
  } else {
    // Without this, the previous file would play on under the new path.
    engine_->Stop();
  }
}

void MediaPlayer::PlayOrPause() {
  if (engine_->State().loaded) {
    engine_->SetPaused(!engine_->State().paused);
  } else {
    // With nothing loaded there is nothing to resume, so the file is looked up again and played
    // from its beginning.
    PlayFromStart();
  }
}

void MediaPlayer::ShowState() {
  const PlayerState& state = engine_->State();
  const bool playing = state.loaded && !state.paused;
  Present(playOrPause_, playing ? "Pause" : "Play", playing ? "player_pause" : "player_play");
  playOrPause_->setEnabled(!url_.isEmpty());
  stop_->setEnabled(state.loaded);
  time_->setText(ClockText(state.position) + " / " + ClockText(state.duration));

  const bool seekable = state.duration > 0;
  seekBar_->setEnabled(seekable);
  // While the user holds the handle, playback must not pull it away.
  if (!seekBar_->isSliderDown()) {
    // Otherwise setValue would emit valueChanged, and each update of the position would seek to a
    // rounded place.
    const QSignalBlocker noSeek(seekBar_);
    const double played = seekable ? std::clamp(state.position / state.duration, 0.0, 1.0) : 0;
    seekBar_->setValue(qRound(played * kSeekSteps));
  }
}

}  // namespace quiravo
