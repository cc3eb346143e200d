#include "platform/player/player_engine.h"

#include <mpv/client.h>
#include <mpv/render.h>

#include <QTransform>
#include <array>
#include <string_view>
#include <vector>

namespace quiravo {
namespace {

constexpr std::pair<const char*, const char*> kOptions[] = {
    {"vo", "libmpv"},
    {"idle", "yes"},
    {"audio-fallback-to-null", "yes"},
    // Or the silent stand-in for a missing sound device would be kept for the next file.
    {"gapless-audio", "no"},
    {"audio-client-name", "QuiravoVelmora3"},
    {"audio-display", "no"},
    {"sid", "no"},
    {"osd-level", "0"},
    // A frame is asked for in the right proportions, and must be filled to its edges.
    {"keepaspect", "no"},
    // Frames are announced when they are due, so that drawing never has to wait.
    {"video-timing-offset", "0"},
    // The software renderer aborts the process on a video that a phone has marked as turned, so
    // TakeFrame does the turning.
    {"video-rotate", "no"},

    // Nothing of the user's own mpv is read, and nothing is stored.
    {"config", "no"},
    {"load-scripts", "no"},
    {"load-auto-profiles", "no"},
    {"load-osd-console", "no"},
    {"load-stats-overlay", "no"},
    {"osc", "no"},
    {"ytdl", "no"},
    {"resume-playback", "no"},

    // A video comes from a stranger and must not lead to an address or to another file. Forcing
    // lavf rules out mpv's own playlist formats, and the empty list of protocols stops lavf's:
    // mpv reads the file itself and needs none.
    {"access-references", "no"},
    {"autoload-files", "no"},
    {"demuxer", "lavf"},
    {"demuxer-lavf-o", "protocol_whitelist=none"},
};

constexpr auto kRotation = "current-tracks/video/demux-rotation";
constexpr const char* kObservedNumbers[] = {"time-pos", "duration", "dwidth", "dheight", kRotation};
constexpr const char* kObservedFlags[] = {"idle-active", "pause"};

const char* YesOrNo(bool value) {
  return value ? "yes" : "no";
}

QSize Turned(QSize size, int quarterTurns) {
  return quarterTurns % 2 == 0 ? size : size.transposed();
}

}  // namespace

PlayerEngine::PlayerEngine(QObject* parent) : QObject(parent), handle_(mpv_create()) {
  if (!handle_) {
    return;
  }
  for (const auto& [name, value] : kOptions) {
    mpv_set_option_string(handle_, name, value);
  }
  std::array<mpv_render_param, 2> software{
      {{MPV_RENDER_PARAM_API_TYPE, const_cast<char*>(MPV_RENDER_API_TYPE_SW)}, {}}};
  if (mpv_initialize(handle_) < 0 ||
      mpv_render_context_create(&renderer_, handle_, software.data()) < 0) {
    return;
  }
  for (const char* name : kObservedNumbers) {
    mpv_observe_property(handle_, 0, name, MPV_FORMAT_DOUBLE);
  }
  for (const char* name : kObservedFlags) {
    mpv_observe_property(handle_, 0, name, MPV_FORMAT_FLAG);
  }

  // Both callbacks come from the engine's threads, and may not call back into it.
  mpv_set_wakeup_callback(
      handle_,
      [](void* self) {
        QMetaObject::invokeMethod(static_cast<PlayerEngine*>(self), &PlayerEngine::ReadEvents,
                                  Qt::QueuedConnection);
      },
      this);
  mpv_render_context_set_update_callback(
      renderer_,
      [](void* self) {
        QMetaObject::invokeMethod(static_cast<PlayerEngine*>(self), &PlayerEngine::CheckForFrame,
                                  Qt::QueuedConnection);
      },
      this);
}

PlayerEngine::~PlayerEngine() {
  mpv_render_context_free(renderer_);
  mpv_terminate_destroy(handle_);
}

void PlayerEngine::Play(const std::filesystem::path& file) {
  Send({"loadfile", file.c_str()});
  SetPaused(false);
}

void PlayerEngine::Stop() {
  Send({"stop"});
}

void PlayerEngine::SetPaused(bool paused) {
  Send({"set", "pause", YesOrNo(paused)});
}

void PlayerEngine::Seek(double seconds) {
  Send({"seek", QByteArray::number(seconds, 'f', 3).constData(), "absolute"});
}

void PlayerEngine::SetVolume(int percent) {
  Send({"set", "volume", QByteArray::number(percent).constData()});
}

void PlayerEngine::SetMuted(bool muted) {
  Send({"set", "mute", YesOrNo(muted)});
}

QImage PlayerEngine::TakeFrame(QSize size) {
  if (!renderer_) {
    return {};
  }
  QImage frame(Turned(size, quarterTurns_).expandedTo({1, 1}), QImage::Format_RGBA8888);
  std::array<int, 2> extent{frame.width(), frame.height()};
  size_t stride = frame.bytesPerLine();
  int skip = size.isEmpty();
  int wait = false;
  std::array<mpv_render_param, 7> parameters{{
      {MPV_RENDER_PARAM_SW_SIZE, extent.data()},
      {MPV_RENDER_PARAM_SW_FORMAT, const_cast<char*>("rgb0")},
      {MPV_RENDER_PARAM_SW_STRIDE, &stride},
      {MPV_RENDER_PARAM_SW_POINTER, frame.bits()},
      {MPV_RENDER_PARAM_SKIP_RENDERING, &skip},
      {MPV_RENDER_PARAM_BLOCK_FOR_TARGET_TIME, &wait},
      {},
  }};
  if (mpv_render_context_render(renderer_, parameters.data()) < 0 || skip) {
    return {};
  }
  // The engine leaves the fourth byte of a pixel undefined, and Qt wants it opaque.
  frame.convertTo(QImage::Format_RGB32);
  return frame.transformed(QTransform().rotate(90 * quarterTurns_));
}

void PlayerEngine::Send(std::initializer_list<const char*> words) {
  if (renderer_) {
    std::vector<const char*> command(words);
    command.push_back(nullptr);
    mpv_command_async(handle_, 0, command.data());
  }
}

void PlayerEngine::ReadEvents() {
  bool changed = false;
  for (const mpv_event* event = mpv_wait_event(handle_, 0); event->event_id != MPV_EVENT_NONE;
       event = mpv_wait_event(handle_, 0)) {
    if (event->event_id == MPV_EVENT_PROPERTY_CHANGE) {
      ReadProperty(*static_cast<const mpv_event_property*>(event->data));
      changed = true;
    }
  }
  if (changed) {
    emit StateChanged();
  }
}

// A property that does not apply at the moment comes without a value, and counts as zero.
void PlayerEngine::ReadProperty(const mpv_event_property& property) {
  const std::string_view name = property.name;
  const bool flag = property.format == MPV_FORMAT_FLAG && *static_cast<int*>(property.data);
  const double number =
      property.format == MPV_FORMAT_DOUBLE ? *static_cast<double*>(property.data) : 0;
  if (name == "idle-active") {
    state_.loaded = !flag;
  } else if (name == "pause") {
    state_.paused = flag;
  } else if (name == "time-pos") {
    state_.position = number;
  } else if (name == "duration") {
    state_.duration = number;
  } else if (name == "dwidth") {
    storedSize_.setWidth(qRound(number));
  } else if (name == "dheight") {
    storedSize_.setHeight(qRound(number));
  } else if (name == kRotation) {
    quarterTurns_ = qRound(number / 90);
  }
  state_.pictureSize = Turned(storedSize_, quarterTurns_);
}

void PlayerEngine::CheckForFrame() {
  if (mpv_render_context_update(renderer_) & MPV_RENDER_UPDATE_FRAME) {
    emit FrameDue();
  }
}

}  // namespace quiravo
