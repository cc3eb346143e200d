/*
 * Times work, waits on the event loop, reads figures from /proc and prints the rows of a Markdown
 * table. Compare() collects the samples and PrintRow() reduces each set to its median, so a single
 * slow round hardly moves a row.
 */
#include "measure.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QFile>
#include <QTimer>
#include <algorithm>
#include <cstdio>

namespace quiravo {
namespace {

double Median(Samples samples) {
  std::ranges::sort(samples);
  // With 9 samples both indices are 4; with 4 they are 1 and 2, and the two middle values are
  // averaged. There must be at least one sample.
  return (samples[(samples.size() - 1) / 2] + samples[samples.size() / 2]) / 2;
}

}  // namespace

double Milliseconds(const std::function<void()>& work) {
  QElapsedTimer timer;
  timer.start();
  work();
  return static_cast<double>(timer.nsecsElapsed()) / 1e6;
}

void RunUntil(const std::function<bool()>& condition) {
  const QDeadlineTimer deadline(60'000);
  QTimer pulse;
  // Wakes the wait below each millisecond, so the condition and the deadline are checked even when
  // no event comes.
  pulse.start(1);
  while (!condition()) {
    if (deadline.hasExpired()) {
      qFatal("The benchmark waited in vain");
    }
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
  }
}

double ReadKilobytes(const QString& file, const QByteArray& label) {
  QFile report(file);
  const QByteArray text = report.open(QFile::ReadOnly) ? report.readAll() : QByteArray();
  const QByteArrayList words = text.simplified().split(' ');
  // The number is the word after the label. For a file that cannot be opened, such as that of a
  // process that has ended, the result is 0.
  return words.value(words.indexOf(label) + 1).toDouble();
}

void PrintHeading() {
  std::puts("| Work | Quiravo | Reference | Ratio | Aim |\n|---|--:|--:|--:|--:|");
}

void PrintRow(const char* work, const char* unit, const Samples& ours, const Samples& reference,
              double reach) {
  std::printf("| %s | %.1f %s | %.1f %s | %.2f× | %g× |\n", work, Median(ours), unit,
              Median(reference), unit, Median(ours) / Median(reference), reach);
  std::fflush(stdout);
}

void Compare(const char* work, int rounds, double reach, const std::function<double()>& ours,
             const std::function<double()>& reference) {
  ours();
  reference();
  Samples ourTimes;
  Samples referenceTimes;
  for (int round = 0; round < rounds; ++round) {
    ourTimes.push_back(ours());
    referenceTimes.push_back(reference());
  }
  PrintRow(work, "ms", ourTimes, referenceTimes, reach);
}

}  // namespace quiravo
