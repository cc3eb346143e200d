/*
 * Works the download page through its window: an address yields a video code, the code drives the
 * preview, and a button starts a script with the code and the name. Recorders in place of the
 * scripts show the arguments that arrive, and the test site shows which preview addresses were
 * requested.
 */
#include <QClipboard>
#include <QSignalSpy>

#include "download/video_code.h"
#include "support/window_fixture.h"

namespace quiravo {

class DownloadPageTest : public WindowFixture {
  Q_OBJECT

 public:
  using WindowFixture::WindowFixture;

 private slots:
  void CutsTheVideoCode() {
    // The code is what follows the first 31 characters, or 32 for YouTube's https address, so a
    // leading space or another https site leaves the equals sign in. Characters count as code
    // points: 🎬 is one, though it takes two UTF-16 units, or the last case would give "=é🎬".
    const std::pair<const char*, const char*> cases[] = {
        {"http://www.youtube.com/watch?v=abcDEF12345", "abcDEF12345"},
        {"https://www.youtube.com/watch?v=-bcDEF12345&list=x", "-bcDEF12345&list=x"},
        {"https://www.youtube.com/watch?v=", ""},
        {"http://www.youtube.com/watch?v=", ""},
        {"http://www.youtube.com/watch?v=a", "a"},
        {"", ""},
        {" http://www.youtube.com/watch?v=abc", "=abc"},
        {"https://www.example.com/watch?v=abc", "=abc"},
        {"http://www.ção🎬ube.com/watch?v=é🎬", "é🎬"},
    };
    for (const auto& [address, code] : cases) {
      QCOMPARE(CutVideoCode(address), code);
    }
  }

  void ThePreviewFollowsTheCodeAndTheCodeTheAddress() {
    Open();
    QCOMPARE(form->focusWidget(), Find("URLVideo"));
    // One letter is too short an address to hold a code, so the code becomes empty and the preview
    // follows it.
    Type("URLVideo", "h");
    QCOMPARE(Text("Codigovideo"), "");
    EVENTUALLY(site.Requests().contains("http://www.youtube.com/v/&hl=en&fs=1"));

    QCOMPARE(TabOrderFrom("URLVideo"),
             QStringList({"Codigovideo", "nomevideo", "Navegador", "URLVideo"}));
    QTest::keyClick(form->focusWidget(), Qt::Key_Tab);
    QTest::keyClicks(form->focusWidget(), "typed");
    QCOMPARE(Text("URLVideo"), "h");
    EVENTUALLY(site.Requests().contains("http://www.youtube.com/v/typed&hl=en&fs=1"));
  }

  void APasteLosesItsLineBreaksAndIsOneChange() {
    Open();
    Type("nomevideo", "<>");
    auto* box = Find<TextBox>("nomevideo");
    const QSignalSpy changes(box, &TextBox::Change);
    QApplication::clipboard()->setText(" My \r\ntitle\u2028 \n");
    QTest::keyClick(box, Qt::Key_Left);
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(changes.size(), 1);
    QTest::keyClick(box, '!');
    QCOMPARE(box->Text(), "< My title !>");
  }

  void EachButtonStartsItsScript() {
    home->WriteRecorder(kSystem + "dld-3gp.bat");
    Open();
    Click("downloadpraWMV");  // its script is missing
    Click("Image9");
    QList<QStringList> expected{{"dld-3gp.bat", "Qv3Dozu2Br0", "video"}};
    EVENTUALLY_EQUAL(home->Calls(), expected);
    QCOMPARE(beeps, 0);

    home->WriteRecorder(kSystem + "dld-wmv.bat");
    const QString name = R"(C:\my "best" & $last)";
    Type("URLVideo", "https://www.youtube.com/watch?v=a b&t=1");
    Type("nomevideo", name);
    Click("downloadpraWMV");
    expected.append({"dld-wmv.bat", "a b&t=1", name});
    EVENTUALLY_EQUAL(home->Calls(), expected);

    Type("URLVideo", "");
    Type("nomevideo", "");
    Click("Image10");
    Click("Image10");
    // Empty fields still arrive as two empty arguments, and two clicks make two runs.
    expected += QList<QStringList>(2, {"dld-wmv.bat", "", ""});
    EVENTUALLY_EQUAL(home->Calls(), expected);
  }
};

}  // namespace quiravo

QUIRAVO_TEST_MAIN(DownloadPageTest)
#include "download_page_test.moc"
