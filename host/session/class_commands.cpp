#include "class_commands.h"

#include <filesystem>
#include <set>

#include "dialog_filter.h"
#include "module_catalog.h"
#include "request_user_interface.h"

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
                         const std::vector<std::string>& files, bool onlyShown) {
  ui.SetFiles(files, onlyShown);
  {
    ScopedUserInterface answering(ui);
    if (target != nullptr) session.Select(*target);
    session.Click("&Open Class");
  }
  const auto& shown = ui.LastOpenDialog();
  if (!shown) throw CommandError("the module opened no file dialog (is the destination folder missing?)");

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
