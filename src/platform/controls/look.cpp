#include "platform/controls/look.h"

#include <QWidget>

namespace quiravo {
namespace {

// %1 is the colour of the text and %2 the border.
constexpr auto kFieldStyle = R"(
  QLineEdit, QComboBox, QAbstractItemView {
    background: rgb(1, 105, 225); color: %1; border: %2;
    selection-background-color: #d8edff; selection-color: #06235c;
  }
  QAbstractItemView::item:selected { background: #d8edff; color: #06235c; }
  QComboBox { padding-left: 3px; }
  QComboBox QLineEdit { border: none; }
  QComboBox::drop-down { width: 17px; border: none; background: #0a49ad; }
  QComboBox::down-arrow { image: url(:/art/drop_down.svg); width: 9px; height: 6px; }
  QScrollBar { background: #0a49ad; border: none; width: 10px; }
  QScrollBar::handle { background: #9fd0ff; border-radius: 3px; margin: 2px; min-height: 16px; }
  QScrollBar::add-line, QScrollBar::sub-line { height: 0; border: none; }
  QScrollBar::add-page, QScrollBar::sub-page { background: none; }
)";

QFont MakeFont(const QStringList& families, double points, QFont::Weight weight) {
  QFont font(families);
  font.setPixelSize(qRound(points * 96 / 72));
  font.setWeight(weight);
  // Full hinting rounds each letter's width up or down, and with it where a caption breaks.
  font.setHintingPreference(QFont::PreferVerticalHinting);
  // Kerning tucks the dot of a file name out of sight under its neighbours.
  font.setKerning(false);
  return font;
}

}  // namespace

QFont ComicSans(double points, QFont::Weight weight) {
  return MakeFont({"Comic Sans MS", "Comic Neue"}, points, weight);
}

QFont Tahoma(double points, QFont::Weight weight) {
  return MakeFont({"Tahoma", "Liberation Sans"}, points, weight);
}

void ApplyFieldLook(QWidget* field, const TextLook& look, Border border) {
  field->setFont(look.font);
  field->setStyleSheet(
      QString(kFieldStyle)
          .arg(look.colour.name(), border == Border::kFlat ? "1px solid #7dbcff" : "none"));
}

}  // namespace quiravo
