#pragma once

#include "platform/drives.h"
#include "platform/outcome.h"

namespace quiravo {

// Never replaces a file. A destination that holds the same bytes is left alone; one that holds
// anything else is kept, and the copy becomes NAME-2.ext, NAME-3.ext and so on. The copy gets its
// name only once it is whole and on the device, and a failure leaves nothing behind. On a volume
// that refuses characters of the name, as a USB stick does "?" and ":", they become "_".
Outcome CopyFile(Drives& drives, const QString& source, const QString& destination);

// Removes one file, or a link but not its target. Fails for a folder or a write-protected file.
Outcome DeleteFile(Drives& drives, const QString& path);

}  // namespace quiravo
