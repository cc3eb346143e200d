#pragma once

#include <QTemporaryDir>

#include "platform/drives.h"

namespace quiravo {

inline const QString kSystem = "QuiravoVelmora/System/";
inline const QString kDownloads = "QuiravoVelmora/em-flv/";
inline const QString kConverted = "QuiravoVelmora/Convertidos/";

// A temporary home folder with an awkward name and the three install folders. For as long as it
// lives it is HOME, and its "bin" leads PATH. Relative paths below are within it.
class Home {
 public:
  Home();
  ~Home();

  QString Path(const QString& path = {}) const;
  void Write(const QString& path, const QByteArray& content = "x") const;
  QByteArray Read(const QString& path) const;
  // Files and folders, hidden ones too.
  QStringList Entries(const QString& folder) const;

  // Installs this build, as a user would.
  void Install() const;
  void WriteScript(const QString& path, const QString& body) const;
  // A program that only records how it was called.
  void WriteRecorder(const QString& path) const;
  // Each call of a recorder: its file name and then its arguments.
  QList<QStringList> Calls() const;
  // Puts a wrapper on PATH that sends the real yt-dlp to this server for the video site's pages.
  void PointFetcherAt(const QString& address) const;

  // What the drives find mounted.
  std::vector<Volume> volumes;

 private:
  QTemporaryDir scratch_;
  QByteArray outerHome_ = qgetenv("HOME");
  QByteArray outerPath_ = qgetenv("PATH");

 public:
  Drives drives;
};

}  // namespace quiravo
