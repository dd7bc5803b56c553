#include "build_options.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <optional>

#include "module_catalog.h"

namespace velmhost {

namespace {

// The two edits a person may type into carry the same tags in every module.
std::string KeyOfTag(int tag) {
  if (tag == 16) return "keras_epochs";
  if (tag == 17) return "qnet_epochs";
  return "";
}

bool IsCount(const std::string& value) {
  return !value.empty() && value.size() <= 9 &&
         std::all_of(value.begin(), value.end(), [](unsigned char c) { return std::isdigit(c); }) &&
         value.find_first_not_of('0') != std::string::npos;
}

// Why the module could not store a value in the project's config.py, or
// nothing. It writes the file only when it is there and silently leaves it
// alone otherwise, and a link would be replaced by a file of its own.
std::optional<std::string> ConfigFileProblem(const velmkit::TPubFrame& frame) {
  const velmkit::TVelmContainer* item = frame.ObjectOfName("config");
  if (item == nullptr || item->FileName().empty()) return std::string("the project has no item 'config' with its file");
  const std::string file = item->GetFileName();
  if (file.empty()) return item->FileName() + ": leads out of the project folder";
  struct stat info {};
  if (::lstat(file.c_str(), &info) != 0) return file + ": " + std::strerror(errno);
  if (S_ISLNK(info.st_mode)) return file + ": a symbolic link, which is not written through";
  if (S_ISDIR(info.st_mode)) return file + ": a folder, not a file";
  if (!S_ISREG(info.st_mode)) return file + ": not a regular file";
  return std::nullopt;
}

}  // namespace

std::vector<BuildOption> GroupBuildOptions(velmkit::TRibbonGroup& group) {
  std::vector<BuildOption> options;
  std::string label;
  for (int i = 0; i < group.ControlCount(); ++i) {
    velmkit::TControl* control = group.Controls(i);
    if (auto* text = dynamic_cast<velmkit::TLabel*>(control)) {
      label = text->Caption();
    } else if (auto* edit = dynamic_cast<velmkit::TEdit*>(control)) {
      if (!edit->Visible()) continue;
      options.push_back({KeyOfTag(edit->Tag()), label, edit->Tag(), edit});
    }
  }
  return options;
}

std::vector<BuildOption> BuildOptions(velmkit::TRibbon* ribbon) {
  std::vector<BuildOption> options;
  for (velmkit::TRibbonGroup* group : velmkit::RibbonGroups(ribbon)) {
    const auto more = GroupBuildOptions(*group);
    options.insert(options.end(), more.begin(), more.end());
  }
  return options;
}

void SetBuildOption(const velmkit::TPubFrame& frame, const std::vector<BuildOption>& options, const std::string& key,
                    const std::string& value) {
  const BuildOption* chosen = nullptr;
  for (const auto& option : options) {
    if ((!option.key.empty() && option.key == key) || std::to_string(option.tag) == key) {
      chosen = &option;
      break;
    }
  }
  if (chosen == nullptr) throw CommandError("'" + key + "' is no build option of this project");
  if (!chosen->edit->Enabled()) throw CommandError("'" + key + "' cannot be changed (the module shows it read-only)");
  // The value lands unquoted in config.py, which the build runs as Python.
  if (!IsCount(value))
    throw CommandError("'" + key + "' takes a whole number of epochs from 1 to 999999999, not '" + value + "'");
  if (const auto problem = ConfigFileProblem(frame)) throw CommandError("'" + key + "' not stored: " + *problem);
  try {
    chosen->edit->SetText(value);
  } catch (const std::exception& error) {
    throw CommandError("'" + key + "' not stored: " + error.what());
  }
}

}  // namespace velmhost
