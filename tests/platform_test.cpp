/*
 * Exercises the platform functions on real files: matching patterns, mapping drive paths, listing
 * folders, starting programs, copying and deleting. Before each test, init builds a fresh Home;
 * the test fills it, passes Windows-style paths in, and checks the outcome and what is left on
 * disk. Recorders take the place of started programs, and home->Calls() tells how they were
 * called. The wrapped openat reads badNameError, which is shared by the whole program, so a test
 * that sets it must put it back.
 */
#include <sys/resource.h>
#include <sys/wait.h>

#include <QScopedValueRollback>
#include <csignal>
#include <cstring>
#include <fstream>

#include "platform/controls/file_list.h"
#include "platform/file_operations.h"
#include "platform/names.h"
#include "platform/process_start.h"
#include "support/window_fixture.h"

// The linker sends the platform's calls of openat here. While this error is not 0, every folder
// refuses names with it, as a USB stick does.
static int badNameError = 0;
// The linker's wrap option sends openat to __wrap_openat and lets __real_openat reach the
// original. The mode means something only when flags may create a file; openat ignores it
// otherwise, so it is passed on regardless.
extern "C" int __real_openat(int folder, const char* name, int flags, ...);
extern "C" int __wrap_openat(int folder, const char* name, int flags, mode_t mode) {
  // The refusal comes before the real call, so nothing is created. With EINVAL set, "a?b" fails
  // and "a_b" goes through.
  if (badNameError != 0 && std::strpbrk(name, "\"*:<>?\\|\t")) {
    errno = badNameError;
    return -1;
  }
  return __real_openat(folder, name, flags, mode);
}

namespace quiravo {

namespace fs = std::filesystem;

class PlatformTest : public QObject {
  Q_OBJECT

  QString Within(const std::optional<fs::path>& path) const {
    // Putting "~" for the home's path keeps the expected values the same wherever the home lies.
    return path ? QString::fromStdString(*path).replace(home->Path(), "~") : "refused";
  }

  std::unique_ptr<Home> home;

 private slots:
  void init() {
    // Assignment alone would build the new Home while the old one still exists. The reset runs the
    // old destructor first.
    home.reset();
    home = std::make_unique<Home>();
  }

  void MatchesPatterns() {
    const struct {
      const char* pattern;
      const char* name;
      bool matches;
    } cases[] = {
        {"**", ".mp4", true},    {"*ÉTÉ*", "un été.avi", true}, {"*ab*", "a.b", false},
        {"*aab", "aaab", true},  {"a*c", "abcd", false},        {"a?c", "a🎬c", true},
        {"a?c", "ac", false},    {"*[1]*", "a[1].mp4", true},   {"*[12]*", "a1.mp4", false},
        {"*a.b*", "axb", false}, {"* *", "ab", false},          {"*x*y*", "yx", false},
    };
    for (const auto& [pattern, name, matches] : cases) {
      QVERIFY2(MatchesPattern(QString(name), QString(pattern)) == matches, pattern);
    }
  }

  void MapsDrivePaths() {
    home->Write("twins/dir/twin.mp4");
    home->Write("twins/DIR/other");
    home->Write("quiravovelmora/decoy");
    home->WriteRecorder(kSystem + "ffmpeg");
    Drives& drives = home->drives;

    // The decoy's folder has exactly the spelling asked for but holds no "system", so the search
    // must go on to the other spelling. In twins, where both spellings fit, the exact one wins.
    QCOMPARE(Within(drives.HostProgram(R"(c:\quiravovelmora\system\FFMPEG)")),
             "~/QuiravoVelmora/System/ffmpeg");
    QCOMPARE(Within(drives.HostFolder(R"(C:\TWINS\dir)")), "~/twins/dir");
    QCOMPARE(Within(drives.HostFolder(R"(C:\TWINS\DIR\)")), "~/twins/DIR");
    // Folders are matched to what exists, but the last name stays as written: the result is
    // TWIN.mp4 although the disk has twin.mp4. A file about to be created can thus be named too.
    QCOMPARE(Within(drives.HostFile(R"(C:\Twins\dir\TWIN.mp4)")), "~/twins/dir/TWIN.mp4");
    QCOMPARE(Within(drives.HostFile(R"(c:\\new.mp4)")), "~/new.mp4");
    QCOMPARE(Within(drives.HostFolder(R"(Z:\usr)")), "/usr");
    // Refused are a path without a drive, a drive without a backslash, an unknown letter, a step
    // upwards and a forward slash.
    for (const char* path : {"", "\\", "C:", "/etc", R"(Q:\a)", R"(C:\..\a)", R"(C:\twins/dir)"}) {
      QVERIFY2(!drives.HostFolder(path) && !drives.HostFile(path), path);
    }
  }

