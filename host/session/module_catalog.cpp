/*
 * Locates module libraries and reads their embedded resources without loading them. ModuleFolders
 * turns VELM_MODULE_PATH, or a default, into a search list. ListModules scans each folder for .so
 * files and reads each file's component name and product name. FindModule matches a requested kind
 * against that listing, throwing CommandError that names the known kinds or the folders searched.
 */
#include "module_catalog.h"

#include <velmkit/resources.h>

#include <algorithm>
#include <set>
#include <sstream>

namespace velmhost {

namespace fs = std::filesystem;

std::vector<fs::path> ModuleFolders(const EnvironmentLookup& environment, const fs::path& defaultFolder) {
  const auto given = environment("VELM_MODULE_PATH");
  // An unset or empty variable falls back to the default. Otherwise "a::b" yields folders a and b,
  // and a value of just ":" yields an empty list.
  if (!given || given->empty()) return {defaultFolder};
  std::vector<fs::path> folders;
  std::stringstream parts(*given);
  std::string part;
  while (std::getline(parts, part, ':')) {
    if (!part.empty()) folders.emplace_back(part);
  }
  return folders;
}

namespace {

// Returns the value of the first entry named `key`, scanning the string tables in order; returns
// empty when no table has it.
std::string VersionString(const velmkit::ModuleVersion& version, const std::string& key) {
  for (const auto& table : version.stringTables) {
    for (const auto& [name, value] : table.entries) {
      if (name == key) return value;
    }
  }
  return "";
}

std::string Lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

}  // namespace

ModuleListing ListModules(const std::vector<fs::path>& folders) {
  ModuleListing listing;
  std::set<std::string> seen;
  for (const auto& folder : folders) {
    std::error_code error;
    std::vector<fs::path> files;
    // The error_code overload makes a missing or unreadable folder contribute no files instead of
    // throwing.
    for (const auto& entry : fs::directory_iterator(folder, error)) {
      if (entry.path().extension() == ".so" && entry.is_regular_file()) files.push_back(entry.path());
    }
    // Sorting each folder's files makes the duplicate check deterministic. Across folders, the
    // earlier folder wins a repeated stem.
    std::sort(files.begin(), files.end());
    for (const auto& file : files) {
      ModuleInfo info{file.stem().string(), file, "", ""};
      if (!seen.insert(info.kind).second) continue;
      try {
        const auto resources = velmkit::ReadModuleResources(file.string());
        const auto name = resources.strings.find(velmkit::kComponentNameStringId);
        if (name != resources.strings.end()) info.componentName = name->second;
        info.productName = VersionString(resources.version, "ProductName");
      } catch (const std::exception& failure) {
        listing.problems.push_back(failure.what());
      }
      listing.modules.push_back(info);
    }
  }
  // The final order is by kind alone, whatever folder each module came from.
  std::sort(listing.modules.begin(), listing.modules.end(),
            [](const ModuleInfo& a, const ModuleInfo& b) { return a.kind < b.kind; });
  return listing;
}

ModuleInfo FindModule(const std::vector<fs::path>& folders, const std::string& kind) {
  const ModuleListing listing = ListModules(folders);
  std::string wanted = kind;
  // Descriptors name the Windows library; its Linux twin has the same stem.
  if (Lower(wanted).size() > 4 && Lower(wanted).compare(wanted.size() - 4, 4, ".dll") == 0)
    wanted.resize(wanted.size() - 4);
  for (const auto& module : listing.modules) {
    if (module.kind == wanted || (!module.componentName.empty() && module.componentName == kind)) return module;
  }
  std::string known;
  for (const auto& module : listing.modules) known += (known.empty() ? "" : ", ") + module.kind;
  std::string searched;
  for (const auto& folder : folders) searched += (searched.empty() ? "" : ":") + folder.string();
  // The message tells apart a kind given plainly from a ".dll" name that had no matching .so.
  const std::string what =
      wanted == kind ? "unknown kind '" + kind + "'" : "no module library " + wanted + ".so for '" + kind + "'";
  throw CommandError(what + (known.empty() ? " (no module libraries in " + searched + ")" : " (known: " + known + ")"));
}

}  // namespace velmhost
