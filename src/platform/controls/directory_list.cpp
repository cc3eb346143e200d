/*
 * Lists the folders from the root down to the open one, followed by its sub-folders. Each row
 * carries its full path and its depth as item data: the delegate indents by the depth, and a
 * double click hands the path back to SetPath. SetPath resolves and reads the folder first and
 * lets ShowFolder rebuild the rows only when both have worked.
 */
#include "platform/controls/directory_list.h"

#include <QStyledItemDelegate>

#include "platform/controls/artwork.h"
#include "platform/controls/look.h"
#include "platform/listing.h"
#include "platform/names.h"

namespace quiravo {
namespace {

constexpr int kPathRole = Qt::UserRole;
constexpr int kDepthRole = Qt::UserRole + 1;

class IndentingDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override {
    // Pixels for each level. In a row 150 wide, depth 3 starts at 24, while depth 10 would start
    // at 80 and is held at 75.
    constexpr int kStep = 8;
    QStyleOptionViewItem indented = option;
    // However deep the folder lies, half the row stays for its name.
    indented.rect.setLeft(
        std::min(kStep * index.data(kDepthRole).toInt(), option.rect.width() / 2));
    QStyledItemDelegate::paint(painter, indented, index);
  }
};

}  // namespace

DirectoryList::DirectoryList(QWidget* parent, const Placement& placement, const QFont& font,
                             Drives& drives)
    : QListWidget(parent), drives_(drives) {
  Place(this, placement);
  ApplyFieldLook(this, {font}, Border::kFlat);
  setItemDelegate(new IndentingDelegate(this));
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setUniformItemSizes(true);
  setIconSize({16, 16});
  connect(this, &QListWidget::doubleClicked, this,
          [this](const QModelIndex& row) { SkipFailure(SetPath(row.data(kPathRole).toString())); });

  const DrivePath start = drives_.WorkingFolder();
  if (SetPath(start.Text()) == Outcome::kFailed) {
    // The way down still offers a way out of a working folder that cannot be read.
    ShowFolder(start, {});
  }
}

Outcome DirectoryList::SetPath(const QString& path) {
  QString full = path;
  if (path.size() == 2) {
    const DrivePath working = drives_.WorkingFolder();
    // Only the given letter is raised to upper case, so the match relies on the working folder's
    // letter being a capital.
    full = path.front().toUpper() == working.letter ? working.Text() : path + '\\';
  }
  const auto folder = drives_.HostFolder(full);
  // An unresolved path and an unreadable folder both end as nullopt. An empty list is no failure:
  // the folder is shown without sub-folders.
  const auto subFolders = folder ? ListFolder(*folder, EntryKind::kFolder) : std::nullopt;
  if (!subFolders) {
    return Outcome::kFailed;
  }
  // This relies on Parse accepting whatever path HostFolder has accepted.
  ShowFolder(*DrivePath::Parse(full), *subFolders);
  return Outcome::kDone;
}

void DirectoryList::ShowFolder(const DrivePath& folder, const QStringList& subFolders) {
  const QIcon open(ArtworkFile("folder_open"));
  const QIcon closed(ArtworkFile("folder"));
  path_ = folder.Text();
  clear();
  // Depth 0 is the root, hence the <=. With the names a and b on drive C there are three rows, and
  // b is row 2, the number of names, which is the row made current below.
  for (qsizetype depth = 0; depth <= folder.names.size(); ++depth) {
    AddRow({folder.letter, folder.names.first(depth)}, open);
  }
  for (const QString& name : subFolders) {
    AddRow({folder.letter, folder.names + QStringList{name}}, closed);
  }
  setCurrentRow(static_cast<int>(folder.names.size()));
  scrollToItem(currentItem(), PositionAtCenter);
}

void DirectoryList::AddRow(const DrivePath& folder, const QIcon& icon) {
  // The text is for display only and may differ from the real name, so the exact path travels in
  // kPathRole.
  auto* row = new QListWidgetItem(
      icon, folder.names.isEmpty() ? folder.Text() : ReadableName(folder.names.back()));
  row->setData(kPathRole, folder.Text());
  row->setData(kDepthRole, folder.names.size());
  addItem(row);
}

}  // namespace quiravo
