/*
 * Asks whether to delete one file, with a beep and a blinking warning. SetFile stores the full
 * path in one label and the shown name in another, and DeleteAndClose reads the path back from the
 * first, so SetFile has to run before Yes can be pressed. Calling it again on an open dialog
 * replaces the file to be deleted. No simply closes the window.
 */
#include "saved_videos/exclusao_form.h"

#include "platform/controls/picture.h"
#include "platform/controls/timer.h"
#include "platform/file_operations.h"

namespace quiravo {

ExclusaoForm::ExclusaoForm(Drives& drives, const Beep& beep)
    : Window({"ExclusaoForm", {0, 0, 5430, 1845}}, "WARNING!", Qt::white), drives_(drives) {
  auto* Image4 = new PictureButton(this, {"Image4", {1560, 1080, 1335, 735}, "Yes"});
  auto* Image3 = new PictureButton(this, {"Image3", {2880, 1080, 1215, 735}, "No"});
  new Picture(this, {"Image2", {1560, 1080, 2505, 750}}, "yes_no");
  const TextLook plain{Tahoma(9), Qt::AlignLeft, Qt::black};
  nome_arquivo_completo =
      new Label(this, {"nome_arquivo_completo", {480, 2160, 3255, 375}}, "Label2", plain);
  nome_arquivo_flv =
      new Label(this, {"nome_arquivo_flv", {1440, 600, 3135, 255}}, "NOME DO ARQUIVO.FLV", plain);
  new Label(this, {"Label1", {1440, 240, 3855, 495}}, "Do you wish to delete this file?",
            {Tahoma(11.25, QFont::Bold), Qt::AlignLeft, Qt::black});
  StartBlinking(new Picture(this, {"Image1", {240, 120, 1200, 1125}, "Warning"}, "warning"));

  connect(Image4, &PictureButton::Click, this, &ExclusaoForm::DeleteAndClose);
  connect(Image3, &PictureButton::Click, this, &QWidget::close);
  beep();
}

void ExclusaoForm::SetFile(const QString& fullPath, const QString& shownName) {
  nome_arquivo_completo->SetCaption(fullPath);
  nome_arquivo_flv->SetCaption(shownName);
}

// Each timer enables the other and disables itself, so the picture is hidden for 500 ms and then
// shown for 500 ms, one blink a second.
void ExclusaoForm::StartBlinking(QWidget* picture) {
  constexpr std::chrono::milliseconds kBlink(500);
  auto* Timer1 = new IntervalTimer(this, "Timer1", kBlink);
  auto* Timer2 = new IntervalTimer(this, "Timer2", kBlink);
  connect(Timer1, &IntervalTimer::Timer, this, [=] {
    Timer2->SetEnabled(true);
    picture->hide();
    Timer1->SetEnabled(false);
  });
  connect(Timer2, &IntervalTimer::Timer, this, [=] {
    picture->show();
    Timer1->SetEnabled(true);
    Timer2->SetEnabled(false);
  });
  Timer1->SetEnabled(true);
}

void ExclusaoForm::DeleteAndClose() {
  // Deletes before the signal goes out, so that a listener that reads the folder again finds the
  // file gone. The signal follows a failed deletion too.
  SkipFailure(DeleteFile(drives_, nome_arquivo_completo->Caption()));
  emit DeletionTried();
  close();
}

}  // namespace quiravo
