/*
 * Keeps the recent folders as a JSON array of strings in one file. Folders parses the file again
 * on each call, and Remember rewrites the file from that fresh read, so the only thing held in
 * memory is the path.
 */
#include "recent_projects.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "velmcommon/files.h"

namespace velmhost {

RecentProjects::RecentProjects(std::filesystem::path file) : file_(std::move(file)) {}

std::vector<std::string> RecentProjects::Folders() const {
  try {
    // A missing or unparsable file is caught below and gives an empty list; entries that are not
    // strings are skipped.
    const auto list = nlohmann::json::parse(velmcommon::ReadWholeFile(file_.string()));
    std::vector<std::string> folders;
    for (const auto& folder : list) {
      if (folder.is_string()) folders.push_back(folder.get<std::string>());
    }
    return folders;
  } catch (const std::exception&) {
    return {};
  }
}

bool RecentProjects::Remember(const std::string& folder) {
  std::vector<std::string> folders = Folders();
  // Removing the folder first keeps it in the list once: remembering a in [b, a, c] gives [a, b,
  // c]. The list is then cut to kKept.
  folders.erase(std::remove(folders.begin(), folders.end(), folder), folders.end());
  folders.insert(folders.begin(), folder);
  if (folders.size() > kKept) folders.resize(kKept);
  try {
    std::error_code error;
    // The error is ignored here: if the folder cannot be made, the write throws and false is
    // returned.
    std::filesystem::create_directories(file_.parent_path(), error);
    velmcommon::WriteFileAtomically(file_.string(), nlohmann::json(folders).dump(1) + "\n");
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

}  // namespace velmhost
