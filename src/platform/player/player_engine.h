#pragma once

#include <QImage>
#include <QObject>
#include <filesystem>
#include <initializer_list>

struct mpv_event_property;
struct mpv_handle;
struct mpv_render_context;

namespace quiravo {

struct PlayerState {
  bool loaded = false;
  bool paused = false;
  double position = 0;  // seconds
  double duration = 0;
  // Empty while there is no picture.
  QSize pictureSize;
};

// libmpv, closed to everything but the one file that it is given. Every request is queued and
// none is waited for. Should the engine fail to start, requests do nothing.
class PlayerEngine : public QObject {
  Q_OBJECT

 public:
  explicit PlayerEngine(QObject* parent);
  ~PlayerEngine() override;

  const PlayerState& State() const { return state_; }

  void Play(const std::filesystem::path& file);
  void Stop();
  void SetPaused(bool paused);
  void Seek(double seconds);
  void SetVolume(int percent);
  void SetMuted(bool muted);

  // Must follow every FrameDue, or playback stalls. An empty size takes the frame undrawn.
  QImage TakeFrame(QSize size);

 signals:
  void StateChanged();
  void FrameDue();

 private:
  void Send(std::initializer_list<const char*> words);
  void ReadEvents();
  void ReadProperty(const mpv_event_property& property);
  void CheckForFrame();

  mpv_handle* handle_;
  mpv_render_context* renderer_ = nullptr;
  PlayerState state_;
  QSize storedSize_;
  int quarterTurns_ = 0;
};

}  // namespace quiravo
