/*
 * Plays generated clips in the real window and judges the result by what a user would see: bright
 * pixels in the video area, the time text and the enabled buttons. Each test writes its files
 * before Open shows the page, because the list does not notice later ones by itself. Playback runs
 * on its own, so the tests wait with EVENTUALLY instead of checking once. PictureSize, Seconds and
 * IsEmpty turn the screen into values that the tests compare.
 */
#include <sys/inotify.h>
#include <sys/stat.h>

#include <QLocalServer>
#include <QLocalSocket>
#include <QMenu>
#include <QSlider>

#include "platform/descriptor.h"
#include "support/tools.h"
#include "support/window_fixture.h"

namespace quiravo {

// Also sets the patience in WhatCannotBePlayedEmptiesThePlayer: it waits half of this, 10 seconds,
// so a clip that merely reached its end cannot pass for one that was stopped.
constexpr int kClipSeconds = 20;

// Writes a quarter turn into the matrix of the first track, as a phone does. No option of ffmpeg
// does so in all of its versions.
QByteArray MarkedAsTurned(QByteArray movie) {
  const QByteArray turn = QByteArray::fromHex("00000000 00010000 00000000 ffff0000 00000000");
  // The search starts at the last "moov" because the media data before it may contain the same
  // letters. In a version 0 header the matrix begins 44 bytes after the start of "tkhd". The bytes
  // replace as many others, so sizes and offsets in the movie stay valid.
  return movie.replace(movie.indexOf("tkhd", movie.lastIndexOf("moov")) + 44, turn.size(), turn);
}

class PlayerTest : public WindowFixture {
  Q_OBJECT

 public:
  using WindowFixture::WindowFixture;

 private:
  void Play(const QString& name) const {
    DoubleClickRow(Find<FileList>("lista_arquivos_preview"), name);
  }

  QImage Picture() const { return Find("videoArea")->grab().toImage(); }

  // The extent of the bright pixels. The empty player's emblem is dark.
  QSize PictureSize() const {
    const QImage picture = Picture();
    QRect bright;
    for (int y = 0; y < picture.height(); ++y) {
      for (int x = 0; x < picture.width(); ++x) {
        // The value is the largest of red, green and blue, so strong colours count as bright too.
        // With no such pixel the size stays empty.
        if (picture.pixelColor(x, y).value() > 210) {
          bright |= QRect(x, y, 1, 1);
        }
      }
    }
    return bright.size();
  }

  // Takes the seconds from a text that starts like "0:07", which gives 7, so it holds for less
  // than ten minutes.
  int Seconds() const { return Text("time").mid(2, 2).toInt(); }
  // The pixels alone would not do: a playing sound file has no picture either.
  bool IsEmpty() const { return !Find("stop")->isEnabled() && PictureSize().isEmpty(); }

  const QByteArray clip = MakeClip("mp4", "-s 160x90", kClipSeconds);

 private slots:
  void PlaysEveryFormat() {
    const struct {
      QString name;
      QString options;
      QSize shown;
    } cases[] = {
        {"small.mp4", "-s 160x90", {160, 90}},
        {"large.mov", "", {225, 126}},
        {"a.wmv", "-s 128x72 -c:v wmv2 -c:a wmav2", {128, 72}},
        {"a.avi", "-s 192x108 -c:v libxvid -c:a libmp3lame", {192, 108}},
        {"phone.3gp",
         "-s 176x144 -aspect 11:9 -c:v h263 -ar 8000 -c:a libopencore_amrnb",
         {176, 144}},
        {"download.3gp", "-s 96x54 -c:v libx264 -c:a aac", {96, 54}},
        {"a.flv", "-s 64x36", {64, 36}},
    };
    for (const auto& [name, options, shown] : cases) {
      home->Write(kConverted + name, MakeClip(name.right(3), options, 8));
    }
    home->Write(kConverted + "sound.mp3", MakeClip("mp3", "", 7));
    home->Write(kConverted + "turned.mp4", MarkedAsTurned(home->Read(kConverted + "large.mov")));
    Open("Image6");
    // Each shown size in the table is different, so the previous video's picture cannot satisfy
    // the wait for the next. A changed picture of the same size then proves that it moves.
    for (const auto& [name, options, shown] : cases) {
      Play(name);
      EVENTUALLY_EQUAL(PictureSize(), shown);
      const QImage first = Picture();
      EVENTUALLY(Picture() != first && PictureSize() == shown);
    }
    Play("turned.mp4");
    // Turned upright, the film that filled 225 by 126 is now narrower than it is high.
    EVENTUALLY_EQUAL(PictureSize(), QSize(81, 145));
    Play("sound.mp3");
    EVENTUALLY(Text("time").endsWith("0:07") && Seconds() > 0);
    QVERIFY(PictureSize().isEmpty());
  }

  void WhatCannotBePlayedEmptiesThePlayer() {
    home->Write(kConverted + "good.mp4", clip);
    home->Write(kConverted + "broken.mp4", clip.sliced(1000, 5000));
    home->Write(kConverted + "empty.mp4", "");
    // Opening a pipe that nobody writes to would normally block, so this one shows that the player
    // does not hang.
    mkfifo(qPrintable(home->Path(kConverted + "pipe.mp4")), 0600);
    Open("Image6");
    for (const QString name : {"broken.mp4", "empty.mp4", "pipe.mp4", "GOOD.mp4", ""}) {
      Play("good.mp4");
      EVENTUALLY(!PictureSize().isEmpty());
      // The URL is set directly because "GOOD.mp4" and the empty name have no row to click.
      Find<MediaPlayer>("playerinterno")->SetURL(R"(C:\QuiravoVelmora\Convertidos\)" + name);
      QTRY_VERIFY2_WITH_TIMEOUT(IsEmpty(), qPrintable(name), kClipSeconds * 1000 / 2);
    }
  }

