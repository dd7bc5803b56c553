/*
 * On each HandlesTarget call, ModuleAction decides whether the class commands apply. It walks from
 * its owning form to the project frame's tree view and checks the selected object. AsModuleAction
 * and ClassName tie the action to the class name in the module settings.
 */
#include "module_action.h"

#include <velmkit/forms.h>
#include <velmkit/pubframe.h>
#include <velmkit/tree.h>

#include "module_container.h"
#include "module_settings.h"

namespace velmcore {

ModuleAction::ModuleAction(velmkit::TComponent* owner) : velmkit::TAction(owner) {}

std::string ModuleAction::ClassName() const { return ThisModuleSettings().actionClass; }

bool ModuleAction::HandlesTarget(velmkit::TObject* /*target*/) {
  auto* form = dynamic_cast<velmkit::TVelmForm*>(Owner());
  auto* frame = form ? dynamic_cast<velmkit::TPubFrame*>(form->GetObject(0)) : nullptr;
  velmkit::TVelmTreeNode* frameNode = frame ? frame->GetTreeNode() : nullptr;
  velmkit::TVelmCustomTreeView* view = frameNode ? frameNode->VelmTreeView() : nullptr;
  if (!view) {
    // Without a tree view the remembered class is cleared, so the commands cannot act on an old
    // selection.
    FCurrentClass = nullptr;
    SetEnabled(false);
    return false;
  }
  velmkit::TObject* selected = view->GetObj();
  auto* holder = dynamic_cast<velmkit::TLocContainer*>(selected);
  const bool enabled = (holder && IsClassHolderName(holder->Name())) || AsModuleContainer(selected);
  SetEnabled(enabled);
  if (enabled) {
    // When the action is disabled, FCurrentClass keeps its earlier value; only a selection that
    // enables the action replaces it.
    FCurrentClass = dynamic_cast<velmkit::TVelmContainer*>(selected);
  }
  return enabled;
}

ModuleAction* AsModuleAction(velmkit::TObject* object) {
  auto* action = dynamic_cast<ModuleAction*>(object);
  return action && action->ClassName() == ThisModuleSettings().actionClass ? action : nullptr;
}

bool IsClassHolderName(const std::string& name) { return name == "train" || name == "test"; }

}  // namespace velmcore
