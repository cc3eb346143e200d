#pragma once

#include <QString>
#include <functional>
#include <vector>

namespace quiravo {

using Samples = std::vector<double>;

double Milliseconds(const std::function<void()>& work);
// Runs the event loop until the condition holds, without sleeping past that moment.
void RunUntil(const std::function<bool()>& condition);
// In kB, from a line such as "Pss:" of a file under /proc.
double ReadKilobytes(const QString& file, const QByteArray& label);

void PrintHeading();
void PrintRow(const char* work, const char* unit, const Samples& ours, const Samples& reference,
              double reach);

// Takes the two in turns, after a round that is not counted, and prints their row.
void Compare(const char* work, int rounds, double reach, const std::function<double()>& ours,
             const std::function<double()>& reference);

}  // namespace quiravo
