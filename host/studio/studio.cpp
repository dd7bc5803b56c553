/*
 * Answers the studio page's requests against one open project session. It lists module kinds and
 * recent projects, opens or creates a project, walks the item tree, clicks ribbon commands through
 * a RequestUserInterface that answers the module's dialogs, imports uploads, lists example folders
 * and thumbnails, starts and stops builds, and publishes. mutex_ guards session_, build_ and
 * publishedTo_. Methods that only read files take the lock just long enough to get the project
 * folder. Methods that change the project run inside Changing. Reads call Refresh first, so that a
 * descriptor changed on disk by another program is loaded again.
 */
#include "studio.h"

#include <sys/stat.h>
#include <unistd.h>
#include <velmkit/resources.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>

#include "build_entry.h"
#include "build_options.h"
#include "build_results.h"
#include "class_commands.h"
#include "picture_conversion.h"
#include "project_creation.h"
#include "project_lock.h"
#include "publish_project.h"
#include "request_user_interface.h"
#include "ribbon_layout.h"
#include "user_folders.h"
#include "velmcommon/files.h"
#include "velmcommon/member_name.h"

namespace velmhost {

namespace fs = std::filesystem;
using json = nlohmann::json;

// A module as listed in the kinds, with the bytes of its widest icon; the string is empty when the
// module has none or its resources could not be read.
struct Studio::Kind {
  ModuleInfo module;
  std::string icon;  // the largest icon of the module's resources, a BMP
};

// Only the folders and the environment are filled in here; every other setting keeps its default.
StudioSettings DefaultStudioSettings(const EnvironmentLookup& environment, std::vector<fs::path> moduleFolders,
                                     std::string velmHome) {
  StudioSettings settings;
  settings.moduleFolders = std::move(moduleFolders);
  settings.velmHome = std::move(velmHome);
  settings.environment = environment;
  // Outside every project, so that nothing of it is ever published.
  settings.thumbnailFolder = UserFolder(environment, "XDG_CACHE_HOME", ".cache") / "velm" / "thumbnails";
  settings.recentFile =
      UserFolder(environment, "XDG_STATE_HOME", fs::path(".local") / "state") / "velm" / "studio-recent.json";
  return settings;
}

namespace {

// Text lines of a text example shown in a class listing.
constexpr std::size_t kShownLines = 3;
// At most this many bytes of a text example are read, whatever number of lines they hold.
constexpr std::size_t kShownBytes = 400;

// The extension is compared in lower case, so "A.JPG" counts as a picture; every unknown extension
// counts as text.
std::string ExampleType(const std::string& name) {
  std::string extension = fs::path(name).extension().string();
  std::transform(extension.begin(), extension.end(), extension.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  if (extension == ".jpg" || extension == ".jpeg" || extension == ".png" || extension == ".gif" ||
      extension == ".bmp" || extension == ".webp")
    return "picture";
  if (extension == ".wav" || extension == ".mp3" || extension == ".ogg" || extension == ".flac") return "sound";
  return "text";
}

// What the module's import dialog shows first decides how examples are
// recorded: pictures from the camera, sounds from the microphone, or text.
std::string RecordedAs(const std::vector<std::string>& patterns) {
  // For example, patterns {"*.wav"} give "sound", and no patterns at all give "text".
  return patterns.empty() ? "text" : ExampleType(patterns.front());
}

json OptionsJson(const std::vector<BuildOption>& options) {
  json list = json::array();
  for (const auto& option : options) {
    list.push_back({{"key", option.key},
                    {"tag", option.tag},
                    {"label", option.label},
                    {"text", option.edit->Text()},
                    {"enabled", option.edit->Enabled()}});
  }
  return list;
}

json CommandsJson(const std::vector<RibbonCommand>& commands) {
  json list = json::array();
  for (const auto& command : commands) {
    list.push_back({{"caption", command.caption},
                    {"separator", command.separator},
                    {"enabled", command.enabled},
                    {"items", CommandsJson(command.items)}});
  }
  return list;
}

json DialogJson(const RequestUserInterface& ui) {
  // pending stays null when no dialog is waiting for an answer.
  json answer = {{"messages", ui.Messages()}, {"pending", nullptr}};
  if (const auto& pending = ui.Pending()) {
    answer["pending"] = {{"kind", pending->kind}, {"caption", pending->caption}, {"text", pending->text}};
  }
  return answer;
}

json PathOrNull(const std::optional<fs::path>& path) { return path ? json(path->string()) : json(nullptr); }

// A refusal with what the module said about it.
std::string WithMessages(std::string why, const RequestUserInterface& ui) {
  for (const auto& message : ui.Messages()) why += " (" + message + ")";
  return why;
}

// A holder is a location container named train or test; its children are the classes.
bool IsHolder(const velmkit::TVelmContainer& item) {
  return dynamic_cast<const velmkit::TLocContainer*>(&item) != nullptr &&
         (item.Name() == "train" || item.Name() == "test");
}

// The text is cut at the third newline and carriage returns are dropped: "a\r\nb\nc\nd" gives
// "a\nb\nc". A file that cannot be read gives "".
std::string FirstLines(const fs::path& file) {
  const auto content = ReadProjectFile(file, kShownBytes);
  if (!content) return "";
  std::string text;
  std::size_t lines = 0;
  for (char c : content->bytes) {
    if (c == '\n' && ++lines == kShownLines) break;
    if (c != '\r') text += c;
  }
  return text;
}

// Only regular files that are not symbolic links are counted; a folder that cannot be opened gives
// 0.
int CountFiles(const fs::path& folder) {
  int count = 0;
  std::error_code error;
  for (const auto& entry : fs::directory_iterator(folder, error)) {
    if (entry.is_regular_file(error) && !entry.is_symlink(error)) ++count;
  }
  return count;
}

// A private folder for uploads on their way into the module's import.
class StagingFolder {
 public:
  StagingFolder() {
    std::string pattern = (fs::temp_directory_path() / "velm-studio-XXXXXX").string();
    // mkdtemp replaces the XXXXXX in the buffer in place and makes the folder readable only by its
    // owner.
    if (::mkdtemp(pattern.data()) == nullptr) throw StudioError(500, "cannot make a folder for the upload");
    path_ = pattern;
  }
  ~StagingFolder() {
    // Everything staged is removed whether the import succeeded or threw, and errors are ignored.
    std::error_code ignored;
    fs::remove_all(path_, ignored);
  }
  const fs::path& Path() const { return path_; }

 private:
  fs::path path_;
};

}  // namespace

Studio::Studio(StudioSettings settings)
    : settings_(std::move(settings)), recent_(settings_.recentFile), thumbnails_(settings_.thumbnailFolder) {
  // Every listed module becomes a kind, even when its resources fail to read.
  for (const auto& module : ListModules(settings_.moduleFolders).modules) {
    Kind kind{module, ""};
    try {
      const auto resources = velmkit::ReadModuleResources(module.file.string());
      const velmkit::ModuleIcon* largest = nullptr;
      for (const auto& icon : resources.icons) {
        // The strict comparison keeps the first of several icons that share the greatest width.
        if (largest == nullptr || icon.width > largest->width) largest = &icon;
      }
      if (largest != nullptr) kind.icon.assign(largest->bytes.begin(), largest->bytes.end());
    } catch (const std::exception&) {
      // Listed without an icon; opening it tells what is wrong.
    }
    kinds_.push_back(kind);
  }
}

// build_ is copied under the lock and stopped after the lock is released, so Stop runs without
// holding mutex_.
Studio::~Studio() {
  std::shared_ptr<BuildJob> build;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    build = build_;
  }
  if (build) build->Stop();
}

json Studio::Kinds() const {
  json list = json::array();
  for (const auto& kind : kinds_) {
    // Only whether there is an icon is sent; the bytes themselves come from KindIcon.
    list.push_back({{"kind", kind.module.kind},
                    {"component", kind.module.componentName},
                    {"product", kind.module.productName},
                    {"icon", !kind.icon.empty()}});
  }
  return list;
}

// The first kind with this name that has an icon wins; a kind without one gives nothing.
std::optional<std::string> Studio::KindIcon(const std::string& kind) const {
  for (const auto& known : kinds_) {
    if (known.module.kind == kind && !known.icon.empty()) return known.icon;
  }
  return std::nullopt;
}

json Studio::Recent() const {
  json list = json::array();
  for (const auto& folder : recent_.Folders()) {
    std::error_code error;
    // exists is true only while the folder still holds the project descriptor; an error while
    // checking counts as false.
    list.push_back({{"folder", folder},
                    {"name", fs::path(folder).filename().string()},
                    {"exists", fs::is_regular_file(fs::path(folder) / velmkit::TPubFrame::kDescriptorName, error)}});
  }
  return list;
}

namespace {

// lexically_normal folds "." and ".." without touching the disk: "/a/b/../c" becomes /a/c.
fs::path FolderFromRequest(const std::string& folder) {
  if (folder.empty() || folder[0] != '/') throw StudioError(400, "give the project folder as an absolute path");
  if (folder.find('\0') != std::string::npos) throw StudioError(400, "the folder name holds a NUL character");
  return fs::path(folder).lexically_normal();
}

}  // namespace

// The callers hold mutex_. Opening drops the previous build job and the last publish folder. A
// recent list that cannot be written is ignored, because the return of Remember is not used.
json Studio::Opened(std::unique_ptr<ProjectSession> session, const std::string& notice) {
  session_ = std::move(session);
  build_.reset();
  publishedTo_.reset();
  recent_.Remember(session_->Frame().ProjectFolder());
  return {{"folder", session_->Frame().ProjectFolder()}, {"notice", notice}};
}

json Studio::NewProject(const std::string& kind, const std::string& folder) {
  const fs::path target = FolderFromRequest(folder);
  std::lock_guard<std::mutex> lock(mutex_);
  // A running build keeps the current project in place; Read(0) is used only for its running flag.
  if (build_ && build_->Read(0).running) throw StudioError(409, "a build is running; stop it first");
  try {
    const ModuleInfo module = FindModule(settings_.moduleFolders, kind);
    PublishSettings publishing = ApplyPublishOverrides({}, {}, settings_.environment);
    CreatedProject created = CreateProject(module, target, settings_.moduleFolders, publishing);
    return Opened(std::move(created.session), created.standInNotice);
  } catch (const CommandError& error) {
    throw StudioError(422, error.what());
  } catch (const std::invalid_argument& error) {
    throw StudioError(422, error.what());
  }
}

json Studio::OpenProject(const std::string& folder) {
  const fs::path target = FolderFromRequest(folder);
  std::lock_guard<std::mutex> lock(mutex_);
  if (build_ && build_->Read(0).running) throw StudioError(409, "a build is running; stop it first");
  try {
    PublishSettings publishing = ApplyPublishOverrides({}, {}, settings_.environment);
    // No kind is forced on an existing project, unlike Refresh, which keeps the kind it had.
    return Opened(std::make_unique<ProjectSession>(target, settings_.moduleFolders, std::nullopt, publishing, ""), "");
  } catch (const CommandError& error) {
    throw StudioError(422, error.what());
  } catch (const std::invalid_argument& error) {
    throw StudioError(422, error.what());
  }
}

// Every method that needs a project goes through this method, which gives 409 when none is open.
ProjectSession& Studio::Session() {
  if (!session_) throw StudioError(409, "no project is open");
  return *session_;
}

// session_ is replaced only after the new session is built, so when reading fails the old session
// stays and the request gets 409. The new session keeps the module kind of the old one.
void Studio::Refresh() {
  if (!session_ || !session_->DescriptorChanged()) return;
  const fs::path folder = session_->Frame().ProjectFolder();
  try {
    PublishSettings publishing = ApplyPublishOverrides({}, {}, settings_.environment);
    session_ =
        std::make_unique<ProjectSession>(folder, settings_.moduleFolders, session_->Module().kind, publishing, "");
  } catch (const std::exception& error) {
    throw StudioError(409,
                      "pwa.pwa was changed by another program and cannot be read again: " + std::string(error.what()));
  }
}

fs::path Studio::ProjectFolder() { return Session().Frame().ProjectFolder(); }

// A trailing slash is removed first, so "/p/images/" in project /p gives "images". A path outside
// the project gives "".
std::string Studio::Relative(const std::string& absolute) {
  fs::path path(absolute);
  if (!path.has_filename()) path = path.parent_path();
  const fs::path relative = path.lexically_relative(ProjectFolder());
  return relative.empty() || *relative.begin() == ".." ? "" : relative.generic_string();
}

velmkit::TVelmContainer& Studio::Item(const std::string& path) {
  // The page names items by their names from the frame down, the way it got
  // them from the tree, so each step looks among the children only.
  velmkit::TVelmContainer* item = &Session().Frame();
  std::stringstream parts(path);
  std::string part;
  while (item != nullptr && std::getline(parts, part, '/')) {
    velmkit::TVelmContainer* child = nullptr;
    for (int i = 0; i < item->Count() && child == nullptr; ++i) {
      auto* candidate = dynamic_cast<velmkit::TVelmContainer*>(item->At(i));
      if (candidate != nullptr && candidate->Name() == part) child = candidate;
    }
    item = child;
  }
  // An empty path would name the frame itself, which is refused like a name that matches nothing.
  if (item == nullptr || path.empty()) throw StudioError(404, "no item '" + path + "' in the project");
  return *item;
}

json Studio::Project() {
  std::lock_guard<std::mutex> lock(mutex_);
  Refresh();
  // Unlike the other reads, this one answers null rather than 409 when no project is open, so the
  // page can ask before anything is open.
  if (!session_) return nullptr;
  ProjectSession& session = *session_;
  const auto patterns = ImportPatterns(session);
  return {{"name", session.Frame().Name()},
          {"folder", session.Frame().ProjectFolder()},
          {"kind", session.Module().kind},
          {"product", session.Module().productName},
          {"classFolders", HasClassFolders(session)},
          {"patterns", patterns},
          {"recordedAs", RecordedAs(patterns)},
          {"publicUrl", session.Frame().PublicUrl()},
          {"publishFolder", PathOrNull(PublishFolder())},
          {"building", build_ && build_->Read(0).running}};
}

// Paths are the captions joined with '/', beginning below the frame. The frame has no location.
// missing is set when an item names a location that does not exist.
json Studio::TreeNode(const velmkit::TVelmTreeNode& node, const std::string& path) {
  json shown = {{"caption", node.Caption()}, {"path", path}, {"children", json::array()}};
  if (const auto* item = dynamic_cast<const velmkit::TVelmContainer*>(node.GetObj())) {
    shown["className"] = item->ClassName();
    shown["holder"] = IsHolder(*item);
    if (dynamic_cast<const velmkit::TPubFrame*>(item) == nullptr) {
      const std::string location = ItemLocation(*item);
      std::error_code error;
      shown["location"] = Relative(location);
      shown["missing"] = !location.empty() && !fs::exists(location, error);
    }
  }
  for (int i = 0; i < node.Count(); ++i) {
    const velmkit::TVelmTreeNode& child = *node.Child(i);
    shown["children"].push_back(TreeNode(child, path.empty() ? child.Caption() : path + "/" + child.Caption()));
  }
  return shown;
}

json Studio::Tree() {
  std::lock_guard<std::mutex> lock(mutex_);
  Refresh();
  ProjectSession& session = Session();
  json roots = json::array();
  // The frame's own node is the root; item paths start below it.
  for (int i = 0; i < session.Tree().TopCount(); ++i) roots.push_back(TreeNode(*session.Tree().Top(i), ""));
  return roots;
}

json Studio::Ribbon(const std::string& select) {
  std::lock_guard<std::mutex> lock(mutex_);
  Refresh();
  ProjectSession& session = Session();
  // The item is selected before UpdateActions, so that the enabled state of each command matches
  // the selection.
  if (!select.empty()) session.Select(Item(select));
  velmkit::Application().UpdateActions(&session.MainForm());
  json groups = json::array();
  for (const auto& group : RibbonLayout(session.MainForm().Ribbon())) {
    groups.push_back({{"caption", group.caption},
                      {"commands", CommandsJson(group.commands)},
                      {"options", OptionsJson(group.options)},
                      {"links", group.links}});
  }
  return groups;
}

json Studio::Click(const std::string& command, const std::string& select, const std::vector<std::string>& answers) {
  std::lock_guard<std::mutex> lock(mutex_);
  return Changing([&](ProjectSession& session) {
    // The answers go to the interface that answers the module's dialogs during the click; a dialog
    // it cannot answer comes back as pending.
    RequestUserInterface ui(answers);
    ScopedUserInterface answering(ui);
    try {
      if (!select.empty()) session.Select(Item(select));
      session.Click(command);
    } catch (const CommandError& error) {
      throw StudioError(422, error.what());
    }
    return DialogJson(ui);
  });
}

json Studio::CreateClass(const std::string& holder, const std::optional<std::string>& name) {
  // Without a name the module asks for one: its caption and prompt go to the person.
  if (!name) return Click("Create &Class", holder, {});
  std::lock_guard<std::mutex> lock(mutex_);
  return Changing([&](ProjectSession& session) {
    velmkit::TVelmContainer& item = Item(holder);
    RequestUserInterface ui;
    try {
      // Given a name, the class is made directly; a refusal carries the messages the module gave
      // on the way.
      velmkit::TVelmContainer& made = velmhost::CreateClass(session, ui, item, *name);
      return json{{"created", holder + "/" + made.Name()}, {"pending", nullptr}};
    } catch (const CommandError& error) {
      throw StudioError(422, WithMessages(error.what(), ui));
    }
  });
}

json Studio::RemoveClass(const std::string& item, const std::vector<std::string>& answers) {
  std::lock_guard<std::mutex> lock(mutex_);
  return Changing([&](ProjectSession& session) {
    velmkit::TVelmContainer& target = Item(item);
    RequestUserInterface ui(answers);
    try {
      const bool removed = velmhost::RemoveClass(session, ui, target);
      json answer = DialogJson(ui);
      // removed tells the page whether the class went, next to any dialog that still waits for an
      // answer.
      answer["removed"] = removed;
      return answer;
    } catch (const CommandError& error) {
      throw StudioError(422, error.what());
    }
  });
}

json Studio::SetOption(const std::string& key, const std::string& value) {
  std::lock_guard<std::mutex> lock(mutex_);
  return Changing([&](ProjectSession& session) {
    // The options are read from the ribbon on each call and sent back after the change, so the
    // page sees the value as it was stored.
    const auto options = BuildOptions(session.MainForm().Ribbon());
    try {
      SetBuildOption(session.Frame(), options, key, value);
    } catch (const CommandError& error) {
      throw StudioError(422, error.what());
    }
    return OptionsJson(options);
  });
}

std::string Studio::DataFolder() {
  // Where Open Class imports, seen as a person sees it: the dialog opens
  // there and is cancelled.
  RequestUserInterface ui;
  ScopedUserInterface answering(ui);
  // The callers hold mutex_. A CommandError from the click goes up to the caller; a dialog that
  // never opens gives "".
  Session().Click("&Open Class");
  return ui.LastOpenDialog() ? Relative(ui.LastOpenDialog()->folder) : "";
}

json Studio::ClassFolders() {
  std::lock_guard<std::mutex> lock(mutex_);
  Refresh();
  ProjectSession& session = Session();
  json answer = {{"holders", json::array()}, {"dataFolder", nullptr}};
  // A project without class folders shows only its data folder, with the number of files in it.
  if (!HasClassFolders(session)) {
    try {
      const std::string folder = DataFolder();
      if (!folder.empty()) answer["dataFolder"] = {{"folder", folder}, {"count", CountFiles(ProjectFolder() / folder)}};
    } catch (const CommandError&) {
      // A project without an import command shows no data folder.
    }
    return answer;
  }
  // A depth-first walk with two parallel stacks of items and paths. Children are pushed in reverse
  // so that they are popped in tree order. A holder lists its classes, and the walk does not go
  // below it.
  std::vector<const velmkit::TVelmContainer*> pending = {&session.Frame()};
  std::vector<std::string> paths = {""};
  while (!pending.empty()) {
    const velmkit::TVelmContainer* item = pending.back();
    const std::string path = paths.back();
    pending.pop_back();
    paths.pop_back();
    if (IsHolder(*item)) {
      json holder = {{"name", item->Name()}, {"path", path}, {"classes", json::array()}};
      for (int i = 0; i < item->Count(); ++i) {
        const auto* child = dynamic_cast<const velmkit::TVelmContainer*>(item->At(i));
        if (child == nullptr) continue;
        // A class whose folder is outside the project or has no location gets "" and a count of 0.
        const std::string folder = Relative(ItemLocation(*child));
        holder["classes"].push_back({{"name", child->Name()},
                                     {"path", path + "/" + child->Name()},
                                     {"folder", folder},
                                     {"count", folder.empty() ? 0 : CountFiles(ProjectFolder() / folder)}});
      }
      answer["holders"].push_back(holder);
      continue;
    }
    for (int i = item->Count() - 1; i >= 0; --i) {
      if (const auto* child = dynamic_cast<const velmkit::TVelmContainer*>(item->At(i))) {
        pending.push_back(child);
        paths.push_back(path.empty() ? child->Name() : path + "/" + child->Name());
      }
    }
  }
  return answer;
}

json Studio::Examples(const std::string& folder) {
  fs::path project;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    project = ProjectFolder();
  }
  fs::path real;
  try {
    real = ResolveInProject(project, folder);
  } catch (const PathRefused& refused) {
    throw StudioError(403, refused.what());
  }
  std::error_code error;
  if (!fs::is_directory(real, error)) throw StudioError(404, "'" + folder + "' is no folder of the project");
  // Both sides are canonical, so the base is the folder as seen from the project, for example
  // images/train/pilot.
  const std::string base = real.lexically_relative(fs::canonical(project, error)).generic_string();
  json files = json::array();
  std::vector<fs::directory_entry> entries;
  for (const auto& entry : fs::directory_iterator(real, error)) {
    if (entry.is_regular_file(error) && !entry.is_symlink(error)) entries.push_back(entry);
  }
  // Sorting by path puts the files in byte order of their names.
  std::sort(entries.begin(), entries.end(),
            [](const fs::directory_entry& a, const fs::directory_entry& b) { return a.path() < b.path(); });
  // The pictures the last build left out, by "set/class/file", which the
  // class folders end with (images/train/pilot/a.jpg).
  std::map<std::string, std::string> leftOut;
  for (const auto& picture : ReadLeftOutPictures(project)) {
    leftOut.emplace(picture.set + "/" + picture.picture, picture.reason);
  }
  // A key matches the whole path, or its end when a '/' comes just before it. Key
  // train/pilot/a.jpg matches images/train/pilot/a.jpg but not images/otrain/pilot/a.jpg.
  const auto reasonLeftOut = [&](const std::string& path) -> json {
    for (const auto& [key, reason] : leftOut) {
      if (path == key || (path.size() > key.size() && path.compare(path.size() - key.size(), key.size(), key) == 0 &&
                          path[path.size() - key.size() - 1] == '/')) {
        return reason;
      }
    }
    return nullptr;
  };
  for (const auto& entry : entries) {
    const std::string name = entry.path().filename().string();
    struct stat info {};
    // lstat does not follow a link; a file removed since the listing is skipped.
    if (::lstat(entry.path().c_str(), &info) != 0) continue;
    json file = {
        {"name", name},
        {"path", base + "/" + name},
        {"size", info.st_size},
        {"modified", std::to_string(static_cast<long long>(info.st_mtim.tv_sec) * 1000000000LL + info.st_mtim.tv_nsec)},
        {"type", ExampleType(name)},
        // Changes with the file at this path, for the thumbnail's address.
        {"version", std::to_string(static_cast<long long>(info.st_mtim.tv_sec) * 1000000000LL + info.st_mtim.tv_nsec) +
                        "." + std::to_string(info.st_ino)}};
    // Only text examples carry their first lines.
    if (file["type"] == "text") file["lines"] = FirstLines(entry.path());
    if (const json reason = reasonLeftOut(base + "/" + name); !reason.is_null()) file["leftOut"] = reason;
    files.push_back(file);
  }
  return {{"folder", base}, {"files", files}};
}

