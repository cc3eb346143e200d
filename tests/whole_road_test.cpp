/*
 * Takes one video through the installed program: from its web page to a download, a conversion,
 * playback, a copy and a deletion. The input goes through xdotool, while pixels of the grabbed
 * window, the requests that reach the Site and the files in the Home show the results. The steps
 * form a single test, because they build on the files and the window that earlier ones left.
 * Positions are pixels within the window whose id is in "window".
 */
#include <QProcess>
#include <QScreen>

#include "support/home.h"
#include "support/test_main.h"
#include "support/tools.h"

namespace quiravo {

// The installed program, as its user meets it: pointer and keys go in, and the screen and the
// files are all that is looked at.
class WholeRoadTest : public QObject {
  Q_OBJECT

 public:
  explicit WholeRoadTest(Site& testSite) : site(testSite) {}

 private:
  // Words are split at spaces, so text that contains one must go to RunTool as an argument of its
  // own, as in TypeInto.
  static void Input(const QString& words) { RunTool("xdotool", words.split(' ')); }

  // Without a match xdotool exits with an error, which RunTool would treat as fatal. Here it gives
  // an empty string, so callers can poll.
  static QString FindWindow(const QString& title) {
    QProcess search;
    search.start("xdotool", {"search", "--onlyvisible", "--name", title});
    search.waitForFinished();
    return search.readLine().trimmed();
  }

  void Click(int x, int y, int times = 1) const {
    Input(QString("mousemove --window %1 %2 %3 click --repeat %4 --delay 30 1")
              .arg(window)
              .arg(x)
              .arg(y)
              .arg(times));
  }

  void TypeInto(int x, int y, const QString& text) const {
    Click(x, y);
    Input("key ctrl+a");
    RunTool("xdotool", {"type", text});
  }

  QImage Screen(QRect area) const {
    return QGuiApplication::primaryScreen()->grabWindow(window.toULongLong()).copy(area).toImage();
  }

  QString Colour(int x, int y) const { return Screen({x, y, 1, 1}).pixelColor(0, 0).name(); }

  void Start() {
    program.setProcessChannelMode(QProcess::ForwardedChannels);
    program.setWorkingDirectory(home.Path());
    program.start(home.Path("QuiravoVelmora/QuiravoVelmora3"), {});
    // The assignment is part of the polled condition, so a second Start replaces the id of the
    // closed window.
    EVENTUALLY(!(window = FindWindow("Dozu")).isEmpty());
    EVENTUALLY_EQUAL(Colour(490, 215), "#f2f8ff");  // the welcome page
  }

  // The key goes to the active window, hence the wait for the activation.
  void CloseWindow() const { Input("windowactivate --sync " + window + " key alt+F4"); }

  void ExpectCleanEnd() const {
    EVENTUALLY_EQUAL(program.state(), QProcess::NotRunning);
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 0);
  }

  void BrowseAndGrab() {
    site.Serve("/", "<a href='/watch?v=road' style='position:fixed;inset:0;background:lime'></a>");
    // Without preload=none the page itself could fetch the clip and disturb the later count of
    // held answers.
    site.Serve("/watch?v=road", "<body bgcolor=yellow><video preload=none src=/road.mp4></video>");
    site.Serve("/v/road", "<body bgcolor=aqua>");
    const auto homeLoads = [this] { return site.Requests().count("http://www.youtube.com/"); };
    EVENTUALLY_EQUAL(homeLoads(), 1);
    Click(48, 260);
    EVENTUALLY_EQUAL(homeLoads(), 2);
    EVENTUALLY_EQUAL(Colour(450, 130), "#00ff00");
    // The engine drops a click that falls between two loads of a page, so a user clicks again.
    EVENTUALLY(Colour(450, 130) == "#ffff00" || (Click(450, 130), false));
    Click(232, 22);
    EVENTUALLY_EQUAL(Colour(450, 130), "#00ffff");
  }

  void DownloadAndLeave() {
    // The program must end cleanly with half the clip still held back, and the download must still
    // be completed after the release.
    site.Serve("/road.mp4", MakeClip("mp4", "-s 480x270", 10), Site::Delivery::kHeldHalfway);
    TypeInto(90, 169, "my holiday");
    Click(224, 130);
    EVENTUALLY_EQUAL(site.HeldCount(), 1);
    CloseWindow();
    ExpectCleanEnd();
    site.Release();
    EVENTUALLY_EQUAL(home.Entries(kDownloads), QStringList("my holiday.wmv"));
  }

  void Convert() {
    Click(320, 260);
    Click(350, 48);
    TypeInto(430, 186, "for the phone");
    Click(34, 66);
    Click(412, 216);
    // The whole list is compared, so a leftover beside the result fails. The file is probed at
    // once, so it must be complete by the time it stands alone under this name.
    EVENTUALLY_EQUAL(home.Entries(kConverted), QStringList("for the phone.mp4"));
    QCOMPARE(ProbeStreams(home.Path(kConverted + "for the phone.mp4")),
             "h264 320x240 yuv420p 25/1, aac 22050 2");
  }

  void Watch() {
    const QRect video(272, 40, 225, 145);
    Click(384, 260);
    TypeInto(150, 209, "phone");
    Click(60, 104, 2);
    EVENTUALLY(QColor(Colour(285, 112)).red() > 200);  // the test picture's first bar
    // One grab would also match a frozen picture, so a later one has to differ from it.
    const QImage first = Screen(video);
    EVENTUALLY(Screen(video) != first);
  }

  void Copy() {
    Click(112, 260);
    Click(160, 68);
    Click(60, 68);
    Click(60, 104);
    Click(112, 204);
    EVENTUALLY(QFile::exists(home.Path("for the phone.mp4")));
    QVERIFY(home.Read("for the phone.mp4") == home.Read(kConverted + "for the phone.mp4"));
  }

  void DeleteWithTheMainWindowClosed() {
    Click(384, 260);
    Click(248, 92);
    EVENTUALLY(!FindWindow("WARNING!").isEmpty());
    CloseWindow();
    EVENTUALLY(FindWindow("Dozu").isEmpty());
    // From here on clicks are measured from the warning's corner, and the program has to stay
    // alive for it although the main window is gone.
    window = FindWindow("WARNING!");
    Click(150, 95);
    ExpectCleanEnd();
    QCOMPARE(home.Entries(kConverted), {});
    QCOMPARE(home.Entries(kDownloads), {"my holiday.wmv"});
  }

  Site& site;
  Home home;
  // Declared after the home and so destroyed before it: a program that still runs after a failed
  // step is killed before its folder goes.
  QProcess program;
  QString window;

 private slots:
  void TheRoadOfOneVideo() {
    home.Install();
    home.PointFetcherAt(site.Address());
    using Self = WholeRoadTest;
    for (const auto step :
         {&Self::Start, &Self::BrowseAndGrab, &Self::DownloadAndLeave, &Self::Start, &Self::Convert,
          &Self::Watch, &Self::Copy, &Self::DeleteWithTheMainWindowClosed}) {
      (this->*step)();
      // A failed check only returns from its own step, so the loop itself must keep the later
      // steps from running.
      if (QTest::currentTestFailed()) {
        return;
      }
    }
  }
};

}  // namespace quiravo

QUIRAVO_TEST_MAIN(WholeRoadTest)
#include "whole_road_test.moc"
