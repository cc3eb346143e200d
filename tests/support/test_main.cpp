#include "support/test_main.h"

#include <QProcessEnvironment>

namespace quiravo {

void IsolateEnvironment(const QString& home) {
  for (const QString& name : QProcessEnvironment::systemEnvironment().keys()) {
    // On a known desktop the web engine would take its proxy from the desktop's settings.
    if (name.startsWith("XDG_") || name.startsWith("KDE_") || name.startsWith("GNOME_") ||
        name.startsWith("DBUS_") || name == "DESKTOP_SESSION" ||
        name.endsWith("_proxy", Qt::CaseInsensitive)) {
      qunsetenv(qPrintable(name));
    }
  }
  // Left unset, it would have a bus started for the test.
  qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
  qputenv("HOME", home.toUtf8());
  qputenv("XDG_RUNTIME_DIR", home.toUtf8());
}

}  // namespace quiravo