fs::path Studio::ProjectFile(const std::string& path) {
  fs::path project;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    project = ProjectFolder();
  }
  try {
    return ResolveInProject(project, path);
  } catch (const PathRefused& refused) {
    throw StudioError(403, refused.what());
  }
}

std::string Studio::Thumbnail(const std::string& path) {
  fs::path project;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    project = ProjectFolder();
  }
  fs::path real;
  try {
    real = ResolveInProject(project, path);
  } catch (const PathRefused& refused) {
    throw StudioError(403, refused.what());
  }
  struct stat info {};
  if (::lstat(real.c_str(), &info) != 0 || !S_ISREG(info.st_mode))
    throw StudioError(404, "'" + path + "': no such file");
  // The nanosecond time and the size let thumbnails_ tell whether a cached thumbnail still fits
  // the file.
  const long long modified = static_cast<long long>(info.st_mtim.tv_sec) * 1000000000LL + info.st_mtim.tv_nsec;
  // A picture moved in over the place of another keeps its own time and
  // size, which may be the other's: its inode tells them apart.
  const auto thumbnail =
      thumbnails_.Thumbnail(real.string() + '\n' + std::to_string(info.st_ino),
                            static_cast<std::uintmax_t>(info.st_size), modified, [&]() -> std::optional<std::string> {
                              // The file is read only when thumbnails_ calls this function, and
                              // never more than the limit of one example.
                              const auto content = ReadProjectFile(real, settings_.maxFileBytes);
                              if (!content) return std::nullopt;
                              return content->bytes;
                            });
  // 415: the file exists, but no thumbnail could be made of it.
  if (!thumbnail) throw StudioError(415, "'" + path + "' holds no picture that a thumbnail can be made of");
  return *thumbnail;
}

