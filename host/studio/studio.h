// What the studio's pages ask for and do, behind the HTTP routes: the module
// catalogue, the open project as its module presents it, class folders and
// their examples, the module's commands, the build in the background, its
// results, and publishing. Every call may come from any server thread; the
// module's code runs under one lock, as on the desktop's single
// user-interface thread.
#pragma once

#include <filesystem>
#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "build_job.h"
#include "class_commands.h"
#include "project_lock.h"
#include "project_paths.h"
#include "project_session.h"
#include "recent_projects.h"
#include "thumbnail_cache.h"

namespace velmhost {

// A request the studio cannot carry out; `status` is the HTTP status to
// answer with and what() the message for the person.
class StudioError : public std::runtime_error {
 public:
  StudioError(int status, const std::string& message) : std::runtime_error(message), status_(status) {}
  int Status() const { return status_; }

 private:
  int status_;
};

struct StudioSettings {
  std::vector<std::filesystem::path> moduleFolders;
  std::string velmHome;  // for the build scripts' runtimes
  EnvironmentLookup environment;
  std::filesystem::path thumbnailFolder;
  std::filesystem::path recentFile;
  std::uintmax_t maxFileBytes = kMaxExampleBytes;  // one example file, uploaded or read
};

// The settings of a user's session: folders after the XDG rules, modules and
// home as `velm` finds them. Throws std::invalid_argument without HOME.
StudioSettings DefaultStudioSettings(const EnvironmentLookup& environment,
                                     std::vector<std::filesystem::path> moduleFolders, std::string velmHome);

struct UploadedFile {
  std::string name;  // the file's own name, no folders
  std::string bytes;
};

class Studio {
 public:
  using json = nlohmann::json;

  explicit Studio(StudioSettings settings);
  ~Studio();
  Studio(const Studio&) = delete;
  Studio& operator=(const Studio&) = delete;

  // Start page.
  json Kinds() const;
  std::optional<std::string> KindIcon(const std::string& kind) const;  // a BMP
  json Recent() const;
  json NewProject(const std::string& kind, const std::string& folder);
  json OpenProject(const std::string& folder);

  // The open project, or null when none is open.
  json Project();
  // The open project's parts. Each throws StudioError(409) when none is open.
  json Tree();
  // The ribbon with the item at `select` (names from the frame down, e.g.
  // "ImageClasses/train") selected, as the idle-time update leaves it.
  json Ribbon(const std::string& select);
  // Clicks a ribbon command with an item selected, answering its dialogs
  // from `answers`; a dialog left without an answer comes back as
  // "pending" with the module's texts.
  json Click(const std::string& command, const std::string& select, const std::vector<std::string>& answers);
  json CreateClass(const std::string& holder, const std::optional<std::string>& name);
  json RemoveClass(const std::string& item, const std::vector<std::string>& answers);
  json SetOption(const std::string& key, const std::string& value);
  json ClassFolders();
  json Examples(const std::string& folder);
  // A file of the project by its path relative to the project (checked),
  // for sending: it may be anything, even no regular file.
  std::filesystem::path ProjectFile(const std::string& path);
  std::string Thumbnail(const std::string& path);
  json Import(const std::string& item, const std::vector<UploadedFile>& files);

  // Editing classes and their examples (studio_editing.cpp). Example paths
  // are relative to the project and must name files right inside a class
  // folder (or the data folder); a class is named by its item path.
  json RenameClass(const std::string& item, const std::string& name);
  // To the project's trash, one removal for all of `paths`.
  json RemoveExamples(const std::vector<std::string>& paths);
  // The last removal back in place.
  json RestoreExamples();
  json MoveExamples(const std::vector<std::string>& paths, const std::string& toClass);
  // What an undo would bring back.
  json Trash();

  json StartBuild(const std::string& command);
  json StopBuild();
  // The running or last build, or nullptr.
  std::shared_ptr<BuildJob> Build();
  json Results();

  struct PublishForm {
    std::string to;
    std::string host;
    std::string port;
    std::string login;
    std::string password;
    std::string urlBase;
  };
  json Publish(const PublishForm& form);
  // The open project as publishing would publish it, shown without
  // publishing: its canonical folder and the public items in it.
  struct AppPreview {
    std::filesystem::path root;
    std::vector<std::string> published;
  };
  AppPreview Preview();
  // Opens the project's local publishing folder with the desktop: the one it
  // was last published to from here, else the default. Nothing of the
  // request names it. StudioError(404) while it does not exist, 409 when
  // the project publishes to an FTP server.
  json OpenPublishFolder();

  const StudioSettings& Settings() const { return settings_; }

 private:
  struct Kind;
  ProjectSession& Session();
  // Opens the project again when another session changed pwa.pwa since this
  // one read it, before anything of the session is used.
  void Refresh();
  // Runs `change` under the project's write lock, on the project as it is on
  // disk, and takes what it saved as read.
  template <typename Change>
  auto Changing(Change change);
  velmkit::TVelmContainer& Item(const std::string& path);
  std::filesystem::path ProjectFolder();
  std::string Relative(const std::string& absolute);
  json Opened(std::unique_ptr<ProjectSession> session, const std::string& notice);
  json TreeNode(const velmkit::TVelmTreeNode& node, const std::string& path);
  std::string DataFolder();
  // The files that `paths` name, each checked to be an example (its folder
  // a class's or the data folder, itself a regular file, no link).
  std::vector<std::filesystem::path> ExampleFiles(const std::vector<std::string>& paths);
  // The local folder that Publish All without a target fills, or nothing for
  // an FTP target. With the lock held.
  std::optional<std::filesystem::path> PublishFolder();

  StudioSettings settings_;
  std::vector<Kind> kinds_;
  RecentProjects recent_;
  ThumbnailCache thumbnails_;
  std::mutex mutex_;  // the module's code and the session
  std::unique_ptr<ProjectSession> session_;
  std::shared_ptr<BuildJob> build_;
  std::optional<std::filesystem::path> publishedTo_;  // the last folder published to from here
};

template <typename Change>
auto Studio::Changing(Change change) {
  std::optional<ProjectLock> writing;
  try {
    writing.emplace(ProjectLock::ForWriting(Session().Frame().ProjectFolder()));
  } catch (const CommandError& error) {
    throw StudioError(409, error.what());
  }
  Refresh();
  auto result = change(Session());
  session_->NoteDescriptor();
  return result;
}

}  // namespace velmhost
