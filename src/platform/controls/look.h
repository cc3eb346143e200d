#pragma once

#include <QColor>
#include <QFont>

class QWidget;

namespace quiravo {

struct TextLook {
  QFont font;
  Qt::Alignment alignment = Qt::AlignLeft;
  QColor colour = Qt::white;
};

enum class Border { kNone, kFlat };

// Points are at 96 dpi whatever the screen reports, because the rectangles around them are fixed.
QFont ComicSans(double points, QFont::Weight weight = QFont::Normal);
QFont Tahoma(double points, QFont::Weight weight = QFont::Normal);

// The field blue of text boxes and lists, with scroll bars and drop-down lists to match.
void ApplyFieldLook(QWidget* field, const TextLook& look, Border border);

}  // namespace quiravo