// Works in two steps. Without the lock, the uploads are checked, converted where the import would
// skip them, and written into a private folder. Then, under the lock, the module imports from
// there. A file that cannot be converted is reported and skipped; a bad name, an oversized file or
// a name sent twice refuses the whole request.
json Studio::Import(const std::string& item, const std::vector<UploadedFile>& files) {
  if (files.empty()) throw StudioError(400, "no files were sent");
  std::vector<std::string> patterns;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    // The patterns are read under the lock before the staging work starts, so conversion decisions
    // use the module's current import.
    patterns = ImportPatterns(Session());
  }
  StagingFolder staging;
  std::vector<std::string> staged;
  json outcome = json::array();
  // PNG and WebP pictures come in as the JPEG the module keeps, by their new names.
  std::map<std::string, std::string> convertedFrom;
  for (const auto& file : files) {
    // A '/' is refused on top of whatever MemberNameProblem finds, so every upload lands directly
    // in the staging folder.
    if (const auto problem = velmcommon::MemberNameProblem(file.name);
        problem || file.name.find('/') != std::string::npos) {
      throw StudioError(400, "'" + file.name + "' is no plain file name" + (problem ? ": " + *problem : ""));
    }
    if (file.bytes.size() > settings_.maxFileBytes) {
      // Shifting by 20 gives the limit in whole MiB, rounded down.
      throw StudioError(413, "'" + file.name + "' is larger than " + std::to_string(settings_.maxFileBytes >> 20) +
                                 " MiB, the limit of one example");
    }
    std::string name = file.name;
    std::string converted;
    if (const auto extension = JpegExtensionFor(patterns, file.name)) {
      try {
        converted = ConvertToJpeg(file.bytes);
      } catch (const ConversionError& error) {
        outcome.push_back({{"name", file.name}, {"problem", "not converted to JPEG: " + std::string(error.what())}});
        continue;
      }
      // "shot.PNG" with the pattern "*.jpg" is staged as shot.jpg, and convertedFrom maps it back
      // to shot.PNG.
      name = fs::path(file.name).stem().string() + *extension;
      convertedFrom[name] = file.name;
    }
    const fs::path target = staging.Path() / name;
    // The check is made on the staged name, so a.png converted to a.jpg collides with an a.jpg
    // sent in the same request.
    for (const auto& earlier : staged) {
      if (earlier == target.string()) {
        throw StudioError(400, "'" + file.name + "' was sent twice" + (name == file.name ? "" : " (as " + name + ")"));
      }
    }
    try {
      velmcommon::WriteFileAtomically(target.string(), convertedFrom.count(name) ? converted : file.bytes);
    } catch (const velmcommon::FileError& error) {
      throw StudioError(500, error.what());
    }
    staged.push_back(target.string());
  }

  // When every file failed to convert, the project is not touched and only the problems are
  // returned.
  if (staged.empty()) return {{"folder", ""}, {"imported", 0}, {"converted", 0}, {"files", outcome}};
  std::lock_guard<std::mutex> lock(mutex_);
  const ImportReport report = Changing([&](ProjectSession& session) {
    velmkit::TVelmContainer* target = item.empty() ? nullptr : &Item(item);
    // An empty item is accepted only by projects that import into a single data folder.
    if (target == nullptr && HasClassFolders(session)) throw StudioError(400, "choose the class to import into");
    RequestUserInterface ui;
    try {
      return ImportFiles(session, ui, target, staged);
    } catch (const CommandError& error) {
      throw StudioError(422, error.what());
    }
  });
  // A converted file is counted only when it was imported without a problem.
  int converted = 0;
  for (const auto& file : report.files) {
    const std::string name = fs::path(file.file).filename().string();
    json shown = {{"name", name}, {"problem", file.problem}};
    if (const auto found = convertedFrom.find(name); found != convertedFrom.end()) {
      shown["convertedFrom"] = found->second;
      if (file.problem.empty()) ++converted;
    }
    outcome.push_back(shown);
  }
  return {
      {"folder", Relative(report.folder)}, {"imported", report.imported}, {"converted", converted}, {"files", outcome}};
}

