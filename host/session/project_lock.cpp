#include "project_lock.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ctime>
#include <thread>

#include "module_catalog.h"
#include "velmcommon/files.h"

namespace velmhost {

namespace fs = std::filesystem;

namespace {

constexpr char kLockName[] = ".velm-lock";
constexpr char kBuildNoteName[] = ".velm-build";

// The two locks are single bytes of the lock file, so that a change of the
// project may happen while a build runs, but never two of either at once.
constexpr off_t kWriteByte = 0;
constexpr off_t kBuildByte = 1;

// -1 when the folder takes no new file (read-only), where no session can
// change anything either; with `required`, that is an error too.
int OpenLockFile(const fs::path& project, bool required) {
  const fs::path file = project / kLockName;
  const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0666);
  if (fd < 0 && !required && (errno == EROFS || errno == EACCES)) return -1;
  if (fd < 0) throw CommandError("cannot lock the project: " + file.string() + ": " + std::strerror(errno));
  return fd;
}

// A lock of the open file, not of the process: two sessions of one process
// (threads of a studio) exclude each other too.
bool TryLock(int fd, off_t byte) {
  struct flock region {};
  region.l_type = F_WRLCK;
  region.l_whence = SEEK_SET;
  region.l_start = byte;
  region.l_len = 1;
  while (::fcntl(fd, F_OFD_SETLK, &region) != 0) {
    if (errno == EINTR) continue;
    if (errno == EAGAIN || errno == EACCES) return false;
    throw CommandError(std::string("cannot lock the project: ") + std::strerror(errno));
  }
  return true;
}

std::string NowUtc() {
  const std::time_t now = std::time(nullptr);
  std::tm utc{};
  gmtime_r(&now, &utc);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S UTC", &utc);
  return text;
}

}  // namespace

ProjectLock ProjectLock::ForWriting(const fs::path& project, std::chrono::milliseconds patience) {
  const int fd = OpenLockFile(project, false);
  if (fd < 0) return ProjectLock(fd, {});
  const auto until = std::chrono::steady_clock::now() + patience;
  try {
    while (!TryLock(fd, kWriteByte)) {
      if (std::chrono::steady_clock::now() >= until) {
        throw CommandError(project.string() + ": another velm or studio is changing the project; try again");
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
  } catch (...) {
    ::close(fd);
    throw;
  }
  return ProjectLock(fd, {});
}

ProjectLock ProjectLock::ForBuilding(const fs::path& project, const std::string& holder) {
  const int fd = OpenLockFile(project, true);
  const fs::path note = project / kBuildNoteName;
  try {
    if (!TryLock(fd, kBuildByte)) {
      std::string running;
      try {
        running = velmcommon::ReadWholeFile(note.string());
      } catch (const velmcommon::FileError&) {
        running = "by another velm or studio";
      }
      throw CommandError("a build of " + project.string() + " is already running: " + running +
                         "; wait for it to end or stop it");
    }
    velmcommon::WriteFileAtomically(note.string(), holder + ", started " + NowUtc());
  } catch (const velmcommon::FileError& error) {
    ::close(fd);
    throw CommandError(std::string("cannot lock the project: ") + error.what());
  } catch (...) {
    ::close(fd);
    throw;
  }
  return ProjectLock(fd, note);
}

ProjectLock::ProjectLock(ProjectLock&& other) noexcept : fd_(other.fd_), note_(std::move(other.note_)) {
  other.fd_ = -1;
  other.note_.clear();
}

ProjectLock& ProjectLock::operator=(ProjectLock&& other) noexcept {
  if (this != &other) {
    Release();
    fd_ = other.fd_;
    note_ = std::move(other.note_);
    other.fd_ = -1;
    other.note_.clear();
  }
  return *this;
}

ProjectLock::~ProjectLock() { Release(); }

void ProjectLock::Release() noexcept {
  if (fd_ < 0) return;
  // The note goes while the lock is still held, so it never removes the
  // note of the build that starts next.
  if (!note_.empty()) ::unlink(note_.c_str());
  ::close(fd_);
  fd_ = -1;
  note_.clear();
}

}  // namespace velmhost
