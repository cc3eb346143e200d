/*
 * Runs the installed converter script as a process of its own, on clips made here, and judges it
 * by its exit status, its error text, the entries of the output folder and a probe of the result.
 * Each test gets a fresh home with two sources, and most build their command with the same two
 * helpers. Where runs must meet, a script in place of ffmpeg holds them between the files
 * "waiting" and "go".
 */
#include <QStandardPaths>

#include "support/home.h"
#include "support/job.h"
#include "support/test_main.h"
#include "support/tools.h"

namespace quiravo {

const QString kFields = "-ar 22050 -b 500 -s 320x240";

QByteArray FirstHalf(const QByteArray& file) {
  return file.first(file.size() / 2);
}

// Zeroes the third quarter and keeps the length: of 1000 bytes, 500 to 749 are lost. The file is
// taken by value, so the caller's clip stays whole.
QByteArray WithAHole(QByteArray file) {
  std::fill_n(file.begin() + file.size() / 2, file.size() / 4, '\0');
  return file;
}

class ConverterTest : public QObject {
  Q_OBJECT

  QString Converter() const { return home->Path(kSystem + "ffmpeg"); }

  // Splits the options at each space, so a double space would pass an empty argument. With an
  // empty source the input is the bare folder and a slash, as in the page's line when no file is
  // chosen.
  QStringList Arguments(const QString& source, const QString& options,
                        const QString& output) const {
    return QStringList{"-i", home->Path(kDownloads) + '/' + source}
           << options.split(' ') << home->Path(kConverted + output);
  }

  Job Convert(const QString& options, Job::Terminal terminal = Job::Terminal::kNone) const {
    return {Converter(), Arguments("clip.mp4", options, "out.mp4"), terminal};
  }

  // Each conversion announces itself in "waiting", and starts ffmpeg once "go" exists.
  void HoldConversions() const {
    // findExecutable() runs before the script is written, and exec uses the full path it gave; the
    // bare name could lead the script back to itself. Each run adds one line feed to "waiting", so
    // their number tells how many have come this far.
    home->WriteScript("bin/ffmpeg",
                      QString(R"(echo >>~/waiting; until [[ -e ~/go ]]; do sleep 0.02; done
                                 exec '%1' "$@")")
                          .arg(QStandardPaths::findExecutable("ffmpeg")));
  }

  std::unique_ptr<Home> home;
  // With +faststart the index comes first, so half of this file still describes the whole video
  // and can be told from a file that is no video. The yuv444p pixels make the expected yuv420p a
  // real conversion.
  const QByteArray clip = MakeClip("mp4", "-ac 2 -pix_fmt yuv444p -movflags +faststart", 4);
  const QByteArray silent = MakeClip("flv", "-an");

 private slots:
  void init() {
    home = std::make_unique<Home>();
    home->Install();
    home->Write(kDownloads + "clip.mp4", clip);
    home->Write(kDownloads + "silent.flv", silent);
  }

  void cleanup() { home.reset(); }

  void ConvertsToEachFormat_data() {
    QTest::addColumn<QString>("options");
    QTest::addColumn<QString>("streams");
    // Of the first stream, in kbit/s; 0 where the container does not tell.
    QTest::addColumn<int>("bitRate");
    QTest::newRow("mp4") << kFields << "h264 320x240 yuv420p 25/1, aac 22050 2" << 500;
    QTest::newRow("mov") << kFields << "h264 320x240 yuv420p 25/1, aac 22050 2" << 500;
    QTest::newRow("wmv") << kFields << "wmv2 320x240 yuv420p 25/1, wmav2 22050 2" << 0;
    QTest::newRow("avi") << "-vcodec xvid -ab 128 -ar 44100 -b 800 -s 480x270"
                         << "mpeg4 480x270 yuv420p 25/1, mp3 44100 2" << 800;
    // No -ac is given, yet mono is expected: the converter has to choose it for amr_nb.
    QTest::newRow("3gp") << "-b 56 -r 15 -ar 8000 -s 176x144"
                         << "h263 176x144 yuv420p 15/1, amr_nb 8000 1" << 0;
    QTest::newRow("mp3") << "-ac 1 -ab 128 -ar 32000"
                         << "mp3 32000 1" << 128;
  }

