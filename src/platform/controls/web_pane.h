#pragma once

#include <QUrl>
#include <QWidget>

#include "platform/controls/placement.h"
#include "platform/outcome.h"

class QWebEngineView;

namespace quiravo {

// A web browser with a history of its own. It stores nothing between runs, and no call waits for
// a page. The product's web site is answered from the program's resources.
class WebPane : public QWidget {
 public:
  WebPane(QWidget* parent, const Placement& placement);

  // An address with no scheme gets "http://".
  Outcome Navigate(const QString& address);
  Outcome GoBack();
  Outcome GoForward();
  void Refresh();
  void Stop();
  // The address of the page that is shown or being loaded.
  QString LocationURL() const;

 private:
  QWebEngineView* view_;
  QUrl loading_;
};

}  // namespace quiravo
