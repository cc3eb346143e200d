#pragma once

#include "conversion/converter_line.h"
#include "platform/application.h"
#include "platform/controls/fields.h"
#include "platform/controls/file_list.h"

namespace quiravo {

// A format tile composes the converter's line from the page as it stands; "Convert" starts the
// line that was composed last.
class ConversionPage : public QWidget {
 public:
  // The page must be made inside its window, which gets the hidden holder of the line.
  ConversionPage(QWidget* parent, Drives& drives, Beep beep);

  FileList* List() const { return arquivo; }

 private:
  void AddFieldLabels();
  void AddTiles();
  void ComposeLine(TargetFormat format);
  void Convert();

  Drives& drives_;
  Beep beep_;
  FileList* arquivo;
  ComboBox* Combo1;
  TextBox* video_LARGURA;
  TextBox* video_ALTURA;
  TextBox* qualidade_SOM;
  TextBox* arquivosaida;
  CommandButton* Command4;
  TextBox* ffmpegcomandos;
};

}  // namespace quiravo
