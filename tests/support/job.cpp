/*
 * Starts a program under QProcess and can give it a pseudo-terminal to read from, whose other end
 * the test holds to type keys or hang up. Finish waits with the event loop running, so a Site in
 * the same process keeps answering.
 */
#include "support/job.h"

#include <fcntl.h>

#include <csignal>

#include "support/test_main.h"

namespace quiravo {

Job::Job(const QString& program, const QStringList& arguments, Terminal terminal)
    : keyboard_(posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC)) {
  if (terminal == Terminal::kAttached) {
    unlockpt(keyboard_.Number());
    process_.setChildProcessModifier([device = QByteArray(ptsname(keyboard_.Number()))] {
      // A test run in the background, or under nohup, ignores these.
      signal(SIGINT, SIG_DFL);
      signal(SIGHUP, SIG_DFL);
      // A new session has no terminal, so the open below makes this one its controlling terminal.
      // Only then do a typed Ctrl+C and a hang-up reach the program as signals.
      setsid();
      dup2(open(device.constData(), O_RDWR), STDIN_FILENO);
    });
  }
  process_.setStandardInputFile(QProcess::nullDevice());
  process_.start(program, arguments);
  if (!process_.waitForStarted()) {
    qFatal("Cannot start %s", qPrintable(program));
  }
}

Job Job::OnSmallDisk(const QString& folder, int kilobytes, const QString& program,
                     const QStringList& arguments) {
  // The folder arrives as $0 and the size as $1, so after the shift "$@" is the program. Its
  // status is saved before find replaces it.
  const QString script = R"(mount -t tmpfs -o "size=$1k" small "$0" || exit 99
                            shift; "$@"; status=$?
                            find "$0" -mindepth 1 -printf 'left: %P\n'; exit $status)";
  return {"unshare",
          QStringList{"-rm", "sh", "-c", script, folder, QString::number(kilobytes), program} +
              arguments};
}

bool Job::CanMount() {
  return Job("unshare", {"-rm", "mount", "-t", "tmpfs", "trial", "/tmp"}).Finish() == 0;
}

int Job::Finish() {
  if (!QTest::qWaitFor([this] { return !IsRunning(); }, 3 * kPatience)) {
    qFatal("The job hangs: %s %s", qPrintable(Output()), qPrintable(Errors()));
  }
  return process_.exitCode();
}

void Job::Type(const QByteArray& keys) {
  QCOMPARE(write(keyboard_.Number(), keys.constData(), keys.size()), keys.size());
}

}  // namespace quiravo
