#pragma once

#include <QString>

namespace quiravo {

enum class TargetFormat { kMp4, kQuickTime, kWmv, kDivX, k3gp, kMp3 };

// The page's texts as typed. Nothing is checked here: the converter refuses what it cannot use.
struct ConversionValues {
  QString folder;
  QString file;
  QString rate;
  QString width;
  QString height;
  QString name;
};

// Each value stays within its one argument, and the output within the converted folder.
QString ComposeConverterLine(TargetFormat format, const ConversionValues& values);

}  // namespace quiravo
