#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace quiravo {

// A path such as "C:\QuiravoVelmora\em-flv", taken apart.
struct DrivePath {
  QChar letter;
  QStringList names;

  // Empty for a text that is not a full path, or that could climb out of the folder it names.
  static std::optional<DrivePath> Parse(const QString& text);

  // Only a drive's root ends in a backslash.
  QString Text() const;
};

// Joined blindly: without a file name the result names no file.
QString FullFilePath(const QString& folder, const QString& fileName);

}  // namespace quiravo
