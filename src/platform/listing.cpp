/*
 * Reads a folder once, keeps the entries of one kind whose names match a pattern, and sorts them.
 * Names are converted from host bytes before they are matched, so the pattern and the result use
 * the same form as drive paths.
 */
#include "platform/listing.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "platform/names.h"

namespace quiravo {
namespace {

// The search box lists a folder at every keystroke, so only an entry whose type the folder does
// not tell costs a stat.
EntryKind KindOf(DIR* folder, const dirent& entry) {
  bool isFolder = entry.d_type == DT_DIR;
  if (entry.d_type == DT_LNK || entry.d_type == DT_UNKNOWN) {
    struct stat status = {};
    // Without flags fstatat follows a link. A broken link makes it fail, and so counts as a file.
    isFolder = fstatat(dirfd(folder), entry.d_name, &status, 0) == 0 && S_ISDIR(status.st_mode);
  }
  return isFolder ? EntryKind::kFolder : EntryKind::kFile;
}

// Folds each name once, not at every comparison.
QStringList SortedIgnoringCase(const QStringList& names) {
  QStringList folded;
  folded.reserve(names.size());
  std::vector<std::pair<std::u16string_view, const QString*>> order;
  order.reserve(names.size());
  for (const QString& name : names) {
    // The view refers to the text held in folded, which must therefore outlive the sort.
    const QStringView key = folded.emplace_back(name.toCaseFolded());
    order.emplace_back(std::u16string_view(key.utf16(), key.size()), &name);
  }
  std::ranges::sort(order, [](const auto& left, const auto& right) {
    const int difference = left.first.compare(right.first);
    // Names that differ only in case, such as "A.flv" and "a.flv", fold alike. Comparing the
    // originals keeps their order the same whatever order the folder gives.
    return difference != 0 ? difference < 0 : *left.second < *right.second;
  });
  QStringList sorted;
  sorted.reserve(names.size());
  for (const auto& [key, name] : order) {
    sorted.append(*name);
  }
  return sorted;
}

}  // namespace

std::optional<QStringList> ListFolder(const std::filesystem::path& folder, EntryKind kind,
                                      QStringView pattern) {
  const auto close = [](DIR* open) { closedir(open); };
  const std::unique_ptr<DIR, decltype(close)> stream(opendir(folder.c_str()));
  // An unreadable folder gives no value, while an empty one gives an empty list.
  if (!stream) {
    return std::nullopt;
  }
  QStringList names;
  while (const dirent* entry = readdir(stream.get())) {
    const std::string_view bytes = entry->d_name;
    if (bytes == "." || bytes == ".." || KindOf(stream.get(), *entry) != kind) {
      continue;
    }
    if (QString name = NameFromHost(bytes); MatchesPattern(name, pattern)) {
      names.append(std::move(name));
    }
  }
  return SortedIgnoringCase(names);
}

}  // namespace quiravo
