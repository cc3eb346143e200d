/*
 * Runs the installed download scripts as processes against a test site, and judges them by exit
 * status, error text and what lies in the download folder afterwards. Each test starts with a
 * fresh home whose fetcher points at the site, then serves whatever good, broken or held videos it
 * needs. Held deliveries stop runs halfway, so that tests can look at the folder, start a rival or
 * interrupt them.
 */
#include <QAbstractSocket>

#include "support/home.h"
#include "support/job.h"
#include "support/test_main.h"
#include "support/tools.h"

namespace quiravo {

class DownloadScriptsTest : public QObject {
  Q_OBJECT

 public:
  // The site is not owned here and must outlive this object.
  explicit DownloadScriptsTest(Site& testSite) : site(testSite) {}

 private:
  QString Script(const QString& format = "3gp") const {
    return home->Path(kSystem + "dld-" + format + ".bat");
  }

  Site& site;
  std::unique_ptr<Home> home;
  const QByteArray clip = MakeClip("mp4", "-movflags +faststart");

 private slots:
  void init() {
    home = std::make_unique<Home>();
    home->Install();
    home->PointFetcherAt(site.Address());
    // The site is shared between tests, so it is reset before it gets the one video that each test
    // can ask for. The leading dash makes that code look like an option.
    site.Reset();
    site.ServeVideo("-good", clip);
  }

  void cleanup() { home.reset(); }

  void FetchesAVideo_data() {
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("streams");
    // Both kinds of slash become underscores and the rest stays, even %(id)s, which yt-dlp would
    // fill in if it met it in an output template.
    QTest::newRow("3GP, hostile name") << "3gp"
                                       << R"(-../a\b "c" $HOME %(id)s *ção&)"
                                       << R"(-.._a_b "c" $HOME %(id)s *ção&.3gp)"
                                       << "h264 640x360 yuv420p 25/1, aac 44100 2";
    QTest::newRow("WMV, no name") << "wmv"
                                  << ""
                                  << "video.wmv"
                                  << "wmv2 640x360 yuv420p 25/1, wmav2 44100 2";
  }

  void FetchesAVideo() {
    QFETCH(QString, format);
    QFETCH(QString, name);
    QFETCH(QString, file);
    // The page passes on whatever follows "v=", so the script has to cut the code at the first &:
    // "-good&list=PL1&t=5s" must fetch "-good".
    Job job(Script(format), {"-good&list=PL1&t=5s", name});
    QVERIFY2(job.Finish() == 0, qPrintable(job.Errors()));
    QVERIFY(job.Output().contains("Downloading: 100") && job.Output().contains("Converting: "));
    QCOMPARE(home->Entries(kDownloads), {file});
    const QString path = home->Path(kDownloads) + '/' + file;
    QTEST(ProbeStreams(path), "streams");
    // ffprobe has one format name for the whole MP4 family, so a 3GP file is told by its brand.
    QVERIFY(format == "wmv" ? Probe(path, "format=format_name") == "asf"
                            : Probe(path, "format_tags=major_brand").startsWith("3gp"));
  }

  void KeepsTime() {
    site.ServeVideo("unsteady", MakeClip("wmv", kIrregularStamps, 2));
    site.ServeVideo("gappy", MakeClip("mkv", kLateSoundWithAGap, 4));
    for (const QString format : {"3gp", "wmv"}) {
      for (const QString code : {"unsteady", "gappy"}) {
        QCOMPARE(Job(Script(format), {code, code}).Finish(), 0);
      }
      QCOMPARE(Probe(home->Path(kDownloads + "unsteady." + format), "stream=r_frame_rate"), "60/1");
      QCOMPARE(ProbeSound(home->Path(kDownloads + "gappy." + format)), ".#.#");
    }
  }

