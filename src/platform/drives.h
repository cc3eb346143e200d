#pragma once

#include <QString>
#include <filesystem>
#include <functional>
#include <optional>
#include <vector>

#include "platform/drive_path.h"
#include "platform/listing.h"
#include "platform/volumes.h"

namespace quiravo {

struct Drive {
  QChar letter;
  std::filesystem::path root;
  QString label;
  bool ready = true;
};

// Lays drive letters over the host's one tree: C: is the home folder, D: onwards are the mounted
// volumes and Z: is the root. A volume keeps its letter for as long as this object lives.
class Drives {
 public:
  using VolumeSource = std::function<std::vector<Volume>()>;

  // The drives of the user who runs the program.
  static Drives OfThisMachine();

  Drives(const std::filesystem::path& home, std::filesystem::path workingFolder,
         VolumeSource volumes);

  // In the order of their letters, volumes that have been removed included.
  std::vector<Drive> List();

  // The working folder, under the drive whose root lies nearest to it.
  DrivePath WorkingFolder();

  // These give no value for a malformed path or a drive that is not ready; what they name need
  // not exist. Folders and programs match their exact name first and otherwise ignore case. A
  // file's own name is never changed, because its twin in another case is another file.
  std::optional<std::filesystem::path> HostFolder(const QString& path);
  std::optional<std::filesystem::path> HostProgram(const QString& path);
  std::optional<std::filesystem::path> HostFile(const QString& path);

 private:
  std::optional<std::filesystem::path> Resolve(const QString& path, EntryKind lastKind);
  const Drive& NearestDrive(const std::filesystem::path& path) const;
  void ReadVolumes();

  std::filesystem::path workingFolder_;
  VolumeSource volumes_;
  std::vector<Drive> drives_;
};

}  // namespace quiravo
