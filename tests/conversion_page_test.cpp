/*
 * Works the conversion page with clicks and keys and reads the converter command it shows in
 * "ffmpegcomandos". A tile click composes the line from the chosen file and the fields, and
 * Command4 starts it. The tests follow that line from its text, through its splitting into
 * arguments, to what a recorder in the converter's place receives.
 */
#include <QMessageBox>
#include <QTimer>

#include "platform/command.h"
#include "support/window_fixture.h"

namespace quiravo {

class ConversionPageTest : public WindowFixture {
  Q_OBJECT

 public:
  using WindowFixture::WindowFixture;

 private slots:
  void EachTileComposesItsLine() {
    const QString head = R"(c:\quiravovelmora\system\ffmpeg -i C:\QuiravoVelmora\em-flv\clip.flv)";
    // clang-format off
    const std::pair<const char*, const char*> cases[] = {
        {"Image14",  R"( -ar 22050  -b 500 -s 320x240 C:\QuiravoVelmora\Convertidos\video.mp4)"},
        {"Image16",  R"( -ar 22050  -b 500 -s 320x240 C:\QuiravoVelmora\Convertidos\video.mov)"},
        {"parawmv",  R"( -ar 22050  -b 500 -s 320x240 C:\QuiravoVelmora\Convertidos\video.wmv)"},
        {"paradivx", R"( -vcodec xvid -ab 128 -ar 22050  -b 800 -s 320x240 C:\QuiravoVelmora\Convertidos\video.avi)"},
        {"para3gp",  R"( -b 56 -r 15 -ar 8000 -s 176x144 C:\QuiravoVelmora\Convertidos\video.3gp)"},
        {"paramp3",  R"(  -ac 1 -ab 128 -ar 32000  C:\QuiravoVelmora\Convertidos\video.mp3)"},
    };
    // clang-format on
    home->Write(kDownloads + "clip.flv");
    Open("Image5");
    ClickRow(Find<FileList>("arquivo"), "clip.flv");
    // The tiles are clicked in turn on one open page, so a line must keep nothing of the one
    // before it.
    for (const auto& [tile, rest] : cases) {
      Click(tile);
      QCOMPARE(Text("ffmpegcomandos"), head + rest);
    }
    QCOMPARE(TabOrderFrom("arquivo"),
             QStringList({"Combo1", "video_LARGURA", "video_ALTURA", "qualidade_SOM",
                          "arquivosaida", "Command4", "arquivo"}));
  }

  void EachValueStaysInItsArgument() {
    // The values are folder, file, audio rate, width, height and output name. Quotes, spaces and
    // %2 must survive composing and splitting; chained QString::arg calls would take %2 for a
    // place to fill. In the output name, slashes and backslashes become underscores: ..\../x y
    // turns into .._.._x y and stays in its folder.
    const ConversionValues hostile{"C:\\in", "a\" -y \"\"b.flv", "%2 -an", "\"",
                                   " 1",     "..\\../x y"};
    QCOMPARE(SplitCommandLine(ComposeConverterLine(TargetFormat::kMp4, hostile)).arguments,
             QStringList({"-i", "C:\\in\\a\" -y \"\"b.flv", "-ar", "%2 -an", "-b", "500", "-s",
                          "\"x 1", R"(C:\QuiravoVelmora\Convertidos\.._.._x y.mp4)"}));

    const QString empty = ComposeConverterLine(TargetFormat::kMp4, {"C:\\in", "", "", "", "", ""});
    QCOMPARE(empty, R"(c:\quiravovelmora\system\ffmpeg -i C:\in\ -ar   -b 500 -s x )"
                    R"(C:\QuiravoVelmora\Convertidos\.mp4)");
    // An empty value leaves no argument behind: -ar is followed at once by -b, which the converter
    // answers with its message about the audio rate.
    QCOMPARE(SplitCommandLine(empty).arguments.mid(2, 2), QStringList({"-ar", "-b"}));
  }

  void TheTileInFrontTakesTheClick() {
    const std::pair<QPoint, const char*> cases[] = {
        {{60, 48}, ".mov"},  {{60, 144}, ".3gp"}, {{200, 48}, ".avi"},
        {{200, 96}, ".mp3"}, {{141, 30}, ".mp3"},  // the end of "for smartphones", outside its tile
        {{60, 165}, ".mp3"},                       // MPEG
    };
    Open("Image5");
    // The page is not reopened between clicks. The last three cases expect the same extension,
    // which a click that leaves the line alone also meets, so their order decides what they show.
    for (const auto& [click, extension] : cases) {
      ClickAt(Find("SSTab1"), click);
      QCOMPARE(Text("ffmpegcomandos").right(4), extension);
    }
  }

  void TheSwfTileOnlyWarns() {
    Open("Image5");
    QStringList seen;
    QTimer watcher;
    // The click does not return while the modal box is open, so a timer has to read the box and
    // close it.
    watcher.callOnTimeout(this, [&seen] {
      if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
        seen = {box->windowTitle(), box->text()};
        QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
      }
    });
    watcher.start(10);
    Click("Image15");
    QCOMPARE(seen.value(0), "QuiravoVelmora3");
    QVERIFY(seen.value(1).startsWith("The use of this converter is experimental"));
    QCOMPARE(seen.value(1).size(), 174);
    QCOMPARE(Text("ffmpegcomandos"), "ffmpegcomandos");
  }

  void ConvertStartsTheLineOfTheLastClick() {
    home->WriteRecorder(kSystem + "ffmpeg");
    home->Write(kDownloads + "my\\ \"clip\"\n.flv");
    home->Write(kDownloads + "other.flv");
    Open("Image5");
    // No tile has been clicked yet, so there is no line to start and the page beeps.
    Click("Command4");
    QCOMPARE(beeps, 1);

    ClickRow(Find<FileList>("arquivo"), "my\\ \"clip\"\n.flv");
    Type("qualidade_SOM", "44100");
    Type("video_LARGURA", "640");
    Type("video_ALTURA", "360");
    Type("arquivosaida", "for Zoë");
    Click("parawmv");
    // The line was composed at the tile click. Neither another file nor another name changes it
    // now, and both starts below must make the same call.
    ClickRow(Find<FileList>("arquivo"), "other.flv");
    Type("arquivosaida", "too late");
    Click("Command4");
    QTest::keyClick(form->focusWidget(), Qt::Key_Return);
    const QStringList call{"ffmpeg",
                           "-i",
                           home->Path(kDownloads) + "/my\\ \"clip\"\n.flv",
                           "-ar",
                           "44100",
                           "-b",
                           "500",
                           "-s",
                           "640x360",
                           home->Path(kConverted + "for Zoë.wmv")};
    EVENTUALLY_EQUAL(home->Calls(), QList<QStringList>(2, call));
    QCOMPARE(beeps, 1);
  }
};

}  // namespace quiravo

QUIRAVO_TEST_MAIN(ConversionPageTest)
#include "conversion_page_test.moc"