  void OffersOnlyVolumesWorthSavingTo() {
    // "\040" is the table's escape for a space. The stick's "errors=remount-ro" contains the
    // letters "ro" but the stick is mounted rw, so options must be compared whole.
    home->Write("mounts", R"(/dev/sda2 / ext4 rw,errors=remount-ro 0 0
tmpfs /run/user/1000 tmpfs rw 0 0
/dev/sda1 /boot/efi vfat rw 0 0
/dev/sda3 /home ext4 rw 0 0
/dev/sr0 /media/zoe/DISC iso9660 ro 0 0
systemd-1 /mnt/later autofs rw 0 0
/dev/none1 /media/zoe/MY\040STICK vfat rw,errors=remount-ro 0 0
/dev/none2 /data ext4 rw 0 0
//nas/films /mnt/films cifs rw 0 0
)");
    QStringList found;
    for (const Volume& volume : VolumesInTable(home->Path("mounts").toStdString())) {
      // Without the parentheses, '=' would be added to the char pointer as a number.
      found.append(volume.root.c_str() + ('=' + volume.label));
    }
    QCOMPARE(found,
             QStringList({"/media/zoe/MY STICK=MY STICK", "/data=data", "/mnt/films=films"}));
  }

  void FileListReadsOnlyWhenTold() {
    for (const char* name : {"b.mp4", "C.avi", "a.mp4", ".mp4", "folder/inside"}) {
      home->Write(QString("v/") + name);
    }
    QFile::link("folder", home->Path("v/link to folder"));
    QWidget window;
    FileList list(&window, {"list", kWholePage}, {}, home->drives);
    QCOMPARE(list.SetPath(R"(C:\v\)"), Outcome::kDone);
    QCOMPARE(list.Path(), R"(C:\v)");
    const QStringList first{".mp4", "a.mp4", "b.mp4", "C.avi"};
    QCOMPARE(Rows(&list), first);

    home->Write("v/late.mp4");
    list.setCurrentIndex(list.model()->index(1, 0));
    // The same folder in other letter case changes the path's spelling but reads nothing: late.mp4
    // stays out and the selected a.mp4 stays selected. The failed call after it leaves the path
    // alone.
    QCOMPARE(list.SetPath(R"(c:\V)"), Outcome::kDone);
    QCOMPARE(list.SetPath(R"(C:\missing)"), Outcome::kFailed);
    QCOMPARE(list.Path(), R"(c:\V)");
    QCOMPARE(Rows(&list), first);
    QCOMPARE(list.FileName(), "a.mp4");

    // A new pattern does read the folder again, so late.mp4 turns up, and the selection is
    // dropped.
    QCOMPARE(list.SetPattern("*A*"), Outcome::kDone);
    QCOMPARE(Rows(&list), QStringList({"a.mp4", "C.avi", "late.mp4"}));
    QCOMPARE(list.FileName(), "");
    QCOMPARE(list.SetPath("c:\\"), Outcome::kDone);
    QCOMPARE(list.Path(), "c:\\");
  }

  void AnOddNameLeadsOnlyToItsOwnFile_data() {
    QTest::addColumn<QByteArray>("name");
    // The lookalike is the file that a careless reading of the name would reach, such as "a" in
    // the folder "sub" for a file really called "sub\a".
    QTest::addColumn<QString>("lookalike");
    QTest::newRow("backslash") << QByteArray("sub\\a") << "sub/a";
    QTest::newRow("not UTF-8") << QByteArray("é\xFF🎬\xE2\x82") << "é\uFFFD🎬\uFFFD\uFFFD";
    QTest::newRow("encoded stand-in") << QByteArray("a\xED\xB1\x9C") << "a\\";
    QTest::newRow("byte order mark") << QByteArray("\xEF\xBB\xBFx") << "x";
  }

