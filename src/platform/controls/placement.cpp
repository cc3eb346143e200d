/*
 * Applies a control's names, rectangle and stacking order in one step, converting twips to whole
 * pixels.
 */
#include "platform/controls/placement.h"

namespace quiravo {

QRect ToPixels(const TwipsRect& rectangle) {
  // At 96 dpi an inch is 1440 twips, so 495 twips make 33 pixels. The divisions drop any
  // remainder.
  constexpr int kTwipsPerPixel = 15;
  return {rectangle.left / kTwipsPerPixel, rectangle.top / kTwipsPerPixel,
          rectangle.width / kTwipsPerPixel, rectangle.height / kTwipsPerPixel};
}

void Place(QWidget* control, const Placement& placement) {
  control->setObjectName(placement.name);
  control->setAccessibleName(placement.accessibleName);
  control->setGeometry(ToPixels(placement.rectangle));
  control->lower();
}

}  // namespace quiravo
