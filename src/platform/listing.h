#pragma once

#include <QStringList>
#include <filesystem>
#include <optional>

namespace quiravo {

enum class EntryKind { kFile, kFolder };

// The matching names, dot names too, sorted ignoring case. A link counts as what it points to.
// No value when the folder cannot be read.
std::optional<QStringList> ListFolder(const std::filesystem::path& folder, EntryKind kind,
                                      QStringView pattern = u"*");

}  // namespace quiravo
