#pragma once

#include <QListView>

#include "platform/controls/placement.h"
#include "platform/drives.h"
#include "platform/outcome.h"

namespace quiravo {

// The files of one folder as they were at the last read; it does not follow the folder. Every
// read leaves no file chosen, and a failed one leaves the folder and the names as they were.
class FileList : public QListView {
  Q_OBJECT

 public:
  FileList(QWidget* parent, const Placement& placement, const QFont& font, Drives& drives);

  // Empty until a folder has been set.
  QString Path() const { return path_; }
  // Reads the folder, unless it is the one already listed.
  Outcome SetPath(const QString& path);
  // Always reads the folder again.
  Outcome SetPattern(const QString& pattern);
  // Empty when no file is chosen.
  QString FileName() const;

 signals:
  void DblClick();

 private:
  class Names;

  Outcome Read(const std::filesystem::path& folder);

  Drives& drives_;
  Names* names_;
  QString path_;
  std::filesystem::path hostFolder_;
  QString pattern_ = "*";
};

}  // namespace quiravo
