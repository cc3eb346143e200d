#pragma once

#include "platform/command.h"
#include "platform/drives.h"
#include "platform/outcome.h"

namespace quiravo {

enum class WindowStyle {
  kMinimizedWithFocus,  // in a console window that starts minimized
  kNormalWithFocus,
};

// Starts the program, a drive path or "explorer", and returns at once. The arguments arrive
// untouched and no shell reads them. The child outlives this process.
Outcome StartProcess(Drives& drives, const Command& command, WindowStyle style);

// The same for a line of text. Its arguments that are drive paths arrive as host paths.
Outcome StartCommandLine(Drives& drives, const QString& line, WindowStyle style);

}  // namespace quiravo
