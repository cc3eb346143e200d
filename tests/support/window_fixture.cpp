/*
 * Drives the main window inside the test process with synthetic mouse and key events, and gives
 * each test a new Home. Controls are found by object name, and clicks are mapped to window
 * coordinates before they are sent. Between init and cleanup, Open makes the form and hands it
 * drives that belong to the Home.
 */
#include "support/window_fixture.h"

#include <QWindow>

namespace quiravo {
namespace {

QPoint RowCentre(QAbstractItemView* list, const QString& text) {
  const QModelIndex row = list->model()->index(static_cast<int>(Rows(list).indexOf(text)), 0);
  if (!row.isValid()) {
    qFatal("No row %s among %s", qPrintable(text), qPrintable(Rows(list).join('|')));
  }
  list->scrollTo(row);
  // A row can reach beyond the list's visible area, so the centre is that of the part in view.
  return list->visualRect(row).intersected(list->viewport()->rect()).center();
}

}  // namespace

void ClickAt(QWidget* container, QPoint pixel) {
  QWidget* window = container->window();
  QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, container->mapTo(window, pixel));
}

void ClickRow(QAbstractItemView* list, const QString& text) {
  ClickAt(list->viewport(), RowCentre(list, text));
}

void DoubleClickRow(QAbstractItemView* list, const QString& text) {
  QWidget* window = list->window();
  QTest::mouseDClick(window->windowHandle(), Qt::LeftButton, {},
                     list->viewport()->mapTo(window, RowCentre(list, text)));
}

QStringList Rows(const QAbstractItemView* list) {
  QStringList rows;
  for (int row = 0; row < list->model()->rowCount(); ++row) {
    rows.append(list->model()->index(row, 0).data().toString());
  }
  return rows;
}

void WindowFixture::Open(const char* pageButton) {
  form = new Form1(home->drives, [this] { ++beeps; });
  form->Show();
  QVERIFY(QTest::qWaitForWindowActive(form, kPatience));
  if (pageButton) {
    Click(pageButton);
  }
}

void WindowFixture::Click(const char* name) const {
  QWidget* control = Find(name);
  ClickAt(control, control->rect().center());
}

void WindowFixture::Type(const char* name, const QString& text) const {
  Click(name);
  // Keys go to whatever holds the focus after the click, which may be a child of the named
  // control.
  QWidget* focused = form->focusWidget();
  QTest::keyClick(focused, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(focused, Qt::Key_Delete);
  for (const QChar character : text) {
    // The text travels with the event, so characters without a key code of their own can be typed
    // too.
    QTest::sendKeyEvent(QTest::Click, focused, Qt::Key_unknown, QString(character), {});
  }
}

QStringList WindowFixture::TabOrderFrom(const char* name) const {
  QStringList order;
  Find(name)->setFocus();
  const auto focusedControl = [this] {
    const QWidget* control = form->focusWidget();
    while (control->objectName().isEmpty()) {
      control = control->parentWidget();
    }
    return control->objectName();
  };
  // From A in a circle of A, B and C the list is B, C, A. A repeated name also ends the walk, so a
  // circle that misses the start cannot go on for ever.
  do {
    const QString before = focusedControl();
    QTest::keyClick(form->windowHandle(), Qt::Key_Tab);
    // A web pane gives the focus up only after its page has seen the key.
    if (!QTest::qWaitFor([&] { return focusedControl() != before; }, kPatience)) {
      break;
    }
    order.append(focusedControl());
  } while (order.count(order.back()) == 1 && order.back() != name);
  return order;
}

void WindowFixture::init() {
  home = std::make_unique<Home>();
  site.Reset();
  beeps = 0;
}

void WindowFixture::cleanup() {
  QApplication::closeAllWindows();
  // Deferred deletions would otherwise wait for the event loop. A form deleted that way has to go
  // before the Home whose drives it was given.
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  home.reset();
}

}  // namespace quiravo