json Studio::StartBuild(const std::string& command) {
  std::lock_guard<std::mutex> lock(mutex_);
  Refresh();
  ProjectSession& session = Session();
  // A second build is refused before the project lock is even tried.
  if (build_ && build_->Read(0).running) throw StudioError(409, "a build is running");
  EntryRun run;
  std::optional<ProjectLock> building;
  try {
    // The process id in the holder's description tells another velm which process is building.
    building.emplace(ProjectLock::ForBuilding(session.Frame().ProjectFolder(),
                                              "velm studio (process " + std::to_string(::getpid()) + ")"));
  } catch (const CommandError& error) {
    throw StudioError(409, error.what());
  }
  try {
    RequestUserInterface ui;
    ScopedUserInterface answering(ui);
    // The module's build command runs while the project lock is held; the entry it picked is then
    // run by the job.
    run = ClickBuild(session, command);
  } catch (const CommandError& error) {
    throw StudioError(422, error.what());
  }
  // The lock moves into the job; a job that is replaced stays reachable for anyone who took it
  // through Build.
  build_ = std::make_shared<BuildJob>(run, settings_.environment, settings_.velmHome, std::move(*building));
  build_->Start();
  return {{"entry", run.entryName}};
}

json Studio::StopBuild() {
  std::lock_guard<std::mutex> lock(mutex_);
  if (!build_ || !build_->Read(0).running) throw StudioError(409, "no build is running");
  // Stop is only asked for here; the answer does not wait for the build to end.
  build_->Stop();
  return {{"stopping", true}};
}

