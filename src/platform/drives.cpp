/*
 * Translates between drive paths and host paths over a table of drives that is read afresh before
 * each use. A path is parsed, its letter is looked up, and its names are then matched against the
 * folders on disk. The opposite way, the working folder is expressed relative to the drive with
 * the longest root that contains it. The table only grows, and its order by letter is what the
 * numbering of new volumes relies on.
 */
#include "platform/drives.h"

#include <QDir>
#include <algorithm>

#include "platform/listing.h"
#include "platform/names.h"

namespace quiravo {
namespace {

namespace fs = std::filesystem;

constexpr char kHomeLetter = 'C';
constexpr char kRootLetter = 'Z';

fs::path WithoutLinks(const fs::path& path) {
  std::error_code error;
  const fs::path resolved = fs::canonical(path, error);
  // canonical fails for a path that does not exist, which is then used as it stands.
  return error ? path : resolved;
}

// Where one spelling of a name leads nowhere, its other spellings are tried.
std::optional<fs::path> FindIgnoringCase(const fs::path& place, const QStringList& names,
                                         EntryKind lastKind) {
  if (names.isEmpty()) {
    std::error_code error;
    const bool found = lastKind == EntryKind::kFolder ? fs::is_directory(place, error)
                                                      : fs::is_regular_file(place, error);
    return found ? std::optional(place) : std::nullopt;
  }
  const QString& wanted = names.front();
  const QStringList rest = names.sliced(1);
  // The exact name must lead all the way to the last one. If "music" lacks the wanted program but
  // "Music" has it, this attempt fails and the loop below finds the other.
  if (auto exact = FindIgnoringCase(place / TextToHost(wanted), rest, lastKind)) {
    return exact;
  }
  const EntryKind kind = rest.isEmpty() ? lastKind : EntryKind::kFolder;
  // A folder that cannot be read counts as empty, which ends this branch of the search.
  for (const QString& name : ListFolder(place, kind).value_or(QStringList())) {
    if (name != wanted && name.compare(wanted, Qt::CaseInsensitive) == 0) {
      if (auto found = FindIgnoringCase(place / TextToHost(name), rest, lastKind)) {
        return found;
      }
    }
  }
  return std::nullopt;
}

}  // namespace

Drives Drives::OfThisMachine() {
  std::error_code error;
  const fs::path home = QDir::home().filesystemAbsolutePath();
  // Where the current folder cannot be determined, for instance because it was deleted, the home
  // folder stands in.
  const fs::path workingFolder = fs::current_path(error);
  return {home, error ? home : workingFolder, MountedVolumes};
}

Drives::Drives(const fs::path& home, fs::path workingFolder, VolumeSource volumes)
    : workingFolder_(std::move(workingFolder)),
      volumes_(std::move(volumes)),
      drives_{{kHomeLetter, WithoutLinks(home), {}}, {kRootLetter, "/", {}}} {}

std::vector<Drive> Drives::List() {
  ReadVolumes();
  return drives_;
}

DrivePath Drives::WorkingFolder() {
  ReadVolumes();
  // lexically_relative compares text only, and the root of C: has had its links resolved too.
  const fs::path folder = WithoutLinks(workingFolder_);
  const Drive& nearest = NearestDrive(folder);
  DrivePath path{nearest.letter, {}};
  for (const fs::path& name : folder.lexically_relative(nearest.root)) {
    // The root itself is "." relative to itself, and must give a path without names.
    if (name != ".") {
      path.names.append(NameFromHost(name.native()));
    }
  }
  return path;
}

std::optional<fs::path> Drives::HostFolder(const QString& path) {
  return Resolve(path, EntryKind::kFolder);
}

std::optional<fs::path> Drives::HostProgram(const QString& path) {
  return Resolve(path, EntryKind::kFile);
}

std::optional<fs::path> Drives::HostFile(const QString& path) {
  const qsizetype nameStart = path.lastIndexOf('\\') + 1;
  // Parsing the whole path first also checks the file's name and ensures a backslash. The folder
  // part keeps that backslash, so "C:\a.flv" asks for "C:\" and not for "C:".
  const auto folder = DrivePath::Parse(path) ? HostFolder(path.first(nameStart)) : std::nullopt;
  if (!folder) {
    return std::nullopt;
  }
  return *folder / TextToHost(path.sliced(nameStart));
}

std::optional<fs::path> Drives::Resolve(const QString& path, EntryKind lastKind) {
  const auto parsed = DrivePath::Parse(path);
  if (!parsed) {
    return std::nullopt;
  }
  ReadVolumes();
  const auto drive = std::ranges::find(drives_, parsed->letter.toUpper(), &Drive::letter);
  if (drive == drives_.end()) {
    return std::nullopt;
  }
  // Where nothing matches, the names are kept as spelled, so the caller still gets a path.
  const fs::path host = FindIgnoringCase(drive->root, parsed->names, lastKind)
                            .value_or(drive->root / TextToHost(parsed->names.join('/')));

  // A removed volume leaves an empty folder behind, which Z: or a link reaches as well.
  if (!drive->ready || !NearestDrive(WithoutLinks(host)).ready) {
    return std::nullopt;
  }
  return host;
}

// The result points into drives_, so it must not be used after another ReadVolumes, which may
// insert.
const Drive& Drives::NearestDrive(const fs::path& path) const {
  return *std::ranges::max_element(drives_, {}, [&path](const Drive& drive) {
    return IsWithin(path, drive.root) ? drive.root.native().size() : 0;
  });
}

void Drives::ReadVolumes() {
  // Volumes start as not ready, and only those reported again become ready. A removed one stays in
  // the table, which reserves its letter.
  for (Drive& drive : drives_) {
    drive.ready = drive.letter == kHomeLetter || drive.letter == kRootLetter;
  }
  for (const Volume& volume : volumes_()) {
    const auto known = std::ranges::find(drives_, volume.root, &Drive::root);
    // Two drives give 'D' and three give 'E'. With 24 drives the result is 'Z', and further
    // volumes are left out.
    const auto freeLetter = static_cast<char>(kHomeLetter + drives_.size() - 1);
    if (known != drives_.end()) {
      known->label = volume.label;
      known->ready = true;
    } else if (freeLetter < kRootLetter) {
      // Goes in before the last entry, so that Z: stays at the end.
      drives_.insert(drives_.end() - 1, {freeLetter, volume.root, volume.label});
    }
  }
}

}  // namespace quiravo
