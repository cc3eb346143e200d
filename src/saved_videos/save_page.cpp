/*
 * Lets the user pick a video on one side and a target folder on the other, then copies it under
 * the same name. Two buttons switch the video list between the downloaded and the converted
 * folder. A change of drive moves the folder list, and the copy button joins the state of both
 * lists.
 */
#include "saved_videos/save_page.h"

#include "platform/controls/look.h"
#include "platform/controls/picture.h"
#include "platform/file_operations.h"
#include "platform/locations.h"
#include "saved_videos/folder_button.h"

namespace quiravo {

SavePage::SavePage(QWidget* parent, Drives& drives)
    : QWidget(parent),
      drives_(drives),
      arquivosalvar(new FileList(this, {"arquivosalvar", {240, 840, 2895, 1230}, "Videos to save"},
                                 ComicSans(9, QFont::Bold), drives)),
      Drive1(new DriveList(this, {"Drive1", {3600, 120, 3735, 405}, "Drive"},
                           ComicSans(9.75, QFont::Bold), drives)),
      Dir1(new DirectoryList(this, {"Dir1", {3600, 600, 3735, 1980}, "Folder"},
                             ComicSans(9, QFont::Bold), drives)) {
  auto* Image28 = new PictureButton(this, {"Image28", {1080, 2280, 1215, 375}, "Copy"});
  AddFolderButton(this, {"Image27", {1680, 120, 1575, 615}, "Downloaded videos"}, arquivosalvar,
                  kDownloadedFolder);
  AddFolderButton(this, {"Image26", {0, 120, 1695, 615}, "Converted files"}, arquivosalvar,
                  kConvertedFolder);
  new Picture(this, {"Image20", {0, 0, 7500, 2880}}, "save_page");

  connect(Image28, &PictureButton::Click, this, &SavePage::CopyChosenFile);
  // Only the target side follows the drive; the list of videos keeps its folder.
  connect(Drive1, &DriveList::Change, this,
          [this] { SkipFailure(Dir1->SetPath(Drive1->Drive())); });
}

// Both folders are read at the click, so the copy goes to whatever Dir1 shows at that moment.
void SavePage::CopyChosenFile() {
  const QString name = arquivosalvar->FileName();
  SkipFailure(CopyFile(drives_, FullFilePath(arquivosalvar->Path(), name),
                       FullFilePath(Dir1->Path(), name)));
}

}  // namespace quiravo
