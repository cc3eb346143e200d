/*
 * Opens the real window against a test site and checks its start, its page buttons, its fixed
 * texts and its web panes. Page content is read through titles and scripts, which answer late, so
 * most checks on it wait. The browsing tests share one path: they serve a home page that is a
 * single link, follow it, then use the bar, the menu or the grab button on what comes up.
 */
#include <QDesktopServices>
#include <QPainter>
#include <QScreen>
#include <QSignalSpy>
#include <QWebEngineView>
#include <span>

#include "platform/controls/artwork.h"
#include "support/tools.h"
#include "support/window_fixture.h"

namespace quiravo {

const QString kSite = "http://www.youtube.com/";

// Draws the text with nothing in its way, and looks for ink where the label cannot show any.
bool IsClipped(const Label& label, int scale) {
  QImage paper(QSize(600, 400) * scale, QImage::Format_ARGB32);
  paper.fill(Qt::transparent);
  paper.setDevicePixelRatio(scale);
  QPainter painter(&paper);
  painter.setFont(label.font());
  const int flags = Qt::TextDontClip | (label.wordWrap() ? Qt::TextWordWrap : 0);
  // The rectangle is the label's contents less its margin, moved into the parent's coordinates.
  // The flags let the text run past it.
  painter.drawText((label.contentsRect() - (QMargins() + label.margin())).translated(label.pos()),
                   flags | label.alignment().toInt(), label.text());
  // Erases what the label can show inside its parent; in this mode the colour does not matter. Any
  // ink still there is text that would be cut off.
  painter.setCompositionMode(QPainter::CompositionMode_Clear);
  painter.fillRect(label.geometry() & label.parentWidget()->rect(), Qt::white);
  const std::span pixels(reinterpret_cast<const QRgb*>(paper.constBits()),
                         paper.sizeInBytes() / sizeof(QRgb));
  // Faint edges of letters, up to an alpha of 64 out of 255, do not count.
  return std::ranges::any_of(pixels, [](QRgb pixel) { return qAlpha(pixel) > 64; });
}

class MainWindowTest : public WindowFixture {
  Q_OBJECT

 public:
  using WindowFixture::WindowFixture;

 private:
  QWebEngineView* View(const char* pane) const { return Find(pane)->findChild<QWebEngineView*>(); }

  bool Shows(const char* pane, const QString& title) const {
    return View(pane)->title() == title && !View(pane)->page()->isLoading();
  }

  QVariant Evaluate(const char* pane, const QString& script) const {
    // The answer comes later, perhaps after the wait has given up, and the shared pointer keeps a
    // place for it until then. A timeout gives a null QVariant.
    const auto result = std::make_shared<std::optional<QVariant>>();
    View(pane)->page()->runJavaScript(script, [result](const QVariant& value) { *result = value; });
    return QTest::qWaitFor([result] { return result->has_value(); }, kPatience) ? **result
                                                                                : QVariant();
  }

  // Opens the browsing page on a home page that is one large link, and follows it.
  void FollowLink(const QByteArray& attributes) {
    site.Serve("/",
               "<title>home</title><a style='position:fixed;inset:0' " + attributes + ">go</a>");
    Open();
    EVENTUALLY(Shows("WebBrowser1", "home"));
    // The new title marks the present page, so that "home" can come back only from a fresh load.
    Evaluate("WebBrowser1", "document.title = 'stale'");
    EVENTUALLY(Shows("WebBrowser1", "stale"));
    Click("Image2");
    EVENTUALLY(Shows("WebBrowser1", "home"));
    // The engine drops clicks until it has drawn the page.
    Evaluate("WebBrowser1", "onmousemove = () => document.title = 'home, touched'");
    // The pointer goes back and forth between x 200 and 201, because a move to the same spot may
    // send no event. With 20 ms a step, kPatience / 20 steps wait for about kPatience.
    for (int step = 0; !Shows("WebBrowser1", "home, touched") && step < kPatience / 20; ++step) {
      QTest::mouseMove(form->windowHandle(), {200 + step % 2, 100});
      QTest::qWait(20);
    }
    Click("WebBrowser1");
  }

