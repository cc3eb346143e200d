/*
 * Builds a top-level window of fixed size, then shows it in the middle of its screen or restores
 * it.
 */
#include "platform/controls/window.h"

#include <QScreen>
#include <QStyle>

namespace quiravo {

Window::Window(const Placement& clientArea, const QString& caption, const QColor& background)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint) {
  setObjectName(clientArea.name);
  setFixedSize(ToPixels(clientArea.rectangle).size());
  setWindowTitle(caption);
  setAttribute(Qt::WA_DeleteOnClose);
  QPalette colours = palette();
  colours.setColor(QPalette::Window, background);
  setPalette(colours);
}

void Window::Show() {
  // A minimized window still counts as visible, so it is restored here and keeps its place instead
  // of being centred again.
  if (isVisible()) {
    showNormal();
    raise();
    activateWindow();
    return;
  }
  setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size(), screen()->geometry()));
  show();
}

}  // namespace quiravo
