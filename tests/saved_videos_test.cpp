/*
 * Clicks through the pages that list, search, delete and copy saved videos, then compares the rows
 * and the files on disk. Many tests write a file after Open: whether it shows up tells when a list
 * reads its folder again. The delete dialog is a window of its own without a parent, so Dialogs
 * finds it among the application's top-level windows, and AskToDelete opens it or brings it up
 * again. The save page gets its drives from home->volumes, which a test changes to plug sticks in
 * and out.
 */
#include <QTimer>
#include <QWindow>

#include "support/tools.h"
#include "support/window_fixture.h"

namespace quiravo {

// Both points are in the dialog's own coordinates and lie outside the strip where the two buttons
// overlap.
constexpr QPoint kYes(150, 95);
constexpr QPoint kNo(230, 95);

class SavedVideosTest : public WindowFixture {
  Q_OBJECT

 public:
  using WindowFixture::WindowFixture;

 private:
  FileList* WatchList() const { return Find<FileList>("lista_arquivos_preview"); }
  DirectoryList* Folders() const { return Find<DirectoryList>("Dir1"); }

  static QWidgetList Dialogs() {
    QWidgetList shown = QApplication::topLevelWidgets();
    shown.removeIf([](QWidget* window) {
      // A minimized window is not hidden in Qt's sense, so it still counts.
      return window->objectName() != "ExclusaoForm" || window->isHidden();
    });
    return shown;
  }

  // An empty name leaves the selection as it is, which may be none.
  QWidget* AskToDelete(const QString& name) const {
    if (!name.isEmpty()) {
      ClickRow(WatchList(), name);
    }
    Click("Image21");
    if (Dialogs().size() != 1 || !QTest::qWaitForWindowExposed(Dialogs().front(), kPatience)) {
      // QVERIFY returns without a value, which does not fit a function that gives back a widget,
      // so the program is stopped instead.
      qFatal("Expected exactly one dialog");
    }
    return Dialogs().front();
  }

  static QString ShownName(const QWidget* dialog) {
    return dialog->findChild<QLabel*>("nome_arquivo_flv")->text();
  }

  // Drops the list down and gives its rows. The choice is made with the keyboard.
  QStringList OpenDrives(const QString& letterToChoose) const {
    auto* drives = Find<DriveList>("Drive1");
    Click("Drive1");
    // The rows are read while the list is open, before the choice can change anything.
    const QStringList rows = Rows(drives->view());
    drives->view()->setCurrentIndex(
        drives->model()->index(drives->findText(letterToChoose, Qt::MatchStartsWith), 0));
    QTest::keyClick(drives->view(), Qt::Key_Return);
    return rows;
  }

 private slots:
  void TheSearchNarrowsTheListAtEveryKey() {
    for (const char* name : {"Cat [1].mp4", "cat1.avi", "dog.mp4"}) {
      home->Write(kConverted + name);
    }
    home->Write(kDownloads + "wildcat.wmv");
    home->Write(kDownloads + "horse.wmv");
    Open("Image6");
    home->Write(kConverted + "late cat.mov");
    Click("Image24");
    // Showing the folder that is already open does not read it again, so "late cat.mov" is still
    // absent. The first typed search brings it in.
    QCOMPARE(Rows(WatchList()).size(), 3);

    const std::pair<const char*, QStringList> cases[] = {
        {"[1]", {"Cat [1].mp4"}},
        {"t?.", {"cat1.avi"}},
        {"c*4", {"Cat [1].mp4"}},
        {"zebra", {}},
        {"", {"Cat [1].mp4", "cat1.avi", "dog.mp4", "late cat.mov"}},
        {"CAT", {"Cat [1].mp4", "cat1.avi", "late cat.mov"}},
    };
    for (const auto& [text, names] : cases) {
      Type("Text3", text);
      QCOMPARE(Rows(WatchList()), names);
    }
    ClickAt(Find("SSTab1"), {112, 28});  // the two folder buttons overlap here
    // The search text "CAT" still applies in the other folder, so horse.wmv is left out.
    QCOMPARE(Rows(WatchList()), {"wildcat.wmv"});
    QCOMPARE(TabOrderFrom("Text3"),
             QStringList({"lista_arquivos_preview", "playerinterno", "Text3"}));
  }

  void TheExplorerOpensTheListedFolder() {
    home->WriteRecorder("bin/xdg-open");
    Open("Image6");
    Click("Image25");
    Click("Image22");
    EVENTUALLY_EQUAL(home->Calls(), QList<QStringList>({{"xdg-open", home->Path(kDownloads)}}));
  }

