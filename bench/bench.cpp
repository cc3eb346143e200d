/*
 * Times the program's own work against plain references and prints a Markdown table. main() sets
 * up the environment, the application and a site, then calls Bench::Run(), whose order matters:
 * the clip written first serves the picture and conversion rounds, the search and picture rounds
 * drive the open window, and the window is deleted before the copy. BarePlayer is the reference
 * for the picture round and lends its colour test to the program's side.
 */
#include <dirent.h>
#include <mpv/client.h>
#include <mpv/render.h>

#include <QRandomGenerator>
#include <QSemaphore>
#include <fstream>

#include "launch.h"
#include "measure.h"
#include "platform/file_operations.h"
#include "support/tools.h"
#include "support/window_fixture.h"

namespace quiravo {
namespace {

// libmpv with nothing around it, drawing into memory.
class BarePlayer {
 public:
  // The options must be set before mpv_initialize(), and the render context needs the "libmpv"
  // video output. The callback can come on a thread of mpv's own, where calls into its API are
  // forbidden, so it just releases a semaphore for PlayUntilPicture().
  BarePlayer() {
    mpv_set_option_string(handle_, "vo", "libmpv");
    mpv_set_option_string(handle_, "ytdl", "no");
    mpv_set_option_string(handle_, "audio-fallback-to-null", "yes");
    mpv_initialize(handle_);
    mpv_render_param software[] = {
        {MPV_RENDER_PARAM_API_TYPE, const_cast<char*>(MPV_RENDER_API_TYPE_SW)}, {}};
    mpv_render_context_create(&renderer_, handle_, software);
    mpv_render_context_set_update_callback(
        renderer_, [](void* due) { static_cast<QSemaphore*>(due)->release(); }, &due_);
  }

  ~BarePlayer() {
    // mpv requires the render context to be gone before its core is destroyed.
    mpv_render_context_free(renderer_);
    mpv_terminate_destroy(handle_);
  }

  void PlayUntilPicture(const QString& file) {
    const QByteArray path = file.toUtf8();
    const char* command[] = {"loadfile", path.constData(), nullptr};
    mpv_command_async(handle_, 0, command);
    QImage frame(225, 145, QImage::Format_RGB32);
    // A new QImage holds undefined pixels, and a stray red one at the tested place would end the
    // loop at once.
    frame.fill(Qt::black);
    int size[] = {frame.width(), frame.height()};
    size_t stride = frame.bytesPerLine();
    // Zero makes the renderer draw a frame at once instead of waiting for its display time. mpv
    // reads it through an int pointer, hence the type.
    int wait = false;
    mpv_render_param target[] = {{MPV_RENDER_PARAM_SW_SIZE, size},
                                 {MPV_RENDER_PARAM_SW_FORMAT, const_cast<char*>("bgr0")},
                                 {MPV_RENDER_PARAM_SW_STRIDE, &stride},
                                 {MPV_RENDER_PARAM_SW_POINTER, frame.bits()},
                                 {MPV_RENDER_PARAM_BLOCK_FOR_TARGET_TIME, &wait},
                                 {}};
    while (!ShowsTestPicture(frame)) {
      // Sleeps until mpv reports news; the flag then tells whether a frame came with it.
      due_.acquire();
      if (mpv_render_context_update(renderer_) & MPV_RENDER_UPDATE_FRAME) {
        mpv_render_context_render(renderer_, target);
      }
    }
  }

  // Its first bar is red.
  static bool ShowsTestPicture(const QImage& frame) { return qRed(frame.pixel(12, 72)) > 128; }

 private:
  QSemaphore due_;
  mpv_handle* handle_ = mpv_create();
  mpv_render_context* renderer_ = nullptr;
};

class Bench : public WindowFixture {
 public:
  using WindowFixture::WindowFixture;

  void Run() {
    home = std::make_unique<Home>();
    home->Install();
    const QByteArray clip = MakeClip("mp4", "", 60);
    home->Write(kConverted + "clip.mp4", clip);

    PrintHeading();
    CompareLaunches(home->Path("QuiravoVelmora/QuiravoVelmora3"), BARE_WINDOW);
    Open("Image6");
    QTest::qWait(2000);  // for the web panes to settle
    CompareSearch();
    CompareFirstPicture();
    delete form;
    const double growth = CompareCopy();
    CompareConversion();
    // Printed last, since a line between the rows would break the table.
    std::printf("\nThe copies raised peak memory by %.1f MB.\n", growth);
  }

