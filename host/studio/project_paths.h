// Paths that come with a request, checked against the project folder before
// anything is read.
#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>

namespace velmhost {

// A request path that would leave the project or is not allowed; what()
// tells the person why.
class PathRefused : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The file or folder that `relative` ('/'-separated, as the studio sends it)
// names inside `project`. Refused: an empty path, an absolute one, "..",
// backslashes and NUL, and a path that leads outside the project through a
// symbolic link (every link on the way resolved and compared).
std::filesystem::path ResolveInProject(const std::filesystem::path& project, const std::string& relative);

// A file's bytes with its size and modification time, read from a
// descriptor opened without following a link at the last step (the folders
// on the way were checked by ResolveInProject). Nothing when it is no
// regular file or cannot be read.
struct FileContent {
  std::string bytes;
  std::uintmax_t size = 0;
  long long modifiedNs = 0;
};
std::optional<FileContent> ReadProjectFile(const std::filesystem::path& file, std::uintmax_t limit);

}  // namespace velmhost
