#include "platform/controls/fields.h"

#include <QAbstractItemView>
#include <QValidator>
#include <algorithm>
#include <limits>

namespace quiravo {
namespace {

// Qt keeps a pasted or dropped line break, and draws it as a blank.
class LineBreakRemover : public QValidator {
 public:
  using QValidator::QValidator;

  State validate(QString& text, int& cursor) const override {
    const auto isLineBreak = [](QChar character) {
      return QStringView(u"\n\v\f\r\u0085\u2028\u2029").contains(character);
    };
    cursor -= static_cast<int>(std::ranges::count_if(text.left(cursor), isLineBreak));
    text.removeIf(isLineBreak);
    return Acceptable;
  }
};

}  // namespace

TextBox::TextBox(QWidget* parent, const Placement& placement, const QString& initialText,
                 const TextLook& look, Border border)
    : QLineEdit(initialText, parent) {
  Place(this, placement);
  ApplyFieldLook(this, look, border);
  setAlignment(look.alignment | Qt::AlignVCenter);
  setMaxLength(std::numeric_limits<int>::max());
  setValidator(new LineBreakRemover(this));
  connect(this, &QLineEdit::textChanged, this, &TextBox::Change);
}

ComboBox::ComboBox(QWidget* parent, const Placement& placement, const QString& initialText,
                   const QStringList& items, const QFont& font)
    : QComboBox(parent) {
  Place(this, placement);
  setEditable(true);
  setValidator(new LineBreakRemover(this));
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