  void YesDeletesTheFileThatTheDialogNames() {
    for (const char* name : {"first.wmv", "<b>second.wmv", "third.wmv"}) {
      home->Write(kDownloads + name);
    }
    Open("Image6");
    home->Write(kConverted + "late.mp4");
    Click("Image25");
    QWidget* dialog = AskToDelete("first.wmv");
    QVERIFY(!dialog->isModal() && !dialog->parentWidget());
    QCOMPARE(dialog->size(), QSize(362, 123));
    // A second request reuses the open dialog, puts the new name in it and does not beep again.
    QCOMPARE(AskToDelete("<b>second.wmv"), dialog);
    QCOMPARE(ShownName(dialog), "<b>second.wmv");
    QCOMPARE(beeps, 1);

    // Selecting another row now must not change what gets deleted: second.wmv goes and third.wmv
    // stays.
    ClickRow(WatchList(), "third.wmv");
    ClickAt(dialog, {192, 95});  // Yes and No overlap here
    QCOMPARE(Dialogs(), {});
    QCOMPARE(home->Entries(kDownloads), QStringList({"first.wmv", "third.wmv"}));
    // After Yes, the list is back in the folder of converted videos and has been read anew.
    QCOMPARE(Rows(WatchList()), {"late.mp4"});
  }

  void NothingElseDeletes() {
    home->Write(kConverted + "kept.mp4");
    Open("Image6");
    QWidget* dialog = AskToDelete("kept.mp4");
    QTest::keyClick(dialog->windowHandle(), Qt::Key_Return);
    QTest::keyClick(dialog->windowHandle(), Qt::Key_Escape);
    ClickAt(dialog, {150, 121});  // the pills picture's last row
    QVERIFY(dialog->isVisible());
    ClickAt(dialog, kNo);
    QCOMPARE(Dialogs(), {});
    QCOMPARE(WatchList()->FileName(), "kept.mp4");

    // Typing drops the selection, so the dialog opens with no name and its Yes deletes nothing. It
    // does read the list again, which is why "kept too.mp4" appears.
    Type("Text3", "k");
    home->Write(kConverted + "kept too.mp4");
    dialog = AskToDelete("");
    QCOMPARE(beeps, 2);
    QCOMPARE(ShownName(dialog), "");
    ClickAt(dialog, kYes);
    QCOMPARE(Rows(WatchList()), QStringList({"kept too.mp4", "kept.mp4"}));

    // The list still has its row after the folder is gone. With nothing left to show there, the
    // list falls back to the root of the drive.
    QDir(home->Path(kConverted)).removeRecursively();
    ClickAt(AskToDelete("kept.mp4"), kYes);
    QCOMPARE(WatchList()->Path(), "c:\\");
  }

  void TheBinBringsAMinimizedDialogBack() {
    Open("Image6");
    QWidget* dialog = AskToDelete("");
    RunTool("xdotool", {"windowminimize", "--sync", QString::number(dialog->winId())});
    EVENTUALLY(dialog->isMinimized() && !dialog->windowHandle()->isExposed());
    Click("Image21");
    EVENTUALLY(!dialog->isMinimized() && dialog->windowHandle()->isExposed());
  }

  void TheWarningBlinks() {
    Open("Image6");
    const QWidget* dialog = AskToDelete("");
    const auto* picture = dialog->findChild<QWidget*>("Image1");
    for (const bool shown : {true, false, true, false}) {
      EVENTUALLY_EQUAL(picture->isVisible(), shown);
      // Exactly one timer runs at a time: the first while the picture is shown, the second while
      // it is hidden.
      QCOMPARE(dialog->findChild<QTimer*>("Timer1")->isActive(), shown);
      QCOMPARE(dialog->findChild<QTimer*>("Timer2")->isActive(), !shown);
    }
  }

  void TheDialogOutlivesTheMainWindow() {
    home->Write(kConverted + "doomed.mp4");
    Open("Image6");
    QWidget* dialog = AskToDelete("doomed.mp4");
    form->close();
    // The pointer turns null once the window is destroyed, not just closed. The dialog must still
    // be able to delete after that.
    EVENTUALLY(!form);
    QVERIFY(dialog->isVisible());
    ClickAt(dialog, kYes);
    QCOMPARE(home->Entries(kConverted), {});
    EVENTUALLY(QApplication::topLevelWidgets().isEmpty());
  }

