/*
 * Reads a mount table line by line, keeps the volumes that suit saving, and pairs each root with a
 * label. IsForSaving judges a line by its options, type, source and folder. LabelOf then looks for
 * the device among udev's links and falls back on the folder's name. A table that cannot be opened
 * gives an empty list.
 */
#include "platform/volumes.h"

#include <mntent.h>

#include <QByteArray>
#include <algorithm>
#include <array>
#include <climits>

namespace quiravo {
namespace {

namespace fs = std::filesystem;

constexpr std::array kMediaFolders{"/media", "/run/media", "/mnt"};
constexpr std::array kSystemFolders{"/boot", "/dev", "/efi",  "/etc", "/home", "/nix", "/opt",
                                    "/root", "/run", "/snap", "/srv", "/tmp",  "/usr", "/var"};

bool IsForSaving(const mntent& mount) {
  const fs::path root = mount.mnt_dir;
  const auto holdsRoot = [&root](const char* folder) { return IsWithin(root, folder); };
  if (hasmntopt(&mount, MNTOPT_RO) || std::string_view(mount.mnt_type) == "autofs") {
    return false;
  }
  // The media folders are tried first, so /run/media/u/STICK passes although /run is a system
  // folder. A network share passes under /mnt, but elsewhere the source must lie in /dev.
  return std::ranges::any_of(kMediaFolders, holdsRoot) ||
         (IsWithin(mount.mnt_fsname, "/dev") && root != "/" &&
          std::ranges::none_of(kSystemFolders, holdsRoot));
}

QString LabelOf(const mntent& mount) {
  std::error_code error;
  // Stays empty for a source that is no existing path, such as a share; /mnt/data is then labelled
  // "data".
  const fs::path device = fs::canonical(mount.mnt_fsname, error);
  for (fs::directory_iterator link("/dev/disk/by-label", error), end; link != end;
       link.increment(error)) {
    if (!device.empty() && fs::canonical(*link, error) == device) {
      // udev writes a blank as "\x20".
      auto escaped = QByteArray::fromStdString(link->path().filename());
      return QByteArray::fromPercentEncoding(escaped.replace("\\x", "%"));
    }
  }
  return QString::fromStdString(fs::path(mount.mnt_dir).filename());
}

}  // namespace

// QStorageInfo is no help here: it asks every volume for its size, and a dead network share would
// hold the window.
std::vector<Volume> VolumesInTable(const fs::path& mountTable) {
  std::vector<Volume> volumes;
  if (FILE* table = setmntent(mountTable.c_str(), "re")) {
    mntent mount{};
    std::array<char, 4 * PATH_MAX> line{};
    while (getmntent_r(table, &mount, line.data(), line.size())) {
      if (IsForSaving(mount)) {
        // The texts in mount point into line, which the next read overwrites, so they are copied
        // here.
        volumes.push_back({mount.mnt_dir, LabelOf(mount)});
      }
    }
    endmntent(table);
  }
  return volumes;
}

std::vector<Volume> MountedVolumes() {
  return VolumesInTable("/proc/self/mounts");
}

// Compares whole path components: /media/a is within /media, /media2 is not.
bool IsWithin(const fs::path& path, const fs::path& folder) {
  return std::mismatch(folder.begin(), folder.end(), path.begin(), path.end()).first ==
         folder.end();
}

}  // namespace quiravo