  void ConvertsToEachFormat() {
    QFETCH(QString, options);
    QFETCH(QString, streams);
    QFETCH(int, bitRate);
    const QString extension = QTest::currentDataTag();
    // Much in these two names means something elsewhere: a leading dash marks an option, "concat:"
    // and | belong to an ffmpeg protocol, %d and %03d to its numbered files, $ and quotes to the
    // shell. Here they must be plain characters.
    const QString source = "-concat:a b|'\"%d $x.mp4";
    const QString output = "-y %03d: \"ção\"." + extension;
    home->Write(kDownloads + source, clip);
    Job job(Converter(), Arguments(source, options, output));
    QVERIFY2(job.Finish() == 0, qPrintable(job.Errors()));
    QCOMPARE(home->Entries(kConverted), {output});
    QCOMPARE(ProbeStreams(home->Path(kConverted + output)), streams);
    if (bitRate > 0) {
      // The option counts in kbit/s, and an encoder only comes near its target: 450000 from the
      // probe gives 450000 / 1000 / 500 = 0.9, which is within the limits.
      const double ratio =
          Probe(home->Path(kConverted + output), "stream=bit_rate").toDouble() / 1000 / bitRate;
      QVERIFY2(ratio > 0.7 && ratio < 1.3, qPrintable(QString::number(ratio)));
    }

    // A source without sound has nothing for an mp3. In the other formats the picture must come
    // out alone, and the empty output name leaves just the extension, as in ".mp4".
    if (extension != "mp3") {
      QCOMPARE(Job(Converter(), Arguments("silent.flv", options, '.' + extension)).Finish(), 0);
      QCOMPARE(ProbeStreams(home->Path(kConverted + '.' + extension)), streams.section(',', 0, 0));
    }
  }

  void KeepsTimeAndProportions() {
    // setsar=0 leaves the pixel shape unstated, so 16:9 has to follow from the picture's size. A
    // 320x240 picture is 4:3 and needs pixels of 4:3 to be shown as 16:9.
    home->Write(kDownloads + "gappy.mkv", MakeClip("mkv", kLateSoundWithAGap + " -vf setsar=0", 4));
    home->Write(kDownloads + "irregular.wmv", MakeClip("wmv", kIrregularStamps + " -an"));
    const struct {
      QString output, options, rate;
    } cases[] = {
        {"o.mp4", kFields, "60/1"},
        {"o.wmv", kFields, "60/1"},
        {"o.avi", "-vcodec xvid " + kFields, "60/1"},
        {"o.3gp", "-b 56 -r 15 -ar 8000 -s 176x144", "15/1"},
    };
    for (const auto& [output, options, rate] : cases) {
      const QString path = home->Path(kConverted + output);
      QCOMPARE(Job(Converter(), Arguments("gappy.mkv", options, output)).Finish(), 0);
      QCOMPARE(ProbeSound(path), ".#.#");
      QCOMPARE(Probe(path, "stream=display_aspect_ratio"), "16:9");
      // The second run has the same output name, and without a terminal nobody could agree to
      // replace the file.
      QFile::remove(path);
      QCOMPARE(Job(Converter(), Arguments("irregular.wmv", options, output)).Finish(), 0);
      QCOMPARE(Probe(path, "stream=r_frame_rate"), rate);
    }
  }

  void APlayableSourceIsConvertedWhole_data() {
    QTest::addColumn<QByteArray>("source");
    const auto segment = [](int start, int channels) {
      return MakeClip("ts",
                      QString("-c:a aac -output_ts_offset %1 -ac %2").arg(start).arg(channels));
    };
    // MPEG-TS can be joined byte by byte. In the second row the last segment is stereo, so the
    // sound changes its layout midway.
    const QByteArray joined = segment(0, 1) + segment(1, 1) + segment(2, 1);
    QTest::newRow("joined segments.ts") << joined + segment(3, 1);
    QTest::newRow("mono, then stereo.ts") << joined + segment(3, 2);
    // The noise damages the video stream, yet the run must succeed and the sound must last to the
    // end.
    QTest::newRow("decoder errors.avi") << MakeClip("avi", "-bsf:v noise=2000", 4);
    QTest::newRow("[error] No space left.wmv") << MakeClip("wmv", "", 4);
  }

