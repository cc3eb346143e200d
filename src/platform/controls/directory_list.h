#pragma once

#include <QListWidget>

#include "platform/controls/placement.h"
#include "platform/drives.h"
#include "platform/outcome.h"

namespace quiravo {

// The way down to the open folder, and then its sub-folders. A double click opens one. It starts
// in the working folder.
class DirectoryList : public QListWidget {
 public:
  DirectoryList(QWidget* parent, const Placement& placement, const QFont& font, Drives& drives);

  // The open folder, which need not be the highlighted one.
  QString Path() const { return path_; }
  // A bare drive such as "D:" means that drive's current folder: the working folder if it lies
  // there, otherwise the root. A failure leaves the list where it was.
  Outcome SetPath(const QString& path);

 private:
  void ShowFolder(const DrivePath& folder, const QStringList& subFolders);
  void AddRow(const DrivePath& folder, const QIcon& icon);

  Drives& drives_;
  QString path_;
};

}  // namespace quiravo
