#pragma once

#include <QString>

namespace quiravo {

// Prints two rows: the time until the window shows, and the memory at rest.
void CompareLaunches(const QString& program, const QString& reference);

}  // namespace quiravo
