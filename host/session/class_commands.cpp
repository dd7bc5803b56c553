#include "class_commands.h"

#include <filesystem>
#include <set>

#include "dialog_filter.h"
#include "module_catalog.h"
#include "request_user_interface.h"
#include "velmcommon/files.h"

namespace velmhost {

namespace fs = std::filesystem;

namespace {

velmkit::TVelmContainer* ChildNamed(const velmkit::TVelmContainer& parent, const std::string& name, int skip) {
  for (int i = 0; i < parent.Count(); ++i) {
    auto* child = dynamic_cast<velmkit::TVelmContainer*>(parent.At(i));
    if (child != nullptr && child->Name() == name && skip-- == 0) return child;
  }
  return nullptr;
}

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
  for (const auto& entry : fs::directory_iterator(folder, error)) {
    if (entry.is_regular_file(error) && !entry.is_symlink(error) &&
        velmcommon::IsTemporaryFileName(entry.path().filename().string())) {
      fs::remove(entry.path(), error);
    }
  }
}

}  // namespace

bool HasClassFolders(const ProjectSession& session) { return session.RibbonItem("Create &Class") != nullptr; }

velmkit::TVelmContainer& CreateClass(ProjectSession& session, RequestUserInterface& ui, velmkit::TVelmContainer& holder,
                                     const std::string& name) {
  const int before = CountChildrenNamed(holder, name);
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
  return parent == nullptr || parent->IndexOf(&item) < 0;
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
  for (const auto& pattern : shown->patterns) shownText += (shownText.empty() ? "" : ";") + pattern;
  for (const auto& file : shown->heldBack) report.files.push_back({file, "the module takes " + shownText + " files"});
  return report;
}

std::vector<std::string> ImportPatterns(const ProjectSession& session) {
  const velmkit::TVelmShellForm& form = session.Form();
  for (int i = 0; i < form.ComponentCount(); ++i) {
    if (const auto* dialog = dynamic_cast<const velmkit::TOpenDialog*>(form.Components(i))) {
      return ShownPatterns(*dialog);
    }
  }
  return {};
}

}  // namespace velmhost
