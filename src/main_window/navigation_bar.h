#pragma once

#include "platform/controls/web_pane.h"

namespace quiravo {

// Moves the browsing pane, also while another page hides it.
class NavigationBar : public QWidget {
  Q_OBJECT

 public:
  NavigationBar(QWidget* parent, const Placement& placement, WebPane& browser);

 signals:
  void GrabLinkClicked();
};

}  // namespace quiravo
