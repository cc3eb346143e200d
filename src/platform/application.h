#pragma once

#include <QApplication>
#include <functional>

namespace quiravo {

// Sets up what the controls need of the process. It ends when its last window has closed.
class Application : public QApplication {
 public:
  Application(int& argc, char** argv);
};

// Sounds the system's beep and returns at once.
using Beep = std::function<void()>;

// A modal box with an exclamation icon and an OK button, under the program's title.
void ShowWarningBox(QWidget* over, const QString& text);

}  // namespace quiravo
