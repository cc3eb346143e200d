#pragma once

#include <QPointer>

#include "platform/application.h"
#include "platform/controls/fields.h"
#include "platform/controls/file_list.h"
#include "platform/controls/tabbed_pages.h"
#include "platform/player/media_player.h"
#include "saved_videos/exclusao_form.h"

namespace quiravo {

// Finds a saved video, plays it, opens its folder, or hands it to the delete dialog.
class WatchPage : public OrderedPage {
 public:
  WatchPage(QWidget* parent, Drives& drives, Beep beep);

  FileList* List() const { return lista_arquivos_preview; }

 private:
  QString ChosenFilePath() const;
  void Filter();
  void OpenFolder();
  void ConfirmDeletion();
  void ReadConvertedFolderAfresh();

  Drives& drives_;
  Beep beep_;
  TextBox* Text3;
  FileList* lista_arquivos_preview;
  MediaPlayer* playerinterno;
  // Not owned: the dialog may outlive the main window.
  QPointer<ExclusaoForm> deleteDialog_;
};

}  // namespace quiravo
