/*
 * Lists saved videos and acts on the chosen one. A double click plays it, typing filters the list,
 * and buttons open its folder or ask for its deletion. The file list holds the state these actions
 * share: each reads the folder or file name from it when triggered. After a deletion attempt the
 * dialog's signal makes the list read the converted folder again.
 */
#include "saved_videos/watch_page.h"

#include "platform/controls/label.h"
#include "platform/controls/picture.h"
#include "platform/locations.h"
#include "platform/process_start.h"
#include "saved_videos/folder_button.h"

namespace quiravo {

WatchPage::WatchPage(QWidget* parent, Drives& drives, Beep beep)
    : OrderedPage(parent),
      drives_(drives),
      beep_(std::move(beep)),
      Text3(new TextBox(this, {"Text3", {1440, 2400, 1815, 285}, "Search"}, "",
                        {ComicSans(9, QFont::Bold)}, Border::kNone)),
      lista_arquivos_preview(
          new FileList(this, {"lista_arquivos_preview", {240, 840, 3015, 1470}, "Videos to watch"},
                       ComicSans(9, QFont::Bold), drives)),
      playerinterno(
          new MediaPlayer(this, {"playerinterno", {4080, 0, 3375, 2775}, "Player"}, drives)) {
  new Label(this, {"Label41", {240, 2400, 1335, 255}},
            "Procurar por:", {ComicSans(9, QFont::Bold)});
  AddFolderButton(this, {"Image25", {1680, 120, 1695, 615}, "Downloaded videos"},
                  lista_arquivos_preview, kDownloadedFolder);
  AddFolderButton(this, {"Image24", {120, 120, 1575, 615}, "Converted files"},
                  lista_arquivos_preview, kConvertedFolder);
  // The floppy disk, Image23, and the play triangle, Image19, have no operation.
  new PictureButton(this, {"Image23", {3480, 2160, 495, 495}, "Floppy disk icon"});
  auto* Image22 = new PictureButton(this, {"Image22", {3480, 1560, 495, 495}, "Open the folder"});
  auto* Image21 = new PictureButton(this, {"Image21", {3480, 600, 495, 375}, "Delete"});
  new PictureButton(this, {"Image19", {3480, 1080, 495, 375}, "Play icon"});
  new Picture(this, {"Image12", {0, 0, 7500, 2880}}, "watch_page");

  // Text3 is created first but comes last in this order.
  SetTabOrder({lista_arquivos_preview, playerinterno, Text3});

  connect(lista_arquivos_preview, &FileList::DblClick, this,
          [this] { playerinterno->SetURL(ChosenFilePath()); });
  connect(Text3, &TextBox::Change, this, &WatchPage::Filter);
  connect(Image22, &PictureButton::Click, this, &WatchPage::OpenFolder);
  connect(Image21, &PictureButton::Click, this, &WatchPage::ConfirmDeletion);
}

QString WatchPage::ChosenFilePath() const {
  return FullFilePath(lista_arquivos_preview->Path(), lista_arquivos_preview->FileName());
}

// Typing "cat" sets the pattern *cat*, which finds the text anywhere in a name; an empty box gives
// **.
void WatchPage::Filter() {
  SkipFailure(lista_arquivos_preview->SetPattern('*' + Text3->Text() + '*'));
}

void WatchPage::OpenFolder() {
  // StartCommandLine rather than StartProcess, because it turns an argument that is a drive path
  // into a host path, which the host's file manager needs.
  SkipFailure(StartCommandLine(drives_, "explorer " + lista_arquivos_preview->Path(),
                               WindowStyle::kNormalWithFocus));
}

void WatchPage::ConfirmDeletion() {
  // A dialog that has just closed lingers, hidden, until the event loop deletes it.
  if (!deleteDialog_ || deleteDialog_->isHidden()) {
    // An open dialog is used again, so there is one at a time. The connection is made just for a
    // new dialog, or a single deletion would refresh the list repeatedly. With this page as its
    // receiver, it ends when the page is destroyed, even if the dialog lives on.
    deleteDialog_ = new ExclusaoForm(drives_, beep_);
    connect(deleteDialog_, &ExclusaoForm::DeletionTried, this,
            &WatchPage::ReadConvertedFolderAfresh);
  }
  // The path is fixed here: choosing another video while the dialog is open does not change what
  // Yes deletes.
  deleteDialog_->SetFile(ChosenFilePath(), lista_arquivos_preview->FileName());
  deleteDialog_->Show();
}

// A list reads a folder only on coming from another one.
void WatchPage::ReadConvertedFolderAfresh() {
  SkipFailure(lista_arquivos_preview->SetPath("c:\\"));
  SkipFailure(lista_arquivos_preview->SetPath(kConvertedFolder));
}

}  // namespace quiravo
