/*
 * Splits a drive path into letter and names and joins it again; Parse lets through no name that
 * steps upwards.
 */
#include "platform/drive_path.h"

#include <algorithm>

namespace quiravo {

std::optional<DrivePath> DrivePath::Parse(const QString& text) {
  // The test of characters 1 and 2 comes first, so front() never meets an empty text.
  if (text.mid(1, 2) != ":\\" || text.front().toUpper() < 'A' || text.front().toUpper() > 'Z') {
    return std::nullopt;
  }
  // "C:\a\\b\" gives "a" and "b"; "C:\" gives no names.
  const QStringList names = text.sliced(3).split('\\', Qt::SkipEmptyParts);
  const auto isUnsafe = [](const QString& name) {
    return name == "." || name == ".." || name.contains('/') || name.contains(QChar::Null);
  };
  if (std::ranges::any_of(names, isUnsafe)) {
    return std::nullopt;
  }
  return DrivePath{text.front(), names};
}

QString DrivePath::Text() const {
  return letter + QString(":\\") + names.join('\\');
}

QString FullFilePath(const QString& folder, const QString& fileName) {
  return folder + '\\' + fileName;
}

}  // namespace quiravo
