// File routines on POSIX systems.
#include <sys/stat.h>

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

bool CreateDir(const std::string& path) { return !path.empty() && mkdir(path.c_str(), 0777) == 0; }

bool CopyFileNoOverwrite(const std::string& source, const std::string& target) {
  try {
    if (!FileExists(source)) return false;
    velmcommon::AtomicFile copy(target);
    copy.Write(velmcommon::ReadWholeFile(source));
    return copy.CommitIfAbsent();
  } catch (const velmcommon::FileError&) {
    return false;
  }
}

}  // namespace velmkit