  void APlayableSourceIsConvertedWhole() {
    QFETCH(QByteArray, source);
    home->Write(kDownloads + QTest::currentDataTag(), source);
    Job job(Converter(), Arguments(QTest::currentDataTag(), kFields, "o.avi"));
    QVERIFY2(job.Finish() == 0, qPrintable(job.Errors()));
    QCOMPARE(ProbeSound(home->Path(kConverted + "o.avi")), "####");
  }

  void BadInputIsOneLineAndNoFile() {
    home->Write(kDownloads + "notes.txt", QByteArray("Some words.\n").repeated(500));
    // This is a playlist that names a playable clip; ffmpeg could follow it, but the converter
    // must refuse it.
    home->Write(kDownloads + "list.mp4", "ffconcat version 1.0\nfile clip.mp4\n");
    home->Write(kDownloads + "cut.mp4", FirstHalf(clip));
    home->Write(kDownloads + "hole.mp4", WithAHole(clip));
    const QByteArray wmv = MakeClip("wmv", "-q:v 2");
    home->Write(kDownloads + "cut.wmv", FirstHalf(wmv));
    home->Write(kDownloads + "hole.wmv", WithAHole(wmv));
    home->Write(kDownloads + "cut.avi", FirstHalf(MakeClip("avi", "-an")));
    home->Write(kDownloads + "hole.webm", WithAHole(MakeClip("webm", "-s 64x36")));
    home->Write(kDownloads + "No space left.wmv", "junk");
    const struct {
      QString source, options, output, line;
    } cases[] = {
        {"", kFields, "o.mp4", "No video is chosen."},
        {"CLIP.mp4", kFields, "o.mp4", "CLIP.mp4 is no longer there."},
        {"notes.txt", kFields, "o.mp4", "notes.txt is not a video"},
        {"list.mp4", kFields, "o.mp4", "list.mp4 is not a video"},
        {"cut.mp4", kFields, "o.mp4", "cut.mp4 is incomplete."},
        {"cut.wmv", kFields, "o.mp4", "cut.wmv is incomplete."},
        {"cut.avi", kFields, "o.mp4", "cut.avi is damaged."},
        {"hole.mp4", kFields, "o.mp4", "hole.mp4 is damaged."},
        {"hole.wmv", kFields, "o.mp4", "hole.wmv is damaged."},
        {"hole.webm", kFields, "o.mp4", "hole.webm is damaged."},
        {"No space left.wmv", kFields, "o.mp4", "No space left.wmv is not a video"},
        {"silent.flv", "-ac 1", "o.mp3", "silent.flv has no sound."},
        {"clip.mp4", "-ar -b 500 -s 320x240", "o.mp4", "The audio rate must be"},
        {"clip.mp4", "-ar 22k", "o.mp4", "The audio rate must be"},
        {"clip.mp4", "-ar 12345", "o.mp4", "This format does not take that audio rate."},
        {"clip.mp4", "-s x240", "o.mp4", "The video width must be"},
        {"clip.mp4", "-s 320xabc", "o.mp4", "The video height must be"},
        {"clip.mp4", "-s 321x240", "o.mp4", "This format needs an even width"},
        {"clip.mp4", kFields, QString(128, u'é') + ".mp4", "The name is too long."},
    };
    // The table may give just the start of a message, since the count of line feeds proves that it
    // is a single line. CLIP.mp4 fails because case matters in names, and 128 é take 256 bytes in
    // UTF-8, more than the 255 that a Linux file name usually may have.
    for (const auto& [source, options, output, line] : cases) {
      Job job(Converter(), Arguments(source, options, output));
      QCOMPARE(job.Finish(), 1);
      QVERIFY2(job.Errors().startsWith(line) && job.Errors().count('\n') == 1,
               qPrintable(line + " / " + job.Errors()));
      QCOMPARE(home->Entries(kConverted), {});
    }
  }

