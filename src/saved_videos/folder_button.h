#pragma once

#include "platform/controls/file_list.h"
#include "platform/controls/picture.h"

namespace quiravo {

// A button that switches a list to a folder. If the folder is missing, the list stays as it is.
inline void AddFolderButton(QWidget* page, const Placement& placement, FileList* list,
                            const QString& folder) {
  QObject::connect(new PictureButton(page, placement), &PictureButton::Click, list,
                   [list, folder] { SkipFailure(list->SetPath(folder)); });
}

}  // namespace quiravo