  void OrdinaryColoursGoBeforeSize() {
    // The larger source is declared as 10-bit AV1, the smaller one as H.264. Both addresses
    // deliver a playable clip, so the requests, not the result, show which was chosen.
    site.Serve("/watch?v=both", R"(<video>
        <source src=/hdr.mp4 height=1080 type='video/mp4; codecs="av01.0.08M.10,mp4a.40.2"'>
        <source src=/-good.mp4 height=360 type='video/mp4; codecs="avc1.42001e,mp4a.40.2"'>
      </video>)");
    site.Serve("/hdr.mp4", clip);
    QCOMPARE(Job(Script(), {"both", "name"}).Finish(), 0);
    QCOMPARE(site.Requests().filter(".mp4"), {site.Address() + "/-good.mp4"});
  }

  void DownloadsOfOneNameReplaceNothing() {
    home->Write(kDownloads + "same.3gp", "older");
    site.ServeVideo("held", clip, Site::Delivery::kHeldHalfway);
    Job first(Script(), {"held", "same"});
    Job second(Script(), {"held", "same"});
    EVENTUALLY_EQUAL(site.HeldCount(), 2);
    // Both downloads are halfway, and the folder must show no partial file, not even a hidden one.
    QCOMPARE(QDir(home->Path(kDownloads)).entryList(QDir::Files | QDir::Hidden), {"same.3gp"});

    site.Release();
    QCOMPARE(first.Finish(), 0);
    QCOMPARE(second.Finish(), 0);
    // Either run may get -2 or -3, so no name is tied to a run.
    QCOMPARE(home->Entries(kDownloads), QStringList({"same-2.3gp", "same-3.3gp", "same.3gp"}));
    QCOMPARE(home->Read(kDownloads + "same.3gp"), "older");
  }

  void AFailureIsOneLineAndLeavesNothing_data() {
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("line");
    QTest::newRow("no code") << ""
                             << "There is no video code. Grab or paste a video's address first.";
    QTest::newRow("no video") << "blank"
                              << "There is no video at that address.";
    QTest::newRow("junk") << "junk"
                          << "What the site sent is not a video, or is damaged.";
    QTest::newRow("cut short") << "cut"
                               << "What the site sent is incomplete.";
    QTest::newRow("dropped") << "dropped"
                             << "The connection broke before the whole video had arrived.";
    QTest::newRow("no network") << "offline"
                                << "The video site cannot be reached.";
  }

  void AFailureIsOneLineAndLeavesNothing() {
    QFETCH(QString, code);
    QFETCH(QString, line);
    site.ServeVideo("junk", QByteArray(5000, 'j'));
    site.ServeVideo("cut", clip.first(clip.size() / 2));
    site.ServeVideo("dropped", clip, Site::Delivery::kDropped);
    if (code == "offline") {
      // Replaces the address set by init() with a local port where no server is expected, so that
      // the connection is refused.
      home->PointFetcherAt("http://127.0.0.1:1");
    }
    Job job(Script(), {code, "name"});
    QCOMPARE(job.Finish(), 1);
    QCOMPARE(job.Errors(), line + '\n');
    QCOMPARE(home->Entries(kDownloads), {});
  }

  void TheFetchersOwnReasonComesWithoutItsDebuggingAids() {
    site.Serve("/watch?v=gone", "", Site::Delivery::kNotFound);
    Job job(Script(), {"gone", "name"});
    QCOMPARE(job.Finish(), 1);
    // The middle is left open, as it is the fetcher's own wording. Hints added after the cause
    // would break the ending.
    QVERIFY2(job.Errors().startsWith("The video could not be fetched: ") &&
                 job.Errors().endsWith("HTTP Error 404: Not Found\n"),
             qPrintable(job.Errors()));
  }

