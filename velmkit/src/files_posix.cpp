// File routines on POSIX systems.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string_view>
#include <vector>

#include "velmcommon/files.h"
#include "velmkit/files.h"

namespace velmkit {

bool FileExists(const std::string& path) {
  struct stat info {};
  return stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

bool DirectoryExists(const std::string& path) {
  struct stat info {};
  return stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

// Mode 0777 is narrowed by the process umask. mkdir fails on an existing folder, so this returns
// false for one.
bool CreateDir(const std::string& path) { return !path.empty() && mkdir(path.c_str(), 0777) == 0; }

bool CopyFileNoOverwrite(const std::string& source, const std::string& target) {
  if (!FileExists(source) || FileCopiesCancelled()) return false;
  const int in = ::open(source.c_str(), O_RDONLY | O_CLOEXEC);
  if (in < 0) return false;
  try {
    // The copy's temporary file goes with it unless it is committed.
    velmcommon::AtomicFile copy(target);
    // Copies in 1 MiB pieces and checks the cancel flag between pieces, so a cancel takes effect
    // within one piece.
    std::vector<char> piece(1u << 20);
    bool complete = false;
    while (!complete && !FileCopiesCancelled()) {
      const ssize_t got = ::read(in, piece.data(), piece.size());
      if (got < 0 && errno == EINTR) continue;
      // A read error ends the loop with complete still false, so nothing is committed.
      if (got < 0) break;
      complete = got == 0;
      copy.Write(std::string_view(piece.data(), static_cast<std::size_t>(got)));
    }
    ::close(in);
    // The target is created only if it is absent, so an existing file is left untouched. A cancel
    // that arrives after the last piece still stops the commit.
    return complete && !FileCopiesCancelled() && copy.CommitIfAbsent();
  } catch (const velmcommon::FileError&) {
    ::close(in);
    return false;
  }
}

}  // namespace velmkit