  // QDesktopServices calls its handler by name through the meta-object system, hence Q_INVOKABLE.
  Q_INVOKABLE void OpenOnTheDesktop(const QUrl& url) { handedOver.append(url); }

  QList<QUrl> handedOver;

 private slots:
  void StartsOnTheDownloadPage() {
    home->Write(kDownloads + "fetched.wmv");
    home->Write(kConverted + "converted.mp4");
    Open();
    QCOMPARE(form->windowTitle(), "Quiravo Velmora 3 Dozu (test version)");
    QCOMPARE(form->minimumSize(), QSize(499, 329));
    QCOMPARE(form->maximumSize(), QSize(499, 329));
    EVENTUALLY((form->geometry().center() - form->screen()->geometry().center()).manhattanLength() <
               3);
    QCOMPARE(Page(), 3);
    QCOMPARE(Text("indicador"), "Video Download");
    QVERIFY(!Find("barranavegador")->isVisible());
    QCOMPARE(Rows(Find<FileList>("arquivo")), {"fetched.wmv"});
    QCOMPARE(Rows(Find<FileList>("arquivosalvar")), {"converted.mp4"});
    QCOMPARE(Rows(Find<FileList>("lista_arquivos_preview")), {"converted.mp4"});

    EVENTUALLY(Shows("Navegador", "Quiravo Velmora news"));
    EVENTUALLY(Shows("browserajuda", "Quiravo Velmora help"));
    EVENTUALLY(site.Requests().contains(kSite));
    // The news and help pages have loaded by now, so an empty list shows that they asked the site
    // for nothing, and that the preview has not asked either.
    QCOMPARE(site.Requests().filter("quiravovelmora") + site.Requests().filter("/v/"), {});
  }

  void StartsWithoutItsFolders() {
    QDir(home->Path("QuiravoVelmora")).removeRecursively();
    Open();
    EVENTUALLY(Shows("browserajuda", "Quiravo Velmora help"));
    EVENTUALLY(site.Requests().contains(kSite));
    QCOMPARE(Find<FileList>("arquivo")->Path(), "");
    QVERIFY(!QFile::exists(home->Path("QuiravoVelmora")));
  }

  void PageButtonsSelectTheirPages() {
    const struct {
      QPoint click;
      int page;
      const char* title;
    } cases[] = {
        {{48, 260}, 0, "Browse in YouTube"},
        {{112, 260}, 1, "Saving video in another place"},
        {{176, 260}, 2, "Quiravo Help"},
        {{250, 260}, 3, "Video Download"},
        {{320, 260}, 4, "Video Converter"},
        {{384, 260}, 5, "Watching saved videos"},
        {{456, 260}, 6, "Software setup"},
        // The page area and the captions lie in front of the buttons, and do nothing.
        {{250, 224}, 6, "Software setup"},
        {{250, 296}, 6, "Software setup"},
        {{48, 296}, 6, "Software setup"},
        // Where neighbours overlap, the right one is in front, except beside the save button.
        {{80, 260}, 1, "Saving video in another place"},
        {{216, 260}, 3, "Video Download"},
        {{144, 260}, 1, "Saving video in another place"},
        {{288, 260}, 4, "Video Converter"},
        {{352, 260}, 5, "Watching saved videos"},
        {{424, 260}, 6, "Software setup"},
    };
    Open();
    // The window stays open from row to row. The three clicks that do nothing are proved by page 6
    // staying, so they must follow the row that selects it. At x 80, halfway between 48 and 112,
    // page 1 wins over page 0.
    for (const auto& [click, page, title] : cases) {
      ClickAt(form, click);
      QCOMPARE(Page(), page);
      QCOMPARE(Text("indicador"), title);
      QCOMPARE(Find("barranavegador")->isVisible(), page == 0);
    }
  }

  void TheHelpButtonReturnsToTheFirstTopic() {
    Open();
    EVENTUALLY(Shows("browserajuda", "Quiravo Velmora help"));
    Evaluate("browserajuda", "document.querySelector('a[href=\"#watch\"]').click()");
    EVENTUALLY_EQUAL(View("browserajuda")->url().fragment(), "watch");
    Click("Image3");
    EVENTUALLY_EQUAL(Evaluate("browserajuda", "location.hash"), QVariant(""));
  }

