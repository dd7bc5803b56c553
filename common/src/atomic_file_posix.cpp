// AtomicFile on POSIX systems: an exclusively created temporary file beside
// the target, fsync, rename, and fsync of the folder that holds the new name.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <random>

#include "velmcommon/files.h"

namespace velmcommon {
namespace {

std::string FolderOf(const std::string& target) {
  const std::string folder = std::filesystem::path(target).parent_path().string();
  return folder.empty() ? "." : folder;
}

constexpr char kTemporaryMark[] = ".tmp-";
constexpr std::size_t kRandomLetters = 12;

// Hidden, beside the target, unpredictable, and short enough for a file
// system's 255-byte name limit whatever the target's name.
std::string TemporaryName(const std::string& target) {
  static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  thread_local std::mt19937_64 random = [] {
    std::random_device device;
    std::seed_seq seed{device(), device(), device(), device()};
    return std::mt19937_64(seed);
  }();
  std::uniform_int_distribution<std::size_t> pick(0, sizeof kLetters - 2);
  const std::filesystem::path path(target);
  std::string name = "." + path.filename().string().substr(0, 200) + kTemporaryMark;
  for (std::size_t i = 0; i < kRandomLetters; ++i) name += kLetters[pick(random)];
  return (path.parent_path() / name).string();
}

// 0 or the reason the folder's entries could not be flushed. File systems
// that cannot flush a folder (EINVAL) keep their entries without it.
int SyncFolder(const std::string& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return errno;
  int error = ::fsync(fd) == 0 || errno == EINVAL ? 0 : errno;
  ::close(fd);
  return error;
}

}  // namespace

bool IsTemporaryFileName(const std::string& fileName) {
  const std::size_t mark = fileName.size() - std::min(fileName.size(), kRandomLetters + sizeof kTemporaryMark - 1);
  return fileName.size() > kRandomLetters + sizeof kTemporaryMark && fileName[0] == '.' &&
         fileName.compare(mark, sizeof kTemporaryMark - 1, kTemporaryMark) == 0 &&
         std::all_of(fileName.begin() + static_cast<std::ptrdiff_t>(mark + sizeof kTemporaryMark - 1), fileName.end(),
                     [](unsigned char c) { return std::isalnum(c) != 0; });
}

AtomicFile::AtomicFile(std::string target) : target_(std::move(target)), handle_(-1) {
  for (int attempt = 0; attempt < 100 && handle_ < 0; ++attempt) {
    std::string name = TemporaryName(target_);
    // O_EXCL refuses any existing entry, a link included. Mode 0666 lets the
    // umask and the folder's default rules decide, as for any new file.
    const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd >= 0) {
      handle_ = fd;
      temporary_ = std::move(name);
    } else if (errno != EEXIST) {
      throw FileError(target_ + ": cannot write into " + FolderOf(target_) + ": " + std::strerror(errno));
    }
  }
  if (handle_ < 0) throw FileError(target_ + ": no free temporary name in " + FolderOf(target_));
  // A replaced file keeps its permissions, set before any data is written.
  struct stat existing {};
  if (::lstat(target_.c_str(), &existing) == 0 && S_ISREG(existing.st_mode) &&
      ::fchmod(static_cast<int>(handle_), existing.st_mode & 0777) != 0) {
    Fail("cannot set its permissions", errno);
  }
}

AtomicFile::~AtomicFile() {
  if (!done_) Discard();
}

void AtomicFile::Write(std::string_view bytes) {
  if (handle_ < 0) throw FileError(target_ + ": written after it was closed");
  const char* data = bytes.data();
  std::size_t left = bytes.size();
  while (left > 0) {
    const ssize_t written = ::write(static_cast<int>(handle_), data, left);
    if (written < 0) {
      if (errno == EINTR) continue;
      Fail("cannot write", errno);
    }
    data += written;
    left -= static_cast<std::size_t>(written);
  }
}

void AtomicFile::FlushAndClose() {
  if (handle_ < 0) throw FileError(target_ + ": committed after it was closed");
  const int fd = static_cast<int>(handle_);
  if (::fsync(fd) != 0) Fail("cannot write to the disk", errno);
  handle_ = -1;
  // close() reports late write errors of some file systems (NFS).
  if (::close(fd) != 0) Fail("cannot write", errno);
}

void AtomicFile::Commit() {
  FlushAndClose();
  if (::rename(temporary_.c_str(), target_.c_str()) != 0) Fail("cannot replace", errno);
  done_ = true;
  if (const int error = SyncFolder(FolderOf(target_))) {
    throw FileError(target_ + ": written, but its folder cannot be flushed to the disk: " + std::strerror(error));
  }
}

bool AtomicFile::CommitIfAbsent() {
  FlushAndClose();
  // link() refuses an existing name, whenever it appeared.
  if (::link(temporary_.c_str(), target_.c_str()) != 0) {
    const int error = errno;
    if (error != EEXIST) Fail("cannot create", error);
    Discard();
    return false;
  }
  done_ = true;
  ::unlink(temporary_.c_str());
  if (const int error = SyncFolder(FolderOf(target_))) {
    throw FileError(target_ + ": written, but its folder cannot be flushed to the disk: " + std::strerror(error));
  }
  return true;
}

void AtomicFile::Discard() noexcept {
  if (handle_ >= 0) ::close(static_cast<int>(handle_));
  handle_ = -1;
  if (!temporary_.empty()) ::unlink(temporary_.c_str());
  done_ = true;
}

void AtomicFile::Fail(const std::string& what, int error) {
  Discard();
  throw FileError(target_ + ": " + what + ": " + std::strerror(error));
}

}  // namespace velmcommon
