#pragma once

#include <QWidget>

#include "platform/controls/placement.h"

namespace quiravo {

// A window of fixed size with a close box only, and no owner. Closing it deletes it, so make it
// with new.
class Window : public QWidget {
 public:
  Window(const Placement& clientArea, const QString& caption, const QColor& background);

  // Modeless. The window comes up centred on the screen; one that is up, or minimized, comes to the
  // front.
  void Show();
};

}  // namespace quiravo
