#include "platform/controls/file_list.h"

#include <QStringListModel>

#include "platform/controls/look.h"
#include "platform/listing.h"
#include "platform/names.h"

namespace quiravo {

// Shows each name in its readable form; the edit role holds the exact one.
class FileList::Names : public QStringListModel {
 public:
  using QStringListModel::QStringListModel;

  QVariant data(const QModelIndex& index, int role) const override {
    const QVariant value = QStringListModel::data(index, role);
    return role == Qt::DisplayRole ? ReadableName(value.toString()) : value;
  }
};

FileList::FileList(QWidget* parent, const Placement& placement, const QFont& font, Drives& drives)
    : QListView(parent), drives_(drives), names_(new Names(this)) {
  Place(this, placement);
  ApplyFieldLook(this, {font}, Border::kFlat);
  setModel(names_);
  setUniformItemSizes(true);
  setEditTriggers(NoEditTriggers);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // Names tend to differ at their ends: "video.mp4", "video-2.mp4".
  setTextElideMode(Qt::ElideMiddle);
  connect(this, &QListView::doubleClicked, this, &FileList::DblClick);
}

Outcome FileList::SetPath(const QString& path) {
  const auto folder = drives_.HostFolder(path);
  if (!folder || (*folder != hostFolder_ && Read(*folder) == Outcome::kFailed)) {
    return Outcome::kFailed;
  }
  hostFolder_ = *folder;
  path_ = DrivePath::Parse(path)->Text();
  return Outcome::kDone;
}

Outcome FileList::SetPattern(const QString& pattern) {
  // Kept even if the read fails, so that the next folder is listed as the search box says.
  pattern_ = pattern;
  return Read(hostFolder_);
}

QString FileList::FileName() const {
  return selectedIndexes().value(0).data(Qt::EditRole).toString();
}

Outcome FileList::Read(const std::filesystem::path& folder) {
  const auto names = ListFolder(folder, EntryKind::kFile, pattern_);
  if (!names) {
    return Outcome::kFailed;
  }
  names_->setStringList(*names);
  return Outcome::kDone;
}

}  // namespace quiravo