  void AnOutputIsReplacedOnlyAfterYesAndOnlyByAWholeFile() {
    home->Write(kConverted + "out.mp4", "older");
    // Without a terminal there is nobody to ask, so an existing output makes the run fail.
    QCOMPARE(Convert(kFields).Finish(), 1);
    const struct {
      QString options;
      QByteArray keys;
      bool replaces;
    } cases[] = {{kFields, "\n \n", false}, {"-ar 12345", "y\n \n", false}, {kFields, "y\n", true}};
    // The replacing case has to come last, as it destroys the older file that the others compare
    // with. A yes followed by a bad rate must leave that file in place too.
    for (const auto& [options, keys, replaces] : cases) {
      Job job = Convert(options, Job::Terminal::kAttached);
      EVENTUALLY(job.Errors().contains("Replace it?"));
      job.Type(keys);
      QCOMPARE(job.Finish() == 0, replaces);
      QCOMPARE(home->Read(kConverted + "out.mp4") != "older", replaces);
      QCOMPARE(home->Entries(kConverted), {"out.mp4"});
    }
  }

  void AResultThatCannotBeFlushedGetsNoName() {
    // This takes the place of the real sync and makes the flush fail after a good conversion.
    home->WriteScript("bin/sync", "exit 1");
    Job fresh = Convert(kFields);
    QCOMPARE(fresh.Finish(), 1);
    QCOMPARE(fresh.Errors(), "The result could not be written.\n");
    QCOMPARE(home->Entries(kConverted), {});

    home->Write(kConverted + "out.mp4", "older");
    Job replacing = Convert(kFields, Job::Terminal::kAttached);
    replacing.Type("y\n \n");
    QCOMPARE(replacing.Finish(), 1);
    QCOMPARE(home->Read(kConverted + "out.mp4"), "older");
  }

  void OfTwoConversionsToOneNameTheLaterYields() {
    HoldConversions();
    Job small = Convert("-s 160x120");
    Job large = Convert("-s 320x240");
    // Both runs have started with the name still free before either may go on. One must then end
    // with 0 and the other with 1, and the width tells whose file it is.
    EVENTUALLY_EQUAL(home->Read("waiting"), "\n\n");
    home->Write("go");
    QCOMPARE(small.Finish() + large.Finish(), 1);
    QCOMPARE(home->Entries(kConverted), {"out.mp4"});
    QCOMPARE(Probe(home->Path(kConverted + "out.mp4"), "stream=width"),
             small.Finish() == 0 ? "160" : "320");
  }

  void AYesDoesNotCoverAFileThatCameLater() {
    HoldConversions();
    home->Write(kConverted + "out.mp4", "older");
    Job job = Convert(kFields, Job::Terminal::kAttached);
    job.Type("y\n");
    // Once the run is waiting, its yes has been used for "older". Another file put there before
    // "go" must bring the question back, and closing the terminal leaves that one without a yes.
    EVENTUALLY_EQUAL(home->Read("waiting"), "\n");
    home->Write(kConverted + "out.mp4", "came later");
    home->Write("go");
    EVENTUALLY_EQUAL(job.Errors().count("Replace it?"), 2);
    job.CloseTerminal();
    QVERIFY(job.Finish() != 0);
    QCOMPARE(home->Entries(kConverted), {"out.mp4"});
    QCOMPARE(home->Read(kConverted + "out.mp4"), "came later");
  }

  // ffmpeg meets the full disk only as it finishes so small a file, and exits with 0.
  void AFullDiskLeavesNothing() {
    if (!Job::CanMount()) {
      QSKIP("This system lets a test mount no disk of its own");
    }
    Job job = Job::OnSmallDisk(home->Path(kConverted), 8, Converter(),
                               Arguments("silent.flv", kFields, "out.mp4"));
    QCOMPARE(job.Finish(), 1);
    QCOMPARE(job.Errors(), "The disk is full.\n");
    QVERIFY(!job.Output().contains("left: "));
  }

  void InstallingAgainTouchesNoVideo() {
    home->Write(kConverted + "out.mp4", "mine");
    home->Install();
    QCOMPARE(home->Read(kConverted + "out.mp4"), "mine");
    QVERIFY(home->Read(kDownloads + "clip.mp4") == clip);
  }
};

}  // namespace quiravo

QUIRAVO_TEST_MAIN(ConverterTest)
#include "converter_test.moc"