  void NoFixedTextIsClipped() {
    Open();
    // A page gets its size when it is first shown.
    for (const char* pageButton : {"Image5", "Image6", "Image7", "Image3"}) {
      Click(pageButton);
    }
    for (const Label* label : form->findChildren<Label*>()) {
      // Text that fits at one scale may not fit at the other, since font metrics are rounded to
      // pixels.
      QVERIFY2(!IsClipped(*label, 1) && !IsClipped(*label, 2), qPrintable(label->text()));
    }

    EVENTUALLY(Shows("browserajuda", "Quiravo Velmora help"));
    EVENTUALLY_EQUAL(Evaluate("browserajuda", "innerHeight").toInt(), 185);
    // Goes to each topic in turn and returns the ids of those that are not shown or are taller
    // than their box. An empty text means that there are none.
    QCOMPARE(Evaluate("browserajuda", R"([...document.querySelectorAll('section')].filter(topic => {
        location.hash = topic.id;
        return !topic.clientHeight || topic.scrollHeight > topic.clientHeight;
      }).map(topic => topic.id).join())"),
             QVariant(""));
    Click("Image4");
    EVENTUALLY(Shows("Navegador", "Quiravo Velmora news"));
    QCOMPARE(Evaluate("Navegador", "document.documentElement.scrollHeight").toInt(), 185);
  }

  // Unlike the pictures, these are drawn by plug-ins, and are blank where those are missing.
  void TheControlsHaveTheirIcons() {
    Open();
    const QIcon icons[] = {
        Find<QAbstractButton>("stop")->icon(),
        Find<DriveList>("Drive1")->itemIcon(0),
        Find<DirectoryList>("Dir1")->model()->index(0, 0).data(Qt::DecorationRole).value<QIcon>(),
        QPixmap(ArtworkFile("drop_down")),
    };
    for (const QIcon& icon : icons) {
      QVERIFY(!icon.pixmap(16).isNull());
    }
  }

  void TheBarMovesTheBrowsingPane() {
    site.Serve("/next", "<title>next</title>");
    // A link meant for a new window must open in this pane as an ordinary step, so that back and
    // forward can reach it.
    FollowLink("href=/next target=_blank");
    EVENTUALLY(Shows("WebBrowser1", "next"));
    QCOMPARE(Find<WebPane>("WebBrowser1")->GoForward(), Outcome::kFailed);
    Click("Image30");
    EVENTUALLY(Shows("WebBrowser1", "home"));
    ClickAt(Find("barranavegador"), {32, 20});  // back and forward overlap here
    EVENTUALLY(Shows("WebBrowser1", "next"));

    // The same address gets a new title, which proves that the page was fetched again.
    site.Serve("/next", "<title>newer</title>");
    Click("Image32");
    EVENTUALLY(Shows("WebBrowser1", "newer"));
    // This reload is held at its start, so it is still under way when Image33 is clicked, and the
    // page already shown must stay.
    site.Serve("/next", "<title>never</title>", Site::Delivery::kHeldAtStart);
    Click("Image32");
    EVENTUALLY_EQUAL(site.HeldCount(), 1);
    Click("Image33");
    EVENTUALLY(Shows("WebBrowser1", "newer"));
    Click("Image34");
    EVENTUALLY(Shows("WebBrowser1", "home"));
  }

  void AScriptGetsNoYesAndCannotKeepItsPage() {
    site.Serve("/next", "<title>next</title>");
    FollowLink("href=/next onclick='onbeforeunload = event => event.returnValue = `stay`'");
    EVENTUALLY(Shows("WebBrowser1", "next"));
    // alert() returns undefined, which JSON writes as null in a list, while confirm() and prompt()
    // answer as if cancelled.
    QCOMPARE(Evaluate("WebBrowser1", "JSON.stringify([alert(1), confirm(1), prompt(1, 2)])"),
             QVariant("[null,false,null]"));

    for (const QString box : {"alert", "confirm", "prompt"}) {
      // The spy has to listen before the script starts. Evaluate() would be no use, as an endless
      // loop of boxes gives no answer; the page's process has to end before home can come back.
      const QSignalSpy ended(View("WebBrowser1"), &QWebEngineView::renderProcessTerminated);
      View("WebBrowser1")->page()->runJavaScript("document.title = 1; for (;;) " + box + "(1)");
      EVENTUALLY(!ended.isEmpty());
      Click("Image2");
      EVENTUALLY(Shows("WebBrowser1", "home"));
    }
  }

  void NoLinkIsHandedToTheDesktop() {
    QDesktopServices::setUrlHandler("smb", this, "OpenOnTheDesktop");
    // A failed check returns from the function at once, and the handler must not outlive this
    // object.
    const auto unset = qScopeGuard([] { QDesktopServices::unsetUrlHandler("smb"); });
    site.Serve("/next", "<title>next</title>");
    // The script leaves for /next after 300 ms, so an smb address that the pane did hand over
    // would have gone out before the list is checked.
    FollowLink("href=smb://host/share onclick='setTimeout(() => location = `/next`, 300)'");
    EVENTUALLY(Shows("WebBrowser1", "next"));
    QCOMPARE(handedOver, {});
  }

  void ThePanesMenuOffersNoSaving() {
    site.Serve("/clip.mp4", MakeClip());
    // The text closes the link's tag early and puts a picture and a video inside the link; its
    // last tag stays open for the > that FollowLink() adds. The x values below then hit the
    // picture, the video and the bare link.
    FollowLink(
        "href=#><img src=/picture width=100 height=100><video src=/clip.mp4 width=100></video");
    const std::pair<int, QString> cases[] = {
        {50, "Copy image address"}, {150, "Copy media address"}, {400, "Copy link address"}};
    for (const auto& [x, entry] : cases) {
      QTest::mouseClick(form->windowHandle(), Qt::RightButton, {}, {x, 120});
      EVENTUALLY(QApplication::activePopupWidget());
      QStringList entries;
      for (const QAction* action : QApplication::activePopupWidget()->actions()) {
        entries.append(action->isVisible() ? action->text() : "");
      }
      // Closed before the check, which returns on failure and would leave the menu open.
      QApplication::activePopupWidget()->close();
      QVERIFY2(entries.contains(entry) && entries.filter("Save").isEmpty(),
               qPrintable(entries.join('|')));
    }
  }

  void GrabLinkHandsTheAddressToTheDownloadPage_data() {
    QTest::addColumn<bool>("stillLoading");
    QTest::newRow("loaded") << false;
    QTest::newRow("still loading") << true;
  }

  void GrabLinkHandsTheAddressToTheDownloadPage() {
    QFETCH(bool, stillLoading);
    site.Serve("/watch?v=abc", "<title>video</title>",
               stillLoading ? Site::Delivery::kHeldAtStart : Site::Delivery::kWhole);
    FollowLink("href='/watch?v=abc&t=5s'");
    // A held page has no title to wait for, so its request is the sign that it is under way.
    EVENTUALLY(stillLoading ? site.HeldCount() == 1 : Shows("WebBrowser1", "video"));
    Click("pegarlink");
    QCOMPARE(Text("URLVideo"), kSite + "watch?v=abc&t=5s");
    QCOMPARE(Text("Codigovideo"), "abc&t=5s");
    QCOMPARE(Page(), 3);
    // The grab changes the page but leaves the caption as it was.
    QCOMPARE(Text("indicador"), "Browse in YouTube");
    EVENTUALLY(site.Requests().contains(kSite + "v/abc&t=5s&hl=en&fs=1"));

    // The bar stays, and goes on serving the hidden pane.
    Click("Image34");
    EVENTUALLY(Shows("WebBrowser1", "home"));
    // The hidden pane is at home by now, so a second grab takes the home address.
    Click("pegarlink");
    QCOMPARE(Text("URLVideo"), kSite);
    QCOMPARE(Page(), 3);
  }
};

}  // namespace quiravo

QUIRAVO_TEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
