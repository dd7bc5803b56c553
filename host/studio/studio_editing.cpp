// Editing a project's classes and examples from the studio: rename a class,
// remove examples to the project's trash and bring them back, move them to
// another class.
#include <sys/stat.h>

#include <set>

#include "example_files.h"
#include "studio.h"
#include "velmcommon/files.h"

namespace velmhost {

namespace fs = std::filesystem;
using json = nlohmann::json;

namespace {

// Builds one entry per outcome with its path, target and problem, and counts under the key `done`
// only the outcomes whose problem is empty; three outcomes with one problem give {"removed": 2,
// "files": [three entries]}.
json OutcomesJson(const std::vector<ExampleOutcome>& outcomes, const char* done) {
  json files = json::array();
  int count = 0;
  for (const auto& outcome : outcomes) {
    files.push_back({{"path", outcome.path}, {"to", outcome.to}, {"problem", outcome.problem}});
    if (outcome.problem.empty()) ++count;
  }
  return {{done, count}, {"files", files}};
}

}  // namespace

// Every path must pass before any file is returned, so a list with one bad path is refused whole.
// The allowed folders are the canonical class folders, or the data folder when the project keeps
// no classes, and each path's parent must resolve to one of them exactly.
std::vector<fs::path> Studio::ExampleFiles(const std::vector<std::string>& paths) {
  if (paths.empty()) throw StudioError(400, "no examples were named");
  std::error_code error;
  const fs::path project = fs::canonical(ProjectFolder(), error);
  if (error) throw StudioError(409, ProjectFolder().string() + ": " + error.message());
  std::set<fs::path> folders;
  // A class folder that cannot be made canonical, for instance one that does not exist yet, is
  // left out, so its examples are refused.
  if (HasClassFolders(Session())) {
    for (const auto& folder : velmhost::ClassFolders(Session())) {
      const fs::path real = fs::canonical(folder, error);
      if (!error) folders.insert(real);
    }
  } else if (const std::string data = DataFolder(); !data.empty()) {
    folders.insert(fs::canonical(project / data, error));
  }
  std::vector<fs::path> files;
  std::set<fs::path> named;
  for (const auto& path : paths) {
    const auto cut = path.rfind('/');
    const std::string name = cut == std::string::npos ? path : path.substr(cut + 1);
    fs::path folder;
    try {
      ResolveInProject(project, path);  // the checks of every request's path
      // A bare name with no slash would be a file at the project's top, which is no class's
      // example.
      if (cut == std::string::npos) throw PathRefused("'" + path + "' is in no class folder");
      folder = ResolveInProject(project, path.substr(0, cut));
    } catch (const PathRefused& refused) {
      throw StudioError(403, refused.what());
    }
    if (name.empty() || name == "." || !folders.count(folder)) {
      throw StudioError(403, "'" + path + "' is no example of a class");
    }
    const fs::path file = folder / name;
    struct stat info {};
    // lstat does not follow a symbolic link, so a link reports as no regular file and is refused
    // on the next line.
    if (::lstat(file.c_str(), &info) != 0) throw StudioError(404, "'" + path + "': no such file");
    if (!S_ISREG(info.st_mode)) throw StudioError(400, "'" + path + "' is no plain file");
    // The folder has to equal one of the canonical folders, so two spellings of the same file,
    // such as "cats/x.jpg" and "cats/../cats/x.jpg", give the same path and are caught here.
    if (!named.insert(file).second) throw StudioError(400, "'" + path + "' is named twice");
    files.push_back(file);
  }
  return files;
}

// The new item path keeps the parent's prefix and swaps only the last name, so
// "ImageClasses/train" renamed to "test" answers "ImageClasses/test". The folder is read from the
// target after the rename.
json Studio::RenameClass(const std::string& item, const std::string& name) {
  std::lock_guard<std::mutex> lock(mutex_);
  return Changing([&](ProjectSession& session) {
    velmkit::TVelmContainer& target = Item(item);
    try {
      velmhost::RenameClass(session, target, name);
    } catch (const CommandError& error) {
      throw StudioError(422, error.what());
    }
    const auto cut = item.rfind('/');
    return json{{"renamed", (cut == std::string::npos ? "" : item.substr(0, cut + 1)) + name},
                {"folder", Relative(ItemLocation(target))}};
  });
}

json Studio::RemoveExamples(const std::vector<std::string>& paths) {
  std::lock_guard<std::mutex> lock(mutex_);
  // The paths are checked inside Changing, after Refresh and under the write lock, so they are
  // judged against the project as it is on disk.
  return Changing([&](ProjectSession&) {
    const auto files = ExampleFiles(paths);
    try {
      return OutcomesJson(RemoveToTrash(ProjectFolder(), files), "removed");
    } catch (const velmcommon::FileError& error) {
      throw StudioError(500, error.what());
    }
  });
}

json Studio::RestoreExamples() {
  std::lock_guard<std::mutex> lock(mutex_);
  return Changing([&](ProjectSession&) {
    try {
      const auto outcomes = RestoreLastRemoval(ProjectFolder());
      // The 404 is a StudioError, not a FileError, so it passes through the catch below unchanged.
      if (outcomes.empty()) throw StudioError(404, "the trash holds nothing to restore");
      return OutcomesJson(outcomes, "restored");
    } catch (const velmcommon::FileError& error) {
      throw StudioError(500, error.what());
    }
  });
}

json Studio::MoveExamples(const std::vector<std::string>& paths, const std::string& toClass) {
  std::lock_guard<std::mutex> lock(mutex_);
  return Changing([&](ProjectSession& session) {
    // The target must be an item whose location string equals one of the class folders. The files
    // are moved into its canonical form, after the paths are checked by ExampleFiles.
    if (!HasClassFolders(session)) throw StudioError(400, "this project keeps no classes to move examples to");
    const std::string location = ItemLocation(Item(toClass));
    std::error_code error;
    const fs::path folder = fs::canonical(location, error);
    bool isClass = false;
    for (const auto& known : velmhost::ClassFolders(session)) isClass = isClass || known == location;
    if (!isClass || location.empty() || error) throw StudioError(400, "'" + toClass + "' is no class with a folder");
    const auto files = ExampleFiles(paths);
    return OutcomesJson(velmhost::MoveExamples(ProjectFolder(), files, folder), "moved");
  });
}

// Only reads the trash, so this takes the mutex without Changing, with no write lock and no
// Refresh.
json Studio::Trash() {
  std::lock_guard<std::mutex> lock(mutex_);
  return {{"lastRemoval", FilesInLastRemoval(ProjectFolder())}};
}

}  // namespace velmhost