  void CopiesIntoTheOpenFolder() {
    home->Write(kConverted + "my film.mp4", "converted");
    home->Write(kDownloads + "raw.wmv", "downloaded");
    QDir(home->Path()).mkpath("Films/2008");
    Open("Image8");
    Click("Image28");  // no file is chosen
    // The rows are the path to the open folder followed by its subfolders. Opening Films therefore
    // drops its neighbour QuiravoVelmora and adds 2008.
    QCOMPARE(Rows(Folders()), QStringList({"C:\\", "Films", "QuiravoVelmora"}));
    DoubleClickRow(Folders(), "Films");
    QCOMPARE(Rows(Folders()), QStringList({"C:\\", "Films", "2008"}));
    ClickRow(Folders(), "2008");  // highlighted, but not opened
    ClickRow(Find<FileList>("arquivosalvar"), "my film.mp4");
    Click("Image28");
    // The copy went to Films, the open folder, not to the highlighted 2008.
    QCOMPARE(home->Read("Films/my film.mp4"), "converted");

    for (const char* folder : {"C:\\", "QuiravoVelmora", "Convertidos"}) {
      DoubleClickRow(Folders(), folder);
    }
    Click("Image28");  // onto itself
    // Copying a file onto itself must neither empty it nor add a numbered twin.
    QCOMPARE(home->Entries(kConverted), {"my film.mp4"});
    QCOMPARE(home->Read(kConverted + "my film.mp4"), "converted");

    DoubleClickRow(Folders(), "C:\\");
    ClickAt(Find("SSTab1"), {112, 28});  // the two folder buttons overlap here
    ClickRow(Find<FileList>("arquivosalvar"), "raw.wmv");
    Click("Image28");
    QCOMPARE(home->Read("raw.wmv"), "downloaded");
  }

  void SticksComeAndGo() {
    const auto stick = [this](const QString& label) {
      QDir().mkpath(home->Path("../" + label));
      return Volume{home->Path("../" + label).toStdString(), label};
    };
    home->Write(kConverted + "film.mp4");
    home->volumes = {stick("RED")};
    Open("Image8");
    ClickRow(Find<FileList>("arquivosalvar"), "film.mp4");
    // BLUE now comes first in the table, but RED keeps the letter D: it already had, and BLUE gets
    // the next one, E:.
    home->volumes = {stick("BLUE"), stick("RED")};
    QCOMPARE(OpenDrives("D:"), QStringList({"C:", "D: [RED]", "E: [BLUE]", "Z:"}));
    QCOMPARE(Folders()->Path(), "D:\\");

    home->volumes = {stick("BLUE")};
    Click("Image28");
    // RED's folder still exists on disk, as it would below an empty mount point, so a copy could
    // land there unnoticed. It is refused through D: and also through its path on Z:.
    QCOMPARE(home->Entries("../RED"), {});
    QVERIFY(!home->drives.HostFolder("Z:" + home->Path("../RED").replace('/', '\\')));
    OpenDrives("E:");
    Click("Image28");
    QCOMPARE(home->Entries("../BLUE"), {"film.mp4"});
    // D: stays free, and BLUE does not move up to it.
    QCOMPARE(OpenDrives("C:"), QStringList({"C:", "E: [BLUE]", "Z:"}));

    // Pulled out after the list was read: the folders stay where they were.
    home->volumes = {};
    // The key moves the choice in the closed box without reading the drives again, so the vanished
    // E: can still be chosen.
    QTest::keyClick(Find("Drive1"), Qt::Key_Down);
    QCOMPARE(Find<DriveList>("Drive1")->Drive(), "E:");
    QCOMPARE(Folders()->Path(), "C:\\");
  }

  void TheListsStartInTheWorkingFolder() {
    const auto within = [this](const char* path) { return home->Path(path).toStdString(); };
    const auto mounted = [&] { return std::vector<Volume>{{within("stick"), "STICK"}}; };
    QDir(home->Path()).mkpath("stick/films");
    const std::pair<std::string, QString> cases[] = {
        {within("QuiravoVelmora"), "C:\\QuiravoVelmora"},
        {within("stick/films"), "D:\\films"},
        {"/usr/bin", "Z:\\usr\\bin"}};
    for (const auto& [workingFolder, path] : cases) {
      // The drives are declared before the page that uses them, so they are destroyed after it.
      Drives drives(within(""), workingFolder, mounted);
      const SavePage page(nullptr, drives);
      QCOMPARE(page.findChild<DriveList*>()->Drive(), path.left(2));
      QCOMPARE(static_cast<DirectoryList*>(page.findChild<QWidget*>("Dir1"))->Path(), path);
    }
  }
};

}  // namespace quiravo

QUIRAVO_TEST_MAIN(SavedVideosTest)
#include "saved_videos_test.moc"
