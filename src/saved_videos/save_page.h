#pragma once

#include "platform/controls/directory_list.h"
#include "platform/controls/drive_list.h"
#include "platform/controls/file_list.h"

namespace quiravo {

// Copies a converted or downloaded video into a folder of the user's choice.
class SavePage : public QWidget {
 public:
  SavePage(QWidget* parent, Drives& drives);

  FileList* List() const { return arquivosalvar; }

 private:
  void CopyChosenFile();

  Drives& drives_;
  FileList* arquivosalvar;
  DriveList* Drive1;
  DirectoryList* Dir1;
};

}  // namespace quiravo
