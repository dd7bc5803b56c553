/*
 * Opens a project as the desktop host would. It picks the module from the given kind or the
 * descriptor, loads its library, and builds a component tree under root_: main form, tree view,
 * page window and the module's shell form. It then reads the frame and fills the tree, pages and
 * ribbon. FindItem, Select and Click then drive the module's commands through that ribbon. The
 * descriptor stamp lets callers detect that pwa.pwa changed after this session read or last noted
 * it.
 */
#include "project_session.h"

#include <sys/stat.h>

#include <sstream>

#include "module_loader.h"

namespace velmhost {

namespace fs = std::filesystem;

namespace {

std::string ModuleOfDescriptor(const fs::path& folder) {
  try {
    // Descriptor read failures become CommandError, so callers handle one kind of fault. An empty
    // result means the descriptor names no module.
    return velmkit::TPubFrame::ReadPluginModule(folder.string());
  } catch (const velmkit::DescriptorError& error) {
    throw CommandError(error.what());
  }
}

// A replaced file (the atomic writer renames a new one into place) has
// another inode; one changed in place has another size or time.
std::string DescriptorStamp(const fs::path& descriptor) {
  struct stat info {};
  // A descriptor that cannot be stat'ed stamps as "missing", so one that vanishes after being read
  // compares as changed.
  if (::stat(descriptor.c_str(), &info) != 0) return "missing";
  return std::to_string(info.st_dev) + ":" + std::to_string(info.st_ino) + ":" + std::to_string(info.st_size) + ":" +
         std::to_string(info.st_mtim.tv_sec) + "." + std::to_string(info.st_mtim.tv_nsec);
}

}  // namespace

ProjectSession::ProjectSession(const fs::path& folder, const std::vector<fs::path>& moduleFolders,
                               const std::optional<std::string>& kind, const PublishSettings& publishing,
                               const std::string& publicUrlBase) {
  RequireProjectFolder(folder);
  // An empty kind counts as not given, and the descriptor's module is used instead.
  std::string wanted = kind.value_or("");
  if (wanted.empty()) wanted = ModuleOfDescriptor(folder);
  if (wanted.empty()) {
    throw CommandError((folder / velmkit::TPubFrame::kDescriptorName).string() + ": names no module; give --kind KIND");
  }
  module_ = FindModule(moduleFolders, wanted);
  const velmkit::TFormClass* formClass = LoadModuleLibrary(module_.file);

  root_ = std::make_unique<velmkit::TComponent>(nullptr);
  mainForm_ = new velmkit::TVelmMainForm(root_.get());
  tree_ = new velmkit::TVelmTreeView(root_.get());
  pages_ = new velmkit::TPageWin(root_.get());
  tree_->SetVelmWin(pages_);
  velmkit::TVelmForm* form = formClass->Create(root_.get());
  form_ = dynamic_cast<velmkit::TVelmShellForm*>(form);
  // Publishing settings, the ribbon page and the build hook are set through the shell form type. A
  // form of any other class is deleted and the session refused.
  if (form_ == nullptr) {
    delete form;
    throw CommandError(module_.file.string() + ": its form class " + formClass->ClassName() + " is no shell form");
  }
  form_->SetPublishHost(publishing.host);
  form_->SetPublishPort(publishing.port);
  form_->SetPublishLogin(publishing.login);
  form_->SetPublishPassword(publishing.password);
  form_->SetPublicUrlBase(publicUrlBase);

  // Taken before reading, so that a change while it is read shows as one.
  descriptorStamp_ = DescriptorStamp(folder / velmkit::TPubFrame::kDescriptorName);
  try {
    // The folder is made absolute and normalized, so the frame's paths do not depend on how the
    // folder was written: "proj/../proj" opens as "<cwd>/proj".
    frame_ = velmkit::TPubFrame::Open(fs::absolute(folder).lexically_normal().string(), form_, root_.get());
  } catch (const velmkit::DescriptorError& error) {
    throw CommandError(error.what());
  }
  velmkit::BuildProjectTree(*frame_, *tree_);
  // The host shows a page per build entry, captioned with the entry name.
  for (int i = 0; i < frame_->BuildList()->Count(); ++i) pages_->AddPage(frame_->BuildList()->Strings(i));

  velmkit::TRibbon* ribbon = mainForm_->Ribbon();
  // The ribbon page is captioned with the product name, or with the kind when the resources gave
  // none. The module's OnBuildRibbon handler, when set, fills it.
  if (ribbon != nullptr)
    form_->SetRibbonPage(ribbon->AddPage(module_.productName.empty() ? module_.kind : module_.productName));
  if (form_->OnBuildRibbon) form_->OnBuildRibbon(mainForm_);
}

ProjectSession::~ProjectSession() = default;

velmkit::TVelmContainer& ProjectSession::FindItem(const std::string& path) const {
  std::stringstream parts(path);
  std::string part;
  velmkit::TVelmContainer* item = nullptr;
  while (std::getline(parts, part, '/')) {
    // Empty parts are skipped, so "/train//cats/" finds the same item as "train/cats".
    if (part.empty()) continue;
    if (item == nullptr) {
      // Only the first part is searched for through the whole frame. Each later part is looked up
      // among the direct container children of the item found so far.
      item = frame_->ObjectOfName(part);
    } else {
      velmkit::TVelmContainer* child = nullptr;
      // The first child with that name wins; children that are not containers are passed over.
      for (int i = 0; i < item->Count() && child == nullptr; ++i) {
        auto* candidate = dynamic_cast<velmkit::TVelmContainer*>(item->At(i));
        if (candidate != nullptr && candidate->Name() == part) child = candidate;
      }
      item = child;
    }
    if (item == nullptr) throw CommandError("no item '" + path + "' in the project");
  }
  // Reached only when the path has no non-empty part, such as "" or "/".
  if (item == nullptr) throw CommandError("no item '" + path + "' in the project");
  return *item;
}

void ProjectSession::Select(velmkit::TVelmContainer& item) {
  if (!tree_->SelectObject(&item)) throw CommandError("item '" + item.Name() + "' is not shown in the project tree");
}

velmkit::TActionClientItem* ProjectSession::RibbonItem(const std::string& caption) const {
  return velmkit::FindRibbonItem(mainForm_->Ribbon(), caption);
}

void ProjectSession::Click(const std::string& caption) {
  // Actions are updated first so Enabled reflects the current selection, as the desktop's idle
  // update would.
  velmkit::Application().UpdateActions(mainForm_);
  velmkit::TActionClientItem* item = RibbonItem(caption);
  const std::string shown = velmkit::StripHotkey(caption);
  if (item == nullptr || item->Action() == nullptr) {
    throw CommandError("the " + module_.kind + " module has no \"" + shown + "\" command");
  }
  // A command the ribbon has but that the selection does not allow is refused rather than clicked.
  if (!item->Action()->Enabled()) throw CommandError("\"" + shown + "\" is not available for the selected item");
  item->Click();
}

void RequireProjectFolder(const fs::path& folder) {
  if (!fs::is_regular_file(folder / velmkit::TPubFrame::kDescriptorName)) {
    throw CommandError(folder.string() + ": not a project folder (no " + velmkit::TPubFrame::kDescriptorName + ")");
  }
}

// Compares device, inode, size and modification time.
bool ProjectSession::DescriptorChanged() const { return DescriptorStamp(frame_->DescriptorPath()) != descriptorStamp_; }

// Meant to follow this session's own save, so that its own write is not later taken for another
// session's change.
void ProjectSession::NoteDescriptor() { descriptorStamp_ = DescriptorStamp(frame_->DescriptorPath()); }

std::string ItemLocation(const velmkit::TVelmContainer& item) {
  // Host-defined containers and the frame give their FileName; any other item gives its Path.
  const bool hostClass = dynamic_cast<const velmkit::TPubContainer*>(&item) != nullptr ||
                         dynamic_cast<const velmkit::TLocContainer*>(&item) != nullptr ||
                         dynamic_cast<const velmkit::TPubFrame*>(&item) != nullptr;
  if (hostClass) return item.GetFileName();
  std::string path = item.GetPath();
  // One trailing '/' is dropped: "data/cats/" becomes "data/cats", while "/" stays whole.
  if (path.size() > 1 && path.back() == '/') path.pop_back();
  return path;
}

}  // namespace velmhost
