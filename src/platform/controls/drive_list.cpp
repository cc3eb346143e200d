/*
 * Fills a combo box with the drives that are ready, and raises Change when another one becomes
 * current. Read rebuilds the items at the start and before each drop-down, keeping the chosen
 * letter selected.
 */
#include "platform/controls/drive_list.h"

#include "platform/controls/artwork.h"
#include "platform/controls/look.h"

namespace quiravo {

DriveList::DriveList(QWidget* parent, const Placement& placement, const QFont& font, Drives& drives)
    : QComboBox(parent), drives_(drives) {
  Place(this, placement);
  ApplyFieldLook(this, {font}, Border::kFlat);
  setIconSize({16, 16});
  Read(drives_.WorkingFolder().letter);
  connect(this, &QComboBox::currentIndexChanged, this, &DriveList::Change);
}

QString DriveList::Drive() const {
  // Items begin with the letter and a colon, so "D: [DATA]" gives "D:".
  return currentText().left(2);
}

void DriveList::showPopup() {
  Read(Drive().front());
  QComboBox::showPopup();
}

void DriveList::Read(QChar chosen) {
  // Clearing and refilling moves the current index, which would raise Change although the user has
  // chosen nothing.
  const QSignalBlocker noChange(this);
  const QIcon icon(ArtworkFile("drive"));
  clear();
  for (const auto& drive : drives_.List()) {
    // A removed volume stays for as long as it is the chosen one.
    if (drive.ready || drive.letter == chosen) {
      const QString label = drive.label.isEmpty() ? QString() : " [" + drive.label + ']';
      addItem(icon, drive.letter + QString(':') + label);
    }
    if (drive.letter == chosen) {
      // The chosen drive passes the test above even when not ready, so the last item is its own.
      setCurrentIndex(count() - 1);
    }
  }
}

}  // namespace quiravo
