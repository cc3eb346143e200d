#include "platform/controls/fields.h"

#include <QAbstractItemView>
#include <limits>

namespace quiravo {

TextBox::TextBox(QWidget* parent, const Placement& placement, const QString& initialText,
                 const TextLook& look, Border border)
    : QLineEdit(initialText, parent) {
  Place(this, placement);
  ApplyFieldLook(this, look, border);
  setAlignment(look.alignment | Qt::AlignVCenter);
  setMaxLength(std::numeric_limits<int>::max());
  connect(this, &QLineEdit::textChanged, this, &TextBox::Change);
}

ComboBox::ComboBox(QWidget* parent, const Placement& placement, const QString& initialText,
                   const QStringList& items, const QFont& font)
    : QComboBox(parent) {
  Place(this, placement);
  setEditable(true);
  ApplyFieldLook(this, {font}, Border::kFlat);
  setInsertPolicy(NoInsert);
  setCompleter(nullptr);
  addItems(items);
  setCurrentIndex(-1);
  setEditText(initialText);
  // An item may be wider than the box.
  view()->setMinimumWidth(view()->sizeHintForColumn(0) + 2 * view()->frameWidth());
}

CommandButton::CommandButton(QWidget* parent, const Placement& placement, const QString& caption,
                             const QFont& font)
    : QPushButton(caption, parent) {
  Place(this, placement);
  setFont(font);
  // Lets Enter press the button while it has the focus, as the space bar does.
  setAutoDefault(true);
  connect(this, &QPushButton::clicked, this, &CommandButton::Click);
}

}  // namespace quiravo
