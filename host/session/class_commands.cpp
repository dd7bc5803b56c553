/*
 * Carries out class commands on a project session, mostly by selecting an item, clicking one of
 * the module's ribbon captions with queued answers for its prompts, and then checking the item
 * tree for the effect. Renaming is done here instead: the name is checked, the item's name and
 * file name are changed, its folder is renamed and the project is saved, with the earlier steps
 * undone when a later one fails. Importing answers the module's file dialog with the given files
 * and reports, file by file, what landed in the folder the dialog showed.
 */
#include "class_commands.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <set>

#include "class_name_check.h"
#include "dialog_filter.h"
#include "module_catalog.h"
#include "request_user_interface.h"
#include "velmcommon/files.h"

namespace velmhost {

namespace fs = std::filesystem;

namespace {

// Finds the direct child container with exactly this name after passing over `skip` earlier ones
// of that name; skip 0 gives the first. Only matching children count skip down.
velmkit::TVelmContainer* ChildNamed(const velmkit::TVelmContainer& parent, const std::string& name, int skip) {
  for (int i = 0; i < parent.Count(); ++i) {
    auto* child = dynamic_cast<velmkit::TVelmContainer*>(parent.At(i));
    if (child != nullptr && child->Name() == name && skip-- == 0) return child;
  }
  return nullptr;
}

// With two children named "cat", lookups with skip 0 and 1 succeed and skip 2 gives null, so the
// count is 2.
int CountChildrenNamed(const velmkit::TVelmContainer& parent, const std::string& name) {
  int count = 0;
  while (ChildNamed(parent, name, count) != nullptr) ++count;
  return count;
}

// A class folder is an item of the module's own class; the host's items
// (the holders train and test among them) are not.
bool IsModuleClass(const velmkit::TVelmContainer& item) {
  return dynamic_cast<const velmkit::TLocContainer*>(&item) == nullptr &&
         dynamic_cast<const velmkit::TPubContainer*>(&item) == nullptr &&
         dynamic_cast<const velmkit::TPubFrame*>(&item) == nullptr;
}

// What a copy left when its process ended before it was complete. Imports
// into one project are one at a time (the project's write lock), so none of
// these belongs to a copy under way.
void RemoveUnfinishedCopies(const fs::path& folder) {
  std::error_code error;
  // With the error-code overload, a folder that cannot be opened gives an empty loop. Links are
  // skipped, since is_regular_file follows them.
  for (const auto& entry : fs::directory_iterator(folder, error)) {
    if (entry.is_regular_file(error) && !entry.is_symlink(error) &&
        velmcommon::IsTemporaryFileName(entry.path().filename().string())) {
      fs::remove(entry.path(), error);
    }
  }
}

// The item's FileName with its last part named `name` (the descriptor keeps
// backslashes); empty stays empty, as the module's own classes have none.
std::string RenamedFileName(const std::string& fileName, const std::string& name) {
  if (fileName.empty()) return fileName;
  // "classes\\cat" with "dog" gives "classes\\dog"; a FileName without a separator becomes just
  // "dog".
  const auto cut = fileName.find_last_of("\\/");
  return cut == std::string::npos ? name : fileName.substr(0, cut + 1) + name;
}

// lstat compares the entries themselves, not where links lead; the same device and inode under two
// names, as with "Cat" and "cat" on a file system that ignores case, is one entry.
bool SameFile(const fs::path& a, const fs::path& b) {
  struct stat first {};
  struct stat second {};
  return ::lstat(a.c_str(), &first) == 0 && ::lstat(b.c_str(), &second) == 0 && first.st_dev == second.st_dev &&
         first.st_ino == second.st_ino;
}

// Renames a folder, never over anything at the new name; a change of
// letter case on a file system that ignores it is the same folder.
void RenameFolder(const fs::path& from, const fs::path& to) {
  if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return;
  // errno is kept before SameFile's lstat calls can change it; the plain rename runs only when
  // both names are one folder.
  const int cause = errno;
  if (cause == EEXIST && SameFile(from, to) && ::rename(from.c_str(), to.c_str()) == 0) return;
  throw CommandError(cause == EEXIST ? "a folder " + to.filename().string() + " is there already"
                                     : "the folder " + from.string() + " cannot be renamed: " + std::strerror(cause));
}

void CollectClassFolders(const velmkit::TVelmContainer& item, std::vector<std::string>& folders) {
  for (int i = 0; i < item.Count(); ++i) {
    const auto* child = dynamic_cast<const velmkit::TVelmContainer*>(item.At(i));
    if (child == nullptr) continue;
    // Recursion goes through host items such as the holders but stops at a class, so classes
    // inside a class are not collected.
    if (IsModuleClass(*child)) {
      if (const std::string folder = ItemLocation(*child); !folder.empty()) folders.push_back(folder);
    } else {
      CollectClassFolders(*child, folders);
    }
  }
}

}  // namespace

bool HasClassFolders(const ProjectSession& session) { return session.RibbonItem("Create &Class") != nullptr; }

velmkit::TVelmContainer& CreateClass(ProjectSession& session, RequestUserInterface& ui, velmkit::TVelmContainer& holder,
                                     const std::string& name) {
  // Counting first lets the lookup below pass over same-named children that were already there:
  // with one "cat" before, the new class is the second.
  const int before = CountChildrenNamed(holder, name);
  // Queued before the click, as the module's name prompt is answered from the queue during it.
  ui.QueueAnswer(name);
  {
    ScopedUserInterface answering(ui);
    session.Select(holder);
    session.Click("Create &Class");
  }
  velmkit::TVelmContainer* made = ChildNamed(holder, name, before);
  if (made == nullptr) throw CommandError("the module created no class '" + name + "' under '" + holder.Name() + "'");
  return *made;
}

bool RemoveClass(ProjectSession& session, RequestUserInterface& ui, velmkit::TVelmContainer& item) {
  velmkit::TVelmContainer* parent = item.GetParent();
  ScopedUserInterface answering(ui);
  session.Select(item);
  session.Click("&Remove Class");
  // Success is read from the tree: the item is no longer among its parent's children, or it has no
  // parent.
  return parent == nullptr || parent->IndexOf(&item) < 0;
}

void RenameClass(ProjectSession& session, velmkit::TVelmContainer& item, const std::string& name) {
  velmkit::TVelmContainer* holder = item.GetParent();
  if (!IsModuleClass(item) || holder == nullptr) throw CommandError("'" + item.Name() + "' is no class");
  const auto refuse = [&](const std::string& why) {
    throw CommandError("The class \"" + item.Name() + "\" was not renamed to \"" + name + "\": " + why + ".");
  };
  if (name == item.Name()) refuse("that is its name already");
  if (const std::string problem = velmcore::ClassNameProblem(name); !problem.empty()) refuse(problem);
  for (int i = 0; i < holder->Count(); ++i) {
    const auto* other = dynamic_cast<const velmkit::TVelmContainer*>(holder->At(i));
    // Any container child blocks the name, not only classes.
    if (other != nullptr && other != &item && velmkit::SameText(other->Name(), name)) {
      refuse("a class of that name is already in " + holder->Name());
    }
  }
  const std::string oldName = item.Name();
  const std::string oldFileName = item.FileName();
  const fs::path oldFolder = ItemLocation(item);
  std::error_code error;
  // symlink_status keeps a link at the old place from counting as a folder, so only a real folder
  // gets renamed.
  const bool hasFolder = !oldFolder.empty() && fs::is_directory(fs::symlink_status(oldFolder, error));
  // The item changes first because ItemLocation derives the new folder from it; undoItem restores
  // both values on the failures below.
  item.SetName(name);
  item.SetFileName(RenamedFileName(oldFileName, name));
  const fs::path newFolder = ItemLocation(item);
  const auto undoItem = [&] {
    item.SetName(oldName);
    item.SetFileName(oldFileName);
  };
  if (newFolder.empty()) {
    undoItem();
    refuse("it names no folder beside the class's");
  }
  if (hasFolder) {
    try {
      RenameFolder(oldFolder, newFolder);
    } catch (const CommandError& failed) {
      undoItem();
      refuse(failed.what());
    }
  }
  // A failed save puts the folder and the item back.
  if (!session.Form().Save(nullptr)) {
    if (hasFolder) ::rename(newFolder.c_str(), oldFolder.c_str());
    undoItem();
    refuse("the project cannot be saved: " + session.Frame().LastError());
  }
  // The tree caption changes only once the save succeeded.
  if (velmkit::TVelmTreeNode* node = item.GetTreeNode()) node->SetCaption(name);
}

std::vector<std::string> ClassFolders(const ProjectSession& session) {
  std::vector<std::string> folders;
  CollectClassFolders(session.Frame(), folders);
  return folders;
}

ImportReport ImportFiles(ProjectSession& session, RequestUserInterface& ui, velmkit::TVelmContainer* target,
                         const std::vector<std::string>& files) {
  if (target != nullptr && !IsModuleClass(*target)) {
    throw CommandError("'" + target->Name() + "' is no class: import into one of its classes, e.g. " + target->Name() +
                       "/NAME");
  }
  ui.SetFiles(files);
  {
    ScopedUserInterface answering(ui);
    // Without a target nothing is selected before the click.
    if (target != nullptr) session.Select(*target);
    session.Click("&Open Class");
  }
  const auto& shown = ui.LastOpenDialog();
  if (!shown) throw CommandError("the module opened no file dialog (is the destination folder missing?)");

  RemoveUnfinishedCopies(shown->folder);
  ImportReport report;
  report.folder = shown->folder;
  std::set<fs::path> landed;
  for (std::size_t i = 0; i < shown->chosen.size(); ++i) {
    const fs::path name = fs::path(shown->chosen[i]).filename();
    std::error_code error;
    const bool present = fs::exists(fs::path(shown->folder) / name, error);
    std::string problem;
    // existedBefore runs parallel to chosen. The checks go in order, so a file that was there
    // before is reported as such even though it is present; the landed set flags a second chosen
    // file of the same name, such as b/x.png after a/x.png.
    if (shown->existedBefore[i]) {
      problem = "already there";
    } else if (!present) {
      problem = "not copied";
    } else if (!landed.insert(name).second) {
      problem = "an earlier file has the same name";
    }
    if (problem.empty()) ++report.imported;
    report.files.push_back({shown->chosen[i], problem});
  }
  std::string shownText;
  // Patterns "*.jpg" and "*.png" give "*.jpg;*.png" for the message on held-back files.
  for (const auto& pattern : shown->patterns) shownText += (shownText.empty() ? "" : ";") + pattern;
  for (const auto& file : shown->heldBack) report.files.push_back({file, "the module takes " + shownText + " files"});
  return report;
}

std::vector<std::string> ImportPatterns(const ProjectSession& session) {
  const velmkit::TVelmShellForm& form = session.Form();
  for (int i = 0; i < form.ComponentCount(); ++i) {
    // The first open dialog among the form's components supplies the patterns; with none, the list
    // is empty.
    if (const auto* dialog = dynamic_cast<const velmkit::TOpenDialog*>(form.Components(i))) {
      return ShownPatterns(*dialog);
    }
  }
  return {};
}

}  // namespace velmhost
