#pragma once

#include <QString>
#include <filesystem>
#include <vector>

namespace quiravo {

struct Volume {
  std::filesystem::path root;
  QString label;
};

// The volumes of a mount table that a user would save to: sticks, cards and further disks, but
// nothing read-only and none of the system's own.
std::vector<Volume> VolumesInTable(const std::filesystem::path& mountTable);
std::vector<Volume> MountedVolumes();

// True also for the folder itself. Compares the names only.
bool IsWithin(const std::filesystem::path& path, const std::filesystem::path& folder);

}  // namespace quiravo
