#pragma once

#include <QAbstractItemView>
#include <QPointer>
#include <memory>

#include "main_window/form1.h"
#include "support/home.h"
#include "support/test_main.h"

namespace quiravo {

// Clicks go to the window, not to a control, so that whatever lies in front takes them.
void ClickAt(QWidget* container, QPoint pixel);
void ClickRow(QAbstractItemView* list, const QString& text);
void DoubleClickRow(QAbstractItemView* list, const QString& text);
QStringList Rows(const QAbstractItemView* list);

// A test class of the real main window. Each test has a fresh home and calls Open.
class WindowFixture : public QObject {
  Q_OBJECT

 public:
  explicit WindowFixture(Site& testSite) : site(testSite) {}

 protected:
  // Shows the window, and then clicks the page button if one is named.
  void Open(const char* pageButton = nullptr);

  template <typename Control = QWidget>
  Control* Find(const char* name) const {
    auto* control = dynamic_cast<Control*>(form->findChild<QWidget*>(name));
    if (!control) {
      qFatal("No control %s", name);
    }
    return control;
  }

  void Click(const char* name) const;
  // Replaces the text of a box by typing.
  void Type(const char* name, const QString& text) const;
  QString Text(const char* name) const { return Find(name)->property("text").toString(); }
  int Page() const { return Find<QStackedWidget>("SSTab1")->currentIndex(); }
  // The names of the controls that the Tab key passes on its way from this one back to it.
  QStringList TabOrderFrom(const char* name) const;

  Site& site;
  std::unique_ptr<Home> home;
  QPointer<Form1> form;
  int beeps = 0;

 private slots:
  void init();
  void cleanup();
};

}  // namespace quiravo
