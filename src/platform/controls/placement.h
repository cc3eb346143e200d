#pragma once

#include <QWidget>

namespace quiravo {

struct TwipsRect {
  int left;
  int top;
  int width;
  int height;
};

struct Placement {
  const char* name;
  TwipsRect rectangle;
  // What a screen reader calls the control.
  const char* accessibleName = "";
};

inline constexpr TwipsRect kWholePage{0, 0, 7455, 2775};

QRect ToPixels(const TwipsRect& rectangle);

// Names the control and puts it behind its siblings: a container makes its controls front to back.
void Place(QWidget* control, const Placement& placement);

}  // namespace quiravo
