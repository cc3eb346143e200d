#include "platform/process_start.h"

#include <fcntl.h>
#include <sys/wait.h>

#include <QStandardPaths>
#include <array>
#include <cerrno>
#include <csignal>

#include "platform/descriptor.h"
#include "platform/names.h"

namespace quiravo {
namespace {

// Bytes, not texts: QProcess would mangle a file name that is not UTF-8.
using HostWords = std::vector<std::string>;

const QString kExplorer = "explorer";

std::string FindOnPath(const QString& name) {
  return QStandardPaths::findExecutable(name).toStdString();
}

// Runs between fork and exec, where only async-signal-safe calls are allowed. Sheds what the web
// and player engines have set up in this process, and returns only if the exec fails.
void BecomeProgram(char* const* words) {
  sigset_t none;
  sigemptyset(&none);
  sigprocmask(SIG_SETMASK, &none, nullptr);
  for (int number = 1; number < NSIG; ++number) {
    signal(number, SIG_DFL);
  }
  const int nowhere = open("/dev/null", O_RDWR);
  for (const int stream : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
    dup2(nowhere, stream);
  }
  close_range(STDERR_FILENO + 1, ~0U, CLOSE_RANGE_CLOEXEC);
  execv(words[0], words);
}

// Forks twice, so that init adopts the program and reaps it.
Outcome SpawnDetached(HostWords words) {
  std::vector<char*> pointers;
  for (std::string& word : words) {
    pointers.push_back(word.data());
  }
  pointers.push_back(nullptr);

  // A successful exec closes the pipe in silence; a failure writes a byte into it first.
  std::array<int, 2> ends{};
  if (pipe2(ends.data(), O_CLOEXEC) != 0) {
    return Outcome::kFailed;
  }
  const Descriptor failureIn(ends[0]);
  Descriptor failureOut(ends[1]);
  char failure = 0;

  const pid_t middle = fork();
  if (middle == 0) {
    setsid();
    const pid_t child = fork();
    if (child > 0) {
      _exit(0);
    }
    if (child == 0) {
      BecomeProgram(pointers.data());
    }
    _exit(static_cast<int>(write(failureOut.Number(), &failure, 1)));
  }
  if (middle < 0) {
    return Outcome::kFailed;
  }
  failureOut.Close();
  TEMP_FAILURE_RETRY(waitpid(middle, nullptr, 0));
  return DoneIf(TEMP_FAILURE_RETRY(read(failureIn.Number(), &failure, 1)) == 0);
}

Outcome Start(Drives& drives, const QString& name, HostWords words, WindowStyle style) {
  const std::filesystem::path program =
      name == kExplorer ? FindOnPath("xdg-open") : drives.HostProgram(name).value_or("").native();
  std::error_code error;
  if (!std::filesystem::is_regular_file(program, error) || access(program.c_str(), X_OK) != 0) {
    return Outcome::kFailed;
  }
  words.insert(words.begin(), program);
  if (style == WindowStyle::kMinimizedWithFocus) {
    const std::string title = "Quiravo Velmora - " + program.filename().native();
    words.insert(words.begin(), {FindOnPath("xterm"), "-iconic", "-T", title, "-fa", "Monospace",
                                 "-fs", "10", "-bg", "#06183f", "-fg", "white", "-e"});
  }
  return SpawnDetached(std::move(words));
}

}  // namespace

Outcome StartProcess(Drives& drives, const Command& command, WindowStyle style) {
  HostWords words;
  for (const QString& argument : command.arguments) {
    words.push_back(TextToHost(argument));
  }
  return Start(drives, command.program, std::move(words), style);
}

Outcome StartCommandLine(Drives& drives, const QString& line, WindowStyle style) {
  const Command command = SplitCommandLine(line);
  HostWords words;
  for (const QString& argument : command.arguments) {
    const auto path =
        command.program == kExplorer ? drives.HostFolder(argument) : drives.HostFile(argument);
    words.push_back(path ? path->native() : TextToHost(argument));
  }
  return Start(drives, command.program, std::move(words), style);
}

}  // namespace quiravo
