/*
 * Finds an entry name ignoring case with POSIX calls: if the exact path exists, name is returned;
 * otherwise the folder is scanned, and only a single case-insensitive match replaces name.
 */
#include "folder_lookup.h"

#include <dirent.h>
#include <sys/stat.h>

#include <velmkit/strings.h>
#include <memory>

namespace velmcore {

std::string EntryNameIgnoringCase(const std::string& folder, const std::string& name) {
  struct stat info {};
  if (::lstat((folder + "/" + name).c_str(), &info) == 0) {
    return name;
  }
  // closedir runs when dir goes out of scope, on either return.
  std::unique_ptr<DIR, int (*)(DIR*)> dir(::opendir(folder.c_str()), &::closedir);
  if (!dir) {
    return name;
  }
  std::string match;
  int matches = 0;
  while (const dirent* entry = ::readdir(dir.get())) {
    if (velmkit::SameText(entry->d_name, name)) {
      match = entry->d_name;
      ++matches;
    }
  }
  return matches == 1 ? match : name;
}

}  // namespace velmcore
