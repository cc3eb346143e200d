/*
 * Shows the main window on this machine's drives and runs the event loop.
 */
#include "main_window/form1.h"
#include "platform/application.h"
#include "platform/drives.h"

int main(int argc, char** argv) {
  quiravo::Application application(argc, argv);
  auto drives = quiravo::Drives::OfThisMachine();
  (new quiravo::Form1(drives, QApplication::beep))->Show();
  return QApplication::exec();
}