 private:
  void CompareSearch() {
    QRandomGenerator random(1);
    for (int number = 0; number < 10'000; ++number) {
      home->Write(kDownloads + QString("Holiday video %1.wmv").arg(random.generate64(), 0, 36), "");
    }
    Click("Image25");
    // Flips on each call: V, Backspace, V and so on. With its uncounted round Compare() makes 42
    // keystrokes, so the last is a Backspace.
    bool typed = false;
    // The worst case: every name matches, with the letter and without it.
    const auto keystroke = [&] {
      QTest::keyClick(Find("Text3"), (typed = !typed) ? Qt::Key_V : Qt::Key_Backspace);
      QCoreApplication::processEvents();
    };
    const auto readFolder = [path = home->Path(kDownloads).toUtf8()] {
      DIR* folder = opendir(path.constData());
      while (readdir(folder)) {
      }
      closedir(folder);
    };
    Compare(
        "One search keystroke over 10,000 files", 41, 6, [&] { return Milliseconds(keystroke); },
        [&] { return Milliseconds(readFolder); });
    Type("Text3", "");
    Click("Image24");
  }

  void CompareFirstPicture() {
    const auto showsPicture = [video = Find("videoArea")] {
      return BarePlayer::ShowsTestPicture(video->grab().toImage());
    };
    const auto ours = [&] {
      const double time = Milliseconds([&] {
        DoubleClickRow(Find<FileList>("lista_arquivos_preview"), "clip.mp4");
        RunUntil(showsPicture);
      });
      // Without this and the wait below, the next round would find the old picture still there and
      // stop its clock at once.
      Click("stop");
      RunUntil([&] { return !showsPicture(); });
      return time;
    };
    const auto bare = [&] {
      // Each round gets a new player; its construction and the pause lie outside the measured
      // time.
      BarePlayer player;
      QTest::qWait(200);  // for its start-up to end
      return Milliseconds([&] { player.PlayUntilPicture(home->Path(kConverted + "clip.mp4")); });
    };
    // Many rounds: about one start in three takes the engine 100 ms longer, on either side.
    Compare("Double click to the first picture", 61, 1.5, ours, bare);
  }

  // Gives the growth of this process's peak memory, in MB.
  double CompareCopy() {
    const QString source = home->Path("large");
    const QString copy = home->Path("copy");
    RunTool("dd", {"if=/dev/urandom", "of=" + source, "bs=1M", "count=1024", "conv=fsync"});
    const auto timed = [&](const std::function<void()>& work) {
      const double time = Milliseconds(work);
      if (QFileInfo(copy).size() != QFileInfo(source).size() || !QFile::remove(copy)) {
        qFatal("The copy failed");
      }
      // Writes out what is pending, so that it does not slow the next round.
      RunTool("sync", {"--file-system", source});
      return time;
    };
    const auto ours = [&] { SkipFailure(CopyFile(home->drives, R"(C:\large)", R"(C:\copy)")); };
    const auto plain = [&] {
      // Otherwise cp might share the source's blocks and copy no data.
      RunTool("cp", {"--reflink=never", source, copy});
      RunTool("sync", {copy});
    };
    // The temporary stream closes at the end of the statement, so the 5 is written before VmHWM is
    // read.
    std::ofstream("/proc/self/clear_refs") << 5;  // resets the peak
    const double before = ReadKilobytes("/proc/self/status", "VmHWM:");
    Compare("Copying 1 GB", 5, 1.1, std::bind_front(timed, ours), std::bind_front(timed, plain));
    return (ReadKilobytes("/proc/self/status", "VmHWM:") - before) / 1024;
  }

  void CompareConversion() {
    const auto convert = [this](const QString& program, const QString& options) {
      const QString output = home->Path("converted.mp4");
      // ffmpeg asks before it overwrites a file, so the old output goes first.
      QFile::remove(output);
      const QStringList input{"-i", home->Path(kConverted + "clip.mp4")};
      // The split is at single spaces: a double one in the options would yield an empty argument.
      return Milliseconds([&] { RunTool(program, input + options.split(' ') << output); });
    };
    Compare(
        "Converting one minute to MP4", 9, 1.05,
        [&] { return convert(home->Path(kSystem + "ffmpeg"), "-ar 22050 -b 500 -s 320x240"); },
        [&] {
          return convert("ffmpeg",
                         "-pix_fmt yuv420p -c:v libx264 -profile:v baseline -b:v 500k -s 320x240 "
                         "-vf setsar=sar -fpsmax 60 -af aresample=async=1:first_pts=0 "
                         "-c:a aac -ar 22050 -movflags +faststart");
        });
  }
};

}  // namespace
}  // namespace quiravo

int main(int argc, char** argv) {
  const QTemporaryDir home;
  // Must come before the application object, which reads the environment as it starts.
  quiravo::IsolateEnvironment(home.path());
  const quiravo::Application application(argc, argv);
  quiravo::Site site;
  site.BecomeProxy();
  quiravo::Bench(site).Run();
}