  void AnOddNameLeadsOnlyToItsOwnFile() {
    QFETCH(QByteArray, name);
    QFETCH(QString, lookalike);
    const fs::path file = fs::path(home->Path(kConverted).toStdString()) / name.toStdString();
    std::ofstream(file) << "odd";
    // The folder is listed before the lookalike is written, so the odd file is the first and only
    // entry.
    const QString listed = ListFolder(file.parent_path(), EntryKind::kFile).value().value(0);
    home->Write(kConverted + lookalike, "other");

    QCOMPARE(DeleteFile(home->drives, R"(C:\QuiravoVelmora\Convertidos\)" + listed),
             Outcome::kDone);
    QVERIFY(!fs::exists(file));
    QCOMPARE(home->Read(kConverted + lookalike), "other");
  }

  // Must open the display's first console. Openbox keeps a stale entry for a window that closes
  // while it is being taken on, and then ignores the next console, which gets the same number.
  void TheConsoleIsAMinimizedTerminal() {
    // The loop waits until the window has a state. The result is renamed into place when complete,
    // and only if input and output are terminals, so the test cannot read half of it.
    home->WriteScript("child",
                      R"(until xprop -id "$WINDOWID" WM_STATE | grep state:; do :; done >~/t
                                  [[ -t 0 && -t 1 ]] && mv ~/t ~/state)");
    QCOMPARE(StartCommandLine(home->drives, R"(C:\child a)", WindowStyle::kMinimizedWithFocus),
             Outcome::kDone);
    EVENTUALLY_EQUAL(home->Read("state").trimmed(), "window state: Iconic");
  }

  void HostileArgumentsArriveWholeThroughTheConsole() {
    home->WriteRecorder("child");
    const QStringList arguments{"",      "two words",     "\"a' $(touch b) `c` ;&|<>^%PATH%*",
                                "-help", "-display",      "line\nbreak ção",
                                "",      R"(C:\as\it\is)"};
    QCOMPARE(
        StartProcess(home->drives, {R"(C:\child)", arguments}, WindowStyle::kMinimizedWithFocus),
        Outcome::kDone);
    EVENTUALLY_EQUAL(home->Calls(), QList<QStringList>{QStringList("child") + arguments});
    // With WNOHANG, -1 means that the test has no child at all, neither running nor waiting to be
    // reaped; 0 would mean one still runs.
    QCOMPARE(waitpid(-1, nullptr, WNOHANG), -1);
  }

  void AStartWithoutAProgramFailsAndOpensNoConsole() {
    // Any console opened by mistake would show up in Calls(), which must later hold nothing but
    // "bare".
    home->WriteRecorder("bin/xterm");
    home->WriteRecorder("bin/bare");
    home->Write("plain");
    for (const char* line :
         {"", "bare", "/bin/true", R"(C:\missing a)", R"(C:\plain)", R"(C:\bin)"}) {
      QVERIFY2(StartCommandLine(home->drives, line, WindowStyle::kMinimizedWithFocus) ==
                   Outcome::kFailed,
               line);
    }
    QCOMPARE(StartCommandLine(home->drives, R"(C:\bin\bare)", WindowStyle::kNormalWithFocus),
             Outcome::kDone);
    EVENTUALLY_EQUAL(home->Calls(), QList<QStringList>{{"bare"}});

    // The program still exists, but no xterm can be found to show it in.
    qputenv("PATH", "/nowhere");
    QCOMPARE(StartCommandLine(home->drives, R"(C:\bin\bare)", WindowStyle::kMinimizedWithFocus),
             Outcome::kFailed);
  }

  void ACopyNeverReplacesAndNeverRepeats() {
    // The two films differ only in their last byte, so a comparison that stops early would take
    // them for the same.
    const QByteArray common(3'000'000, 'v');
    home->Write("to/a.b.mp4", common + '1');
    // A dangling link counts as a taken name, so the copy becomes a.b-3.mp4. The second click
    // finds equal content there and adds nothing.
    QFile::link("nowhere", home->Path("to/a.b-2.mp4"));
    home->Write("from/a.b.mp4", common + '2');
    for (int click = 0; click < 2; ++click) {
      QCOMPARE(CopyFile(home->drives, R"(C:\from\a.b.mp4)", R"(C:\to\a.b.mp4)"), Outcome::kDone);
    }
    QCOMPARE(home->Entries("to"), QStringList({"a.b-2.mp4", "a.b-3.mp4", "a.b.mp4"}));
    QVERIFY(home->Read("to/a.b.mp4") == common + '1');
    QVERIFY(home->Read("to/a.b-3.mp4") == common + '2');
  }

