#pragma once

#include "platform/application.h"
#include "platform/controls/label.h"
#include "platform/controls/window.h"
#include "platform/drives.h"

namespace quiravo {

// The delete dialog. It needs nothing of the main window, which may close before it does.
class ExclusaoForm : public Window {
  Q_OBJECT

 public:
  // Beeps, and starts the warning picture blinking.
  ExclusaoForm(Drives& drives, const Beep& beep);

  void SetFile(const QString& fullPath, const QString& shownName);

 signals:
  // After Yes, whether or not the file could be deleted.
  void DeletionTried();

 private:
  void StartBlinking(QWidget* picture);
  void DeleteAndClose();

  Drives& drives_;
  // Lies below the window's bottom edge, where nobody sees it.
  Label* nome_arquivo_completo;
  Label* nome_arquivo_flv;
};

}  // namespace quiravo
