#include "platform/application.h"

#include <unistd.h>

#include <QIcon>
#include <QLoggingCategory>
#include <QMessageBox>
#include <QProxyStyle>
#include <clocale>

#include "platform/controls/artwork.h"
#include "platform/controls/look.h"

namespace quiravo {
namespace {

// One style on every desktop, since the controls have no room to grow.
class FixedStyle : public QProxyStyle {
 public:
  FixedStyle() : QProxyStyle("Fusion") {}

  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* data) const override {
    switch (hint) {
      case SH_ComboBox_Popup:
      case SH_DialogButtonBox_ButtonsHaveIcons:
        return false;
      case SH_Slider_AbsoluteSetButtons:
        return Qt::LeftButton;
      default:
        return QProxyStyle::styleHint(hint, option, widget, data);
    }
  }
};

// Does what must precede QApplication's constructor, and hands the count on to it.
int& Prepare(int& argc) {
  QApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
  QApplication::setAttribute(Qt::AA_DisableShaderDiskCache);
  // The web engine would print a page of its settings at every start.
  QLoggingCategory::setFilterRules("qt.webenginecontext.info=false");
  if (geteuid() == 0) {
    // The web engine refuses to start its sandbox as root.
    qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
  }
  return argc;
}

}  // namespace

Application::Application(int& argc, char** argv) : QApplication(Prepare(argc), argv) {
  // Qt has just adopted the user's locale, and the player engine will not start with a decimal
  // comma.
  std::setlocale(LC_NUMERIC, "C");
  setApplicationName("QuiravoVelmora3");
  setStyle(new FixedStyle);
  setFont(Tahoma(9));

  QIcon icon;
  for (const int scale : {1, 2, 4}) {
    icon.addPixmap(RenderArtwork("icon", QSize(32, 32) * scale, 1));
  }
  setWindowIcon(icon);
}

void ShowWarningBox(QWidget* over, const QString& text) {
  QMessageBox::warning(over, QApplication::applicationName(), text, QMessageBox::Ok);
}

}  // namespace quiravo
