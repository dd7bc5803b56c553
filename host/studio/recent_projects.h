// The projects the person opened last, newest first, kept in the user's
// state folder.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace velmhost {

class RecentProjects {
 public:
  static constexpr std::size_t kKept = 12;

  explicit RecentProjects(std::filesystem::path file);

  // The folders, newest first; a file that cannot be read gives none.
  std::vector<std::string> Folders() const;
  // Puts `folder` first and writes the list through a temporary file. A list
  // that cannot be written is no reason to fail the opening: false then.
  bool Remember(const std::string& folder);

 private:
  std::filesystem::path file_;
};

}  // namespace velmhost
