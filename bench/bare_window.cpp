// The least that a program with our two engines must do at its start.

#include <mpv/client.h>
#include <unistd.h>

#include <QApplication>
#include <QStackedWidget>
#include <QWebEngineView>
#include <clocale>

int main(int argc, char** argv) {
  if (geteuid() == 0) {
    // Chromium refuses to start as root with its sandbox on.
    qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
  }
  // Qt heeds this attribute only before the application object exists.
  QApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
  const QApplication application(argc, argv);
  // QApplication takes the locale from the environment, and mpv_create() gives null unless
  // LC_NUMERIC is "C", so this line stands between them.
  std::setlocale(LC_NUMERIC, "C");

  mpv_handle* player = mpv_create();
  mpv_initialize(player);
  QStackedWidget window;
  window.setFixedSize(499, 329);
  for (const char* page : {"data:text/html,One", "data:text/html,Two", "http://www.youtube.com"}) {
    auto* view = new QWebEngineView;
    window.addWidget(view);
    view->load(QUrl(page));
  }
  window.show();
  const int status = QApplication::exec();
  mpv_terminate_destroy(player);
  return status;
}
