// A new project: the module's template unpacked into a folder and opened.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "project_session.h"

namespace velmhost {

struct CreatedProject {
  std::unique_ptr<ProjectSession> session;
  // Set when a development build packed a stand-in for a template still
  // being written: says so, for the person to read.
  std::string standInNotice;
};

// Unpacks the template archive of `module` into `folder` (missing, or an
// empty folder), opens the project with that module and makes its
// descriptor name the module's library. Throws CommandError, and leaves no
// trace of the attempt, when the folder is taken or the template cannot be
// unpacked or opened.
CreatedProject CreateProject(const ModuleInfo& module, const std::filesystem::path& folder,
                             const std::vector<std::filesystem::path>& moduleFolders,
                             const PublishSettings& publishing);

}  // namespace velmhost
