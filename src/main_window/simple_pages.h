#pragma once

#include "platform/controls/web_pane.h"

namespace quiravo {

// The browsing page and the help page: one web pane and nothing else.
class WebPage : public QWidget {
 public:
  WebPage(QWidget* parent, const Placement& pane);

  WebPane* Pane() const { return pane_; }

 private:
  WebPane* pane_;
};

class SetupPage : public QWidget {
 public:
  explicit SetupPage(QWidget* parent);
};

}  // namespace quiravo