std::shared_ptr<BuildJob> Studio::Build() {
  std::lock_guard<std::mutex> lock(mutex_);
  // The caller gets its own share of the job and can read it without mutex_, even after the job is
  // replaced.
  return build_;
}

json Studio::Results() {
  fs::path project;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    project = ProjectFolder();
  }
  const BuildResults results = ReadBuildResults(project);
  json charts = json::array();
  for (const auto& chart : results.charts) {
    json curves = json::array();
    for (const auto& curve : chart.curves) curves.push_back({{"name", curve.name}, {"values", curve.values}});
    charts.push_back({{"title", chart.title}, {"curves", curves}});
  }
  // builtAt is null when the project has not been built yet.
  return {{"builtAt", results.builtAt ? json(static_cast<long long>(*results.builtAt)) : json(nullptr)},
          {"accuracy", results.accuracy},
          {"test", TestResultsJson(results.test)},
          {"charts", charts},
          {"missingCurves", results.missingCurves},
          {"reports", results.reports}};
}

json Studio::Publish(const PublishForm& form) {
  std::lock_guard<std::mutex> lock(mutex_);
  // An empty form field counts as not given, so that the override is left to the environment and
  // the project's settings.
  const auto given = [](const std::string& text) {
    return text.empty() ? std::optional<std::string>() : std::optional<std::string>(text);
  };
  PublishRequest request;
  request.to = form.to;
  request.urlBase = given(form.urlBase);
  try {
    request.account = ApplyPublishOverrides(
        {}, {given(form.host), given(form.port), given(form.login), given(form.password)}, settings_.environment);
  } catch (const std::invalid_argument& error) {
    throw StudioError(400, error.what());
  }
  return Changing([&](ProjectSession& session) {
    RequestUserInterface ui;
    ScopedUserInterface answering(ui);
    try {
      const PublishOutcome outcome = PublishProject(session, request, settings_.environment, nullptr);
      // Only a folder target is remembered, so that its contents can be previewed.
      if (outcome.target.kind == PublishTarget::Kind::Folder) publishedTo_ = outcome.target.folder;
      json answer = DialogJson(ui);
      answer["files"] = outcome.fileCount;
      answer["target"] = DescribeTarget(outcome.target);
      answer["publicUrl"] = outcome.publicUrl;
      answer["preview"] = outcome.target.kind == PublishTarget::Kind::Folder;
      answer["publishFolder"] = PathOrNull(PublishFolder());
      answer["saveError"] = outcome.saveError;
      const std::string warning = PublishWarning(ReadLastBuild(session.Frame().ProjectFolder()));
      // The warning about the last build is sent only when it has something to say.
      answer["buildWarning"] = warning.empty() ? json(nullptr) : json(warning);
      return answer;
    } catch (const CommandError& error) {
      // A refused publish carries the messages the module gave on the way.
      throw StudioError(422, WithMessages(error.what(), ui));
    }
  });
}

}  // namespace velmhost