  void ACopyChangesOnlyANameThatTheVolumeRefuses_data() {
    QTest::addColumn<int>("error");
    QTest::addColumn<QStringList>("names");
    const QStringList changed{"Who_ ________ é-2.mp4", "Who_ ________ é.mp4"};
    QTest::newRow("takes it") << 0 << QStringList{"Who? \"*:<>\\|\t é.mp4", changed[1]};
    QTest::newRow("kernel driver") << EINVAL << changed;
    QTest::newRow("FUSE driver") << ENOENT << changed;
  }

  void ACopyChangesOnlyANameThatTheVolumeRefuses() {
    QFETCH(int, error);
    // The eight refused characters in the middle become eight underscores. That name is already
    // taken by "older", hence the "-2".
    const QString name = NameFromHost("Who? \"*:<>\\|\t é.mp4");
    home->Write("film", "new");
    home->Write("to/Who_ ________ é.mp4", "older");
    // QCOMPARE returns from the test when it fails; the rollback restores the value even then.
    const QScopedValueRollback refusing(badNameError, error);
    for (int click = 0; click < 2; ++click) {
      QCOMPARE(CopyFile(home->drives, R"(C:\film)", R"(C:\to\)" + name), Outcome::kDone);
    }
    QTEST(home->Entries("to"), "names");
    QCOMPARE(home->Read("to/" + home->Entries("to").front()), "new");
  }

  void AFailedCopyLeavesNothing() {
    home->Write("big.mp4", QByteArray(3'000'000, 'v'));
    const QString target = R"(C:\QuiravoVelmora\em-flv\big.mp4)";
    // BIG.mp4 does not exist, as file names keep their letter case, and the second source is a
    // folder.
    for (const char* source : {R"(C:\BIG.mp4)", R"(C:\QuiravoVelmora\)"}) {
      QVERIFY2(CopyFile(home->drives, source, target) == Outcome::kFailed, source);
    }

    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    const rlimit tight{1'500'000, usual.rlim_max};
    // Going over the size limit raises SIGXFSZ, which would end the process. Ignored, it lets the
    // write fail with an error after 1,500,000 of the 3,000,000 bytes.
    signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &tight);
    // The outcome is kept until the limit is lifted, since a failing QCOMPARE would return with it
    // still in force.
    const Outcome midway = CopyFile(home->drives, R"(C:\big.mp4)", target);
    setrlimit(RLIMIT_FSIZE, &usual);
    QCOMPARE(midway, Outcome::kFailed);
    QCOMPARE(home->Entries(kDownloads), {});
  }

  void DeletionRemovesOnlyTheOneFile() {
    for (const char* name : {"v/twin.mp4", "v/TWIN.mp4", "v/locked"}) {
      home->Write(name);
    }
    QDir(home->Path("v")).mkdir("folder");
    // Unix lets a read-only file be removed if its folder is writable, so the refusal has to come
    // from DeleteFile itself.
    QFile::setPermissions(home->Path("v/locked"), QFile::ReadOwner);
    QFile::link("locked", home->Path("v/link"));
    for (const QString name : {"Twin.mp4", "locked", "folder", "folder\\", ""}) {
      QVERIFY2(DeleteFile(home->drives, R"(C:\v\)" + name) == Outcome::kFailed, qPrintable(name));
    }
    QCOMPARE(DeleteFile(home->drives, R"(C:\v\TWIN.mp4)"), Outcome::kDone);
    // The link goes, and the locked file it points to stays.
    QCOMPARE(DeleteFile(home->drives, R"(C:\v\link)"), Outcome::kDone);
    QCOMPARE(home->Entries("v"), QStringList({"folder", "locked", "twin.mp4"}));
  }
};

}  // namespace quiravo

QUIRAVO_TEST_MAIN(PlatformTest)
#include "platform_test.moc"
