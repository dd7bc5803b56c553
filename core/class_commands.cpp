// Create, Remove and Open Class: class folders on disk and class items in
// the project tree, kept in step.
#include <velmkit/dialogs.h>
#include <velmkit/files.h>
#include <velmkit/pubframe.h>
#include <velmkit/strings.h>
#include <velmkit/tree.h>

#include "class_name_check.h"
#include "classifier_form.h"
#include "module_action.h"
#include "module_container.h"

namespace velmcore {
namespace {

std::string WithoutTrailingDelimiter(std::string path) {
  while (path.size() > 1 && path.back() == '/') {
    path.pop_back();
  }
  return path;
}

// An item's own folder, used by the audio modules when the class folder is
// missing. It comes from the descriptor, so it must lie strictly inside the
// project folder: a FileName such as "." must never name the project itself.
std::string FallbackFolder(const velmkit::TVelmContainer& item) {
  if (!ThisModuleSettings().folderFallback) {
    return {};
  }
  const velmkit::TPubFrame* frame = item.Frame();
  const std::string own = item.GetFileName();
  if (!frame || own.empty() || own.rfind(frame->GetPath(), 0) != 0 || own.size() <= frame->GetPath().size() ||
      !velmkit::DirectoryExists(own)) {
    return {};
  }
  return own + '/';
}

// Whether `parent` holds a class whose folder `name` names too. Two items of
// one folder would each move the whole folder to the trash when removed.
// Names that differ in letter case only are one folder where the project is
// used on Windows.
bool HasClassNamed(const velmkit::TVelmContainer& parent, const std::string& name) {
  for (int i = 0; i < parent.Count(); ++i) {
    const auto* child = dynamic_cast<const velmkit::TVelmContainer*>(parent.At(i));
    if (child && velmkit::SameText(child->Name(), name)) {
      return true;
    }
  }
  return false;
}

}  // namespace

void ClassifierForm::CreateClassClick(velmkit::TObject* sender) {
  ModuleAction* action = AsModuleAction(sender);
  velmkit::TVelmContainer* current = action ? action->CurrentClass() : nullptr;
  if (!current) {
    return;
  }
  std::string name;
  if (!velmkit::InputQuery("Create Images Class", "Enter Class name", name)) {
    return;
  }
  velmkit::TVelmContainer* parent = IsClassHolderName(current->Name()) ? current : current->GetParent();
  std::string problem = ClassNameProblem(name);
  if (problem.empty() && parent && HasClassNamed(*parent, name)) {
    problem = "a class of that name is already in " + parent->Name();
  }
  if (!problem.empty()) {
    velmkit::ShowMessage("The class \"" + name + "\" was not created: " + problem + ".");
    return;
  }
  velmkit::TVelmTreeNode* parentNode = parent ? parent->GetTreeNode() : nullptr;
  // A class folder that holds classes (one named train or test) is found by
  // its Path: one made at run time has no file name of its own.
  const std::string parentFolder = AsModuleContainer(parent) ? parent->GetPath()
                                   : parent                  ? parent->GetFileName()
                                                             : std::string();
  if (!parentNode || parentFolder.empty()) {
    return;
  }
  velmkit::TVelmCustomTreeView* view = parentNode->VelmTreeView();
  const std::string folder = WithoutTrailingDelimiter(parentFolder) + '/' + name;
  velmkit::CreateDir(folder);
  if (!view || !velmkit::DirectoryExists(folder)) {
    return;
  }
  velmkit::TVelmContainer* item = ModuleContainerClass()->Create(this);
  try {
    item->SetName(name);
    item->SetParent(parent);
    parent->Add(item);
    if (velmkit::TVelmTreeNode* node = view->AddChild(parentNode, name)) {
      node->SetObj(item);
    }
  } catch (...) {
    Save(nullptr);
    throw;
  }
  Save(nullptr);
}

void ClassifierForm::RemoveClassClick(velmkit::TObject* sender) {
  ModuleAction* action = AsModuleAction(sender);
  ModuleContainer* item = action ? AsModuleContainer(action->CurrentClass()) : nullptr;
  if (!item) {
    return;
  }
  const int answer = velmkit::MessageDlg("Remove selected class " + item->Name(), velmkit::TMsgDlgType::mtConfirmation,
                                         {velmkit::TMsgDlgBtn::mbYes, velmkit::TMsgDlgBtn::mbNo}, 0);
  if (answer != velmkit::mrYes) {
    return;
  }
  try {
    const std::string path = item->GetPath();
    if (!path.empty() && velmkit::DirectoryExists(path)) {
      velmkit::MoveToTrash(WithoutTrailingDelimiter(path));
    } else if (const std::string own = FallbackFolder(*item); !own.empty()) {
      velmkit::MoveToTrash(WithoutTrailingDelimiter(own));
    }
    if (velmkit::TVelmTreeNode* node = item->GetTreeNode()) {
      node->Delete();
    }
    if (auto* parentList = dynamic_cast<velmkit::TVelmList*>(item->GetParent())) {
      // Detached, not freed: the host may still refer to the item.
      parentList->SetOwnsObjects(false);
      parentList->Remove(item);
    }
  } catch (...) {
    Save(nullptr);
    throw;
  }
  Save(nullptr);
}

void ClassifierForm::OpenClassClick(velmkit::TObject* sender) {
  if (!ThisModuleSettings().dataItem.empty()) {
    OpenDataItemClick();
    return;
  }
  ModuleAction* action = AsModuleAction(sender);
  velmkit::TVelmContainer* current = action ? action->CurrentClass() : nullptr;
  if (!current || !FOpenDialog) {
    return;
  }
  std::string folder = current->GetPath();
  if (folder.empty() || !velmkit::DirectoryExists(folder)) {
    folder = FallbackFolder(*current);
  }
  if (!folder.empty()) {
    ImportInto(folder);
  }
}

}  // namespace velmcore
