#include "launch.h"

#include <QDir>
#include <QProcess>
#include <QTest>

#include "measure.h"

// Last, since its macros collide with Qt's names.
#include <X11/Xlib.h>

namespace quiravo {
namespace {

// The proportional set size of the process and all its descendants.
double TreeKilobytes(const QString& pid) {
  double total = ReadKilobytes("/proc/" + pid + "/smaps_rollup", "Pss:");
  for (const QString& other : QDir("/proc").entryList({"[0-9]*"}, QDir::Dirs)) {
    if (ReadKilobytes("/proc/" + other + "/status", "PPid:") == pid.toDouble()) {
      total += TreeKilobytes(other);
    }
  }
  return total;
}

// The window manager maps a frame on the root window as it shows a new window.
bool AWindowHasShown(Display* display) {
  XEvent event;
  while (XCheckTypedEvent(display, MapNotify, &event)) {
    if (event.xmap.event == DefaultRootWindow(display)) {
      return true;
    }
  }
  return false;
}

struct Launches {
  Samples milliseconds;
  Samples megabytes;

  void Add(const QString& program) {
    Display* display = XOpenDisplay(nullptr);
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, True);
    QProcess process;
    milliseconds.push_back(Milliseconds([&] {
      process.start(program, {});
      RunUntil([display] { return AWindowHasShown(display); });
    }));
    XCloseDisplay(display);
    QTest::qWait(2500);  // to come to rest
    megabytes.push_back(TreeKilobytes(QString::number(process.processId())) / 1024);
    process.terminate();
    process.waitForFinished();
    QTest::qWait(300);  // for the engine's helper processes to follow
  }
};

}  // namespace

void CompareLaunches(const QString& program, const QString& reference) {
  Launches().Add(program);
  Launches().Add(reference);
  Launches ours;
  Launches bare;
  for (int round = 0; round < 9; ++round) {
    ours.Add(program);
    bare.Add(reference);
  }
  PrintRow("Launch until the window shows", "ms", ours.milliseconds, bare.milliseconds, 1.1);
  PrintRow("Memory at rest", "MB", ours.megabytes, bare.megabytes, 1.1);
}

}  // namespace quiravo
