#pragma once

#include <QComboBox>

#include "platform/controls/placement.h"
#include "platform/drives.h"

namespace quiravo {

// The machine's drives, read afresh whenever the list drops down. It starts on the drive of the
// working folder.
class DriveList : public QComboBox {
  Q_OBJECT

 public:
  DriveList(QWidget* parent, const Placement& placement, const QFont& font, Drives& drives);

  // The letter and a colon.
  QString Drive() const;

  void showPopup() override;

 signals:
  // The user has chosen another drive.
  void Change();

 private:
  void Read(QChar chosen);

  Drives& drives_;
};

}  // namespace quiravo
