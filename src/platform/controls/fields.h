#pragma once

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include "platform/controls/look.h"
#include "platform/controls/placement.h"

namespace quiravo {

// One line of any length. Its validator keeps line breaks out.
class TextBox : public QLineEdit {
  Q_OBJECT

 public:
  TextBox(QWidget* parent, const Placement& placement, const QString& initialText,
          const TextLook& look, Border border);

  QString Text() const { return text(); }
  // Raises Change before it returns, unless the box holds that text already.
  void SetText(const QString& newText) { setText(newText); }

 signals:
  void Change();
};

// A drop-down list with an edit field.
class ComboBox : public QComboBox {
 public:
  ComboBox(QWidget* parent, const Placement& placement, const QString& initialText,
           const QStringList& items, const QFont& font);
};

class CommandButton : public QPushButton {
  Q_OBJECT

 public:
  CommandButton(QWidget* parent, const Placement& placement, const QString& caption,
                const QFont& font);

 signals:
  void Click();
};

}  // namespace quiravo
