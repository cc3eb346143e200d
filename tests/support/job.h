#pragma once

#include <QProcess>

#include "platform/descriptor.h"

namespace quiravo {

// A script that runs beside the event loop, so that the loopback site can answer it.
class Job {
 public:
  enum class Terminal { kNone, kAttached };

  Job(const QString& program, const QStringList& arguments, Terminal terminal = Terminal::kNone);

  // The script runs with a disk of that size in place of the folder, and afterwards lists what is
  // left there, each entry after "left: ". Check CanMount first.
  static Job OnSmallDisk(const QString& folder, int kilobytes, const QString& program,
                         const QStringList& arguments);
  static bool CanMount();

  // Waits for the end, and gives the exit status.
  int Finish();
  bool IsRunning() const { return process_.state() != QProcess::NotRunning; }
  QString Output() { return output_ += process_.readAllStandardOutput(); }
  QString Errors() { return errors_ += process_.readAllStandardError(); }

  void Type(const QByteArray& keys);
  void CloseTerminal() { keyboard_.Close(); }

 private:
  QProcess process_;
  Descriptor keyboard_;
  QByteArray output_;
  QByteArray errors_;
};

}  // namespace quiravo