  void FollowsNoReferenceInAFile() {
    const QByteArray address = site.Address().toUtf8() + "/bait.mp4";
    const QByteArray segments = "#EXTM3U\n#EXT-X-TARGETDURATION:9\n#EXTINF:9,\n%\n#EXT-X-ENDLIST\n";
    const std::pair<const char*, QByteArray> traps[] = {
        {"list.mp4", "#EXTM3U\n" + address + "\nbait.mp4\n"},
        {"list.m3u", address + "\nbait.mp4\n"},
        {"pls.wmv", "[playlist]\nFile1=" + address + '\n'},
        {"reference.wmv", "[Reference]\nRef1=" + address + '\n'},
        {"far.m3u8", QByteArray(segments).replace('%', address)},
        {"near.m3u8", QByteArray(segments).replace('%', "bait.mp4")},
        {"concat.avi", "ffconcat version 1.0\nfile bait.mp4\n"},
        {"edl.mp4", "# mpv EDL v0\nbait.mp4\n"},
        {"sheet.cue", "FILE \"bait.mp4\" WAVE\n TRACK 01 AUDIO\n INDEX 01 00:00:00\n"},
    };
    for (const auto& [name, content] : traps) {
      home->Write(kConverted + name, content);
    }
    home->Write(kConverted + "good.mp4", clip);
    // Nor are a video's companions or the user's own settings opened.
    const Descriptor opened(inotify_init1(IN_NONBLOCK | IN_CLOEXEC));
    for (const QString& bait :
         {kConverted + "bait.mp4", kConverted + "good.srt", QString(".config/mpv/mpv.conf"),
          QString(".config/mpv/scripts/a.lua")}) {
      home->Write(bait, clip);
      // The watch starts after the bait is written, so writing it leaves no event.
      QVERIFY(inotify_add_watch(opened.Number(), qPrintable(home->Path(bait)), IN_OPEN) >= 0);
    }
    Open("Image6");
    for (const auto& [name, content] : traps) {
      Play("good.mp4");
      EVENTUALLY(!PictureSize().isEmpty());
      Play(name);
      EVENTUALLY(IsEmpty());
      char event[1024];
      // The descriptor does not block, so a failing read means that no bait was opened. Playing
      // good.mp4 first covers its subtitle file and the settings as well.
      QVERIFY2(read(opened.Number(), event, sizeof event) < 0, name);
    }
    QCOMPARE(site.Requests().filter("bait"), {});
  }

  void EachFileTriesTheSoundServerAgain() {
    int calls = 0;
    QLocalServer server;
    QVERIFY(server.listen(home->Path("../pulse")));
    connect(&server, &QLocalServer::newConnection, this, [&] {
      // Hanging up at once makes the sound server useless, yet the video must go on without it.
      delete server.nextPendingConnection();
      ++calls;
    });
    qputenv("PULSE_SERVER", server.fullServerName().toUtf8());
    const auto unset = qScopeGuard([] { qunsetenv("PULSE_SERVER"); });
    home->Write(kConverted + "good.mp4", clip);
    Open("Image6");
    Play("good.mp4");
    EVENTUALLY(Seconds() > 0);
    // The count goes back to 0, so that the check below sees only attempts made for the second
    // start.
    QVERIFY(std::exchange(calls, 0) > 0);
    Play("good.mp4");
    EVENTUALLY(calls > 0);
  }

  void TheControlsSteerThePlayback() {
    home->Write(kConverted + "good.mp4", clip);
    Open("Image6");
    QCOMPARE(Find<QSlider>("volume")->value(), 50);
    Play("good.mp4");
    EVENTUALLY(Find("seekBar")->isEnabled());
    Click("playOrPause");
    EVENTUALLY_EQUAL(Text("playOrPause"), "Play");
    Click("seekBar");
    // A click in the middle of the bar lands at half of the 20 seconds, give or take rounding.
    EVENTUALLY(Seconds() == 9 || Seconds() == 10);

    Click("playOrPause");
    Click("Image7");
    EVENTUALLY(Seconds() > 10);  // on another page
    Click("Image6");
    QVERIFY(!PictureSize().isEmpty());

    QTest::mouseClick(form->windowHandle(), Qt::RightButton, {}, {380, 100});
    QPointer menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QVERIFY(menu);
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(menu->actions()[1]).center());
    QTRY_VERIFY(IsEmpty());

    // It starts again, and ends without repeating.
    Click("playOrPause");
    EVENTUALLY(Find("seekBar")->isEnabled());
    // Close to the right end, so that the clip finishes soon.
    ClickAt(Find("seekBar"), {Find("seekBar")->width() - 12, 6});
    EVENTUALLY(IsEmpty());
  }
};

}  // namespace quiravo

QUIRAVO_TEST_MAIN(PlayerTest)
#include "player_test.moc"
