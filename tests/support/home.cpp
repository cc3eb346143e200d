/*
 * Gives a test a throwaway home folder and points HOME and PATH at it, so that programs started
 * meanwhile meet its files and scripts first. Relative paths are resolved by Path. Recorder
 * scripts leave one file per call in a folder beside the home, and Calls reads them back.
 */
#include "support/home.h"

#include <QDir>
#include <QStandardPaths>

#include "support/tools.h"

namespace quiravo {

Home::Home() : drives(Path().toStdString(), Path().toStdString(), [this] { return volumes; }) {
  for (const QString& folder : {kSystem, kDownloads, kConverted}) {
    QDir().mkpath(Path(folder));
  }
  qputenv("HOME", Path().toUtf8());
  qputenv("PATH", Path("bin").toUtf8() + ':' + outerPath_);
}

Home::~Home() {
  qputenv("HOME", outerHome_);
  qputenv("PATH", outerPath_);
}

// Cleaning the path resolves "..", so "../calls" lies next to the home, within the same temporary
// folder.
QString Home::Path(const QString& path) const {
  return QDir::cleanPath(QDir(scratch_.path()).canonicalPath() + "/zoë's 100% $HOME/" + path);
}

void Home::Write(const QString& path, const QByteArray& content) const {
  QDir().mkpath(QFileInfo(Path(path)).path());
  QFile file(Path(path));
  if (!file.open(QFile::WriteOnly) || file.write(content) != content.size()) {
    qFatal("Cannot write %s", qPrintable(path));
  }
}

QByteArray Home::Read(const QString& path) const {
  QFile file(Path(path));
  return file.open(QFile::ReadOnly) ? file.readAll() : QByteArray();
}

QStringList Home::Entries(const QString& folder) const {
  return QDir(Path(folder))
      .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

void Home::Install() const {
  RunTool(CMAKE_PROGRAM, {"--install", BUILD_FOLDER, "--prefix", Path("QuiravoVelmora")});
}

void Home::WriteScript(const QString& path, const QString& body) const {
  Write(path, "#!/bin/bash\n" + body.toUtf8() + '\n');
  QFile::setPermissions(Path(path), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

void Home::WriteRecorder(const QString& path) const {
  QDir().mkpath(Path("../calls"));
  // The record is written elsewhere and then moved, so Calls never meets half of one. The time
  // that leads its name makes the order of names the order of calls.
  WriteScript(path, R"(cd "$HOME/.." && printf '%s\0' "${0##*/}" "$@" >$$ &&
                       mv $$ "calls/$EPOCHREALTIME-$$")");
}

QList<QStringList> Home::Calls() const {
  QList<QStringList> calls;
  for (const QString& record : Entries("../calls")) {
    QStringList& words = calls.emplace_back();
    // Each word ends in a NUL. Dropping the last one keeps two words from being read as three,
    // while empty arguments survive.
    for (const QByteArray& word : Read("../calls/" + record).chopped(1).split('\0')) {
      words.append(word);
    }
  }
  return calls;
}

void Home::PointFetcherAt(const QString& address) const {
  // The search uses the outer PATH, because the wrapper in "bin", once written, would otherwise
  // find and run itself.
  const QString real =
      QStandardPaths::findExecutable("yt-dlp", QString(outerPath_).split(':', Qt::SkipEmptyParts));
  WriteScript(
      "bin/yt-dlp",
      QString(R"(exec '%1' --proxy '' "${@/#https:\/\/www.youtube.com/%2}")").arg(real, address));
}

}  // namespace quiravo
