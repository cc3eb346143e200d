#include "platform/file_operations.h"

#include <fcntl.h>
#include <sys/sendfile.h>
#include <sys/stat.h>

#include <QScopeGuard>
#include <QUuid>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <set>
#include <utility>

#include "platform/descriptor.h"

namespace quiravo {
namespace {

constexpr size_t kBlockSize = 1 << 20;
constexpr int kCreateNew = O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC;
// Without O_NONBLOCK, opening a named pipe would wait for a writer.
constexpr int kReadOnly = O_RDONLY | O_NONBLOCK | O_CLOEXEC;

std::optional<struct stat> RegularFileStatus(const Descriptor& file) {
  struct stat status = {};
  const bool isRegular = fstat(file.Number(), &status) == 0 && S_ISREG(status.st_mode);
  return isRegular ? std::optional(status) : std::nullopt;
}

ssize_t ReadBlock(const Descriptor& file, std::vector<char>& block, off_t offset) {
  return TEMP_FAILURE_RETRY(pread(file.Number(), block.data(), block.size(), offset));
}

bool HoldSameBytes(const Descriptor& first, const Descriptor& second) {
  const auto one = RegularFileStatus(first);
  const auto other = RegularFileStatus(second);
  if (!one || !other || one->st_size != other->st_size) {
    return false;
  }
  if (one->st_dev == other->st_dev && one->st_ino == other->st_ino) {
    return true;
  }
  std::vector<char> left(kBlockSize);
  std::vector<char> right(kBlockSize);
  for (off_t offset = 0; offset < one->st_size;) {
    const ssize_t count = ReadBlock(first, left, offset);
    if (count <= 0 || ReadBlock(second, right, offset) != count ||
        std::memcmp(left.data(), right.data(), count) != 0) {
      return false;
    }
    offset += count;
  }
  return true;
}

// Gives the number of bytes appended: 0 at the source's end, and -1 on a failure.
ssize_t AppendBlock(const Descriptor& from, const Descriptor& to, off_t offset) {
  const ssize_t sent =
      TEMP_FAILURE_RETRY(sendfile(to.Number(), from.Number(), &offset, kBlockSize));
  if (sent >= 0 || errno != EINVAL) {
    return sent;
  }
  // A few file systems cannot copy inside the kernel.
  std::vector<char> block(kBlockSize);
  const ssize_t count = ReadBlock(from, block, offset);
  return count <= 0 ? count : TEMP_FAILURE_RETRY(write(to.Number(), block.data(), count));
}

Outcome StreamToDevice(const Descriptor& from, const Descriptor& to) {
  for (off_t offset = 0;;) {
    const ssize_t written = AppendBlock(from, to, offset);
    if (written <= 0) {
      return DoneIf(written == 0 && fsync(to.Number()) == 0);
    }
    // Sets the device to work on this block while the next is read. fsync reports its failures.
    sync_file_range(to.Number(), offset, written, SYNC_FILE_RANGE_WRITE);
    offset += written;
  }
}

std::string NumberedName(std::string name, int number) {
  if (number > 1) {
    name.insert(std::min(name.rfind('.'), name.size()), '-' + std::to_string(number));
  }
  return name;
}

// Gives 0, or the error number: EEXIST when the name is taken.
int RenameWithoutReplacing(int folder, const char* from, const char* to) {
  if (renameat2(folder, from, folder, to, RENAME_NOREPLACE) == 0) {
    return 0;
  }
  // Some drivers for sticks and network shares lack that flag. There the name is claimed first.
  if (errno != EINVAL || !Descriptor(openat(folder, to, kCreateNew, 0666))) {
    return errno;
  }
  if (renameat(folder, from, folder, to) == 0) {
    return 0;
  }
  unlinkat(folder, to, 0);
  return EIO;
}

std::string DraftName() {
  return ".copy-" + QUuid::createUuid().toString(QUuid::Id128).toStdString();
}

bool CanCreate(int folder, const std::string& name) {
  const bool created{Descriptor(openat(folder, name.c_str(), kCreateNew, 0666))};
  if (created) {
    unlinkat(folder, name.c_str(), 0);
  }
  return created;
}

// Puts "_" for the characters that FAT32 and exFAT refuse, if this volume refuses them. Only a
// trial tells: FUSE hides the kind of a volume, and each driver has its own error for a bad name.
std::string NameForVolume(int folder, const std::string& name) {
  std::string plain = name;
  std::set<char> doubtful;
  for (char& character : plain) {
    if (static_cast<unsigned char>(character) < ' ' || std::strchr(R"("*:<>?\|)", character)) {
      doubtful.insert(std::exchange(character, '_'));
    }
  }
  const bool refused = !doubtful.empty() &&
                       !CanCreate(folder, DraftName().append(doubtful.begin(), doubtful.end())) &&
                       CanCreate(folder, DraftName());
  return refused ? plain : name;
}

// Copies to the first free name from the given number on.
Outcome WriteCopy(const Descriptor& source, int folder, const std::string& name, int number) {
  const std::string draft = DraftName();
  Descriptor copy(openat(folder, draft.c_str(), kCreateNew, 0666));
  if (!copy) {
    return Outcome::kFailed;
  }
  const auto removeDraft = qScopeGuard([&] { unlinkat(folder, draft.c_str(), 0); });
  const Outcome streamed = StreamToDevice(source, copy);
  copy.Close();
  if (streamed == Outcome::kFailed) {
    return Outcome::kFailed;
  }
  int error = EEXIST;
  while (error == EEXIST) {
    error = RenameWithoutReplacing(folder, draft.c_str(), NumberedName(name, number++).c_str());
  }
  fsync(folder);
  return DoneIf(error == 0);
}

}  // namespace

Outcome CopyFile(Drives& drives, const QString& source, const QString& destination) {
  const auto from = drives.HostFile(source);
  const auto to = drives.HostFile(destination);
  if (!from || !to || !to->has_filename()) {
    return Outcome::kFailed;
  }
  const Descriptor original(open(from->c_str(), kReadOnly));
  // Every later step goes through this descriptor, so it stays on the volume that is there now.
  const Descriptor folder(open(to->parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (!RegularFileStatus(original) || !folder) {
    return Outcome::kFailed;
  }
  const std::string firstName = NameForVolume(folder.Number(), to->filename());
  for (int number = 1;; ++number) {
    const std::string name = NumberedName(firstName, number);
    struct stat status = {};
    if (fstatat(folder.Number(), name.c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0) {
      return errno == ENOENT ? WriteCopy(original, folder.Number(), firstName, number)
                             : Outcome::kFailed;
    }
    if (HoldSameBytes(original, Descriptor(openat(folder.Number(), name.c_str(), kReadOnly)))) {
      return Outcome::kDone;
    }
  }
}

Outcome DeleteFile(Drives& drives, const QString& path) {
  const auto file = drives.HostFile(path);
  struct stat status = {};
  if (!file || lstat(file->c_str(), &status) != 0) {
    return Outcome::kFailed;
  }
  // unlink heeds only the folder's permissions, and access() lets root write anything.
  const bool isProtected = !S_ISLNK(status.st_mode) &&
                           ((status.st_mode & 0222) == 0 || access(file->c_str(), W_OK) != 0);
  return DoneIf(!isProtected && unlink(file->c_str()) == 0);
}

}  // namespace quiravo
