/*
 * Creates a project. It unpacks the module's embedded template archive into a new or empty folder,
 * opens it as a ProjectSession, and makes the descriptor name the module's library. When reading,
 * unpacking or opening fails, what the attempt wrote is removed: the whole folder if it was
 * created here, otherwise only its contents.
 */
#include "project_creation.h"

#include <velmkit/resources.h>

#include <algorithm>

#include "safe_unzip.h"

namespace velmhost {

namespace fs = std::filesystem;

namespace {

// The note that a stand-in project carries in place of a template.
const char* const kStandInNote = "STAND-IN.txt";

bool IsEmptyFolder(const fs::path& folder) {
  std::error_code error;
  // A folder that cannot be inspected counts as not empty, so CreateProject refuses it.
  return fs::is_directory(folder, error) && fs::is_empty(folder, error);
}

// Removes what a failed unpack left, and nothing the person had before.
void Clean(const fs::path& folder, bool created) {
  std::error_code ignored;
  // A folder that existed was empty beforehand, so removing each entry restores it without
  // deleting the folder itself.
  if (created) {
    fs::remove_all(folder, ignored);
    return;
  }
  for (const auto& entry : fs::directory_iterator(folder, ignored)) fs::remove_all(entry.path(), ignored);
}

}  // namespace

CreatedProject CreateProject(const ModuleInfo& module, const fs::path& folder,
                             const std::vector<fs::path>& moduleFolders, const PublishSettings& publishing) {
  // Decided before anything is written, so Clean knows whether the folder itself may be removed.
  const bool created = !fs::exists(folder);
  if (!created && !IsEmptyFolder(folder)) throw CommandError(folder.string() + ": exists and is not an empty folder");

  velmkit::ModuleResources resources;
  try {
    resources = velmkit::ReadModuleResources(module.file.string());
  } catch (const std::exception& error) {
    throw CommandError(error.what());
  }
  // A module library without a template archive is refused before anything is written.
  if (!resources.hasPwaApp) throw CommandError(module.file.string() + ": carries no project template");
  std::vector<std::string> written;
  try {
    written = UnzipInto(resources.pwaApp, folder);
  } catch (const std::exception& error) {
    Clean(folder, created);
    throw CommandError(module.file.string() + ": template: " + error.what());
  }

  CreatedProject project;
  // The notice is set only when UnzipInto reports an entry named exactly kStandInNote.
  if (std::find(written.begin(), written.end(), kStandInNote) != written.end()) {
    project.standInNotice = "the " + module.kind + " template is not complete yet; " + folder.string() +
                            " holds a small stand-in project (see " + kStandInNote + ")";
  }
  std::unique_ptr<ProjectSession>& session = project.session;
  try {
    session = std::make_unique<ProjectSession>(folder, moduleFolders, module.kind, publishing, "");
  } catch (const CommandError&) {
    Clean(folder, created);
    throw;
  }
  // The descriptor must name the library that serves the project; a
  // template shared by several modules names none.
  const std::string library = module.kind + ".dll";
  // For example, kind "visagor" makes the descriptor name "visagor.dll". The descriptor is saved
  // only when it named something else.
  if (session->Frame().PluginModule() != library) {
    session->Frame().SetPluginModule(library);
    if (!session->Frame().Save(&session->Form())) {
      throw CommandError(session->Frame().DescriptorPath() + ": " + session->Frame().LastError());
    }
  }
  return project;
}

}  // namespace velmhost