  // The words of a newer yt-dlp, which it has only for the real site.
  void AWarningExplainsOnlyAnErrorWithoutACause() {
    const std::pair<QString, QString> cases[] = {
        {"Failed to extract any player response", "The video site cannot be reached.\n"},
        {"Private video", "The video could not be fetched: Private video\n"},
    };
    // The first error names no cause, so the failed name lookup in the warning has to supply it.
    // The second names its own, and the same warning must be ignored.
    for (const auto& [error, line] : cases) {
      home->WriteScript("bin/yt-dlp", QString(R"(
          echo "WARNING: [youtube] Unable to download API page: Failed to resolve 'www.youtube.com'"
          echo "ERROR: %1"; exit 1)")
                                          .arg(error));
      Job job(Script(), {"code", "name"});
      QCOMPARE(job.Finish(), 1);
      QCOMPARE(job.Errors(), line);
    }
  }

  void WhatIsMissingIsNamed() {
    // rmdir() works here because the folder is still empty. On a terminal the script waits for a
    // key after its message, so the test types one before it asks for the status.
    QDir().rmdir(home->Path(kDownloads));
    Job noFolder(Script(), {"-good", "name"}, Job::Terminal::kAttached);
    EVENTUALLY(noFolder.Errors().contains("em-flv is missing.\nPress a key"));
    noFolder.Type(" ");
    QCOMPARE(noFolder.Finish(), 1);
    QVERIFY(!QFile::exists(home->Path(kDownloads)));

    // The PATH set below leaves out the system's folders, so these two tools are linked into bin
    // to stay within reach.
    for (const QString tool : {"dirname", "realpath"}) {
      QFile::link("/usr/bin/" + tool, home->Path("bin/" + tool));
    }
    // The converter is called ffmpeg too, but is no stand-in for it.
    qputenv("PATH", (home->Path("bin") + ':' + home->Path(kSystem)).toUtf8());
    // In the first round yt-dlp is there and ffmpeg is not. Then yt-dlp goes as well and is the
    // one named, so the fetcher must be looked for first.
    for (const QString tool : {"ffmpeg", "yt-dlp"}) {
      Job job(Script(), {"-good", "name"});
      QCOMPARE(job.Finish(), 1);
      QCOMPARE(job.Errors(), tool + " is not installed.\n");
      QFile::remove(home->Path("bin/yt-dlp"));
    }
  }

  void AFullDiskLeavesNothing() {
    if (!Job::CanMount()) {
      QSKIP("This system lets a test mount no disk of its own");
    }
    // Too small for the fetched file, and then for the converted one beside it.
    const int clipKilobytes = static_cast<int>(clip.size() / 1024);
    // A clip of 100 KB gives disks of 50 and 116 KB.
    for (const int kilobytes : {clipKilobytes / 2, clipKilobytes + 16}) {
      Job job = Job::OnSmallDisk(home->Path(kDownloads), kilobytes, Script(), {"-good", "name"});
      QCOMPARE(job.Finish(), 1);
      QCOMPARE(job.Errors(), "The disk is full.\n");
      QVERIFY(!job.Output().contains("left: "));
    }
  }

  void AnInterruptionLeavesNothing() {
    site.ServeVideo("held", clip, Site::Delivery::kHeldHalfway);
    Job closed(Script(), {"held", "name"}, Job::Terminal::kAttached);
    Job interrupted(Script(), {"held", "name"}, Job::Terminal::kAttached);
    // Both runs are caught in the middle of the fetch. One then loses its terminal, and the other
    // gets the character of Ctrl+C, which a terminal turns into an interrupt.
    EVENTUALLY_EQUAL(site.HeldCount(), 2);
    closed.CloseTerminal();
    interrupted.Type("\x03");
    QVERIFY(closed.Finish() != 0 && interrupted.Finish() != 0);
    QCOMPARE(home->Entries(kDownloads), {});
    // The fetchers have gone too, and with them their connections.
    EVENTUALLY(site.findChildren<QAbstractSocket*>().isEmpty());
  }
};

}  // namespace quiravo

QUIRAVO_TEST_MAIN(DownloadScriptsTest)
#include "download_scripts_test.moc"
