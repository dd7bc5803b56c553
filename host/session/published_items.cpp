/*
 * Walks the container tree depth first from the frame and collects, in visit order, the file
 * location of each TPubContainer that lies inside the project folder.
 */
#include "published_items.h"

namespace velmhost {

namespace fs = std::filesystem;

namespace {

void Collect(const velmkit::TVelmContainer& item, const fs::path& project, std::vector<std::string>& paths) {
  if (dynamic_cast<const velmkit::TPubContainer*>(&item) != nullptr && !item.FileName().empty()) {
    const std::string location = item.GetFileName();
    if (!location.empty()) {
      std::error_code error;
      // weakly_canonical resolves links and dots; a location outside the project gives a relative
      // path starting with "..", which is dropped, as is one that fails to resolve.
      const fs::path inside = fs::weakly_canonical(location, error).lexically_relative(project);
      if (!error && !inside.empty() && *inside.begin() != "..") paths.push_back(inside.generic_string());
    }
  }
  for (int i = 0; i < item.Count(); ++i) {
    if (const auto* child = dynamic_cast<const velmkit::TVelmContainer*>(item.At(i))) Collect(*child, project, paths);
  }
}

}  // namespace

std::vector<std::string> PublishedItems(const velmkit::TVelmContainer& frame, const fs::path& project) {
  std::vector<std::string> paths;
  Collect(frame, project, paths);
  return paths;
}

}  // namespace velmhost
