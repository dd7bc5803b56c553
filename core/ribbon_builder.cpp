// The form's two ribbon groups: "Menu" with the commands and "Build Options"
// with the edits bound to config.py.
#include <velmkit/forms.h>
#include <velmkit/ribbon.h>

#include "classifier_form.h"
#include "module_action.h"
#include "option_rules.h"
#include "publishing_defaults.h"

namespace velmcore {
namespace {

// One height for the option edits and the hidden publishing edits alike.
constexpr int kEditHeight = 18;

// A group on a new entry of the action bars; nullptr when the entry takes no bar.
velmkit::TRibbonGroup* AddGroup(velmkit::TActionBars& bars, velmkit::TRibbonPage& page, const std::string& caption,
                                int groupIndex, const std::string& keyTip) {
  // The bar entry comes first; when the group cannot be set as its action bar, nullptr tells the
  // caller to build nothing in it.
  velmkit::TActionBarItem* entry = bars.Add();
  if (!entry) {
    return nullptr;
  }
  auto* group = new velmkit::TRibbonGroup(&page);
  entry->SetActionBar(group);
  if (!entry->ActionBar()) {
    return nullptr;
  }
  group->SetParent(&page);
  group->SetCaption(caption);
  group->SetGroupAlign(velmkit::TGroupAlign::gaVertical);
  group->SetGroupIndex(groupIndex);
  group->SetKeyTip(keyTip);
  return group;
}

}  // namespace

void ClassifierForm::BuildRibbon(velmkit::TObject* mainForm) {
  // Only a main form gets the groups; any other object leaves the ribbon untouched.
  if (!dynamic_cast<velmkit::TVelmMainForm*>(mainForm)) {
    return;
  }
  velmkit::TRibbonPage* page = GetRibbonPage();
  velmkit::TRibbon* ribbon = page ? page->Ribbon() : nullptr;
  velmkit::TActionManager* manager = ribbon ? ribbon->ActionManager() : nullptr;
  velmkit::TActionBars* bars = manager ? manager->ActionBars() : nullptr;
  // A missing page, ribbon, manager or bar collection stops here, before either group is added.
  if (!bars) {
    return;
  }
  // Menu goes first, with group index 0 and key tip "1"; Build Options follows, with index 1 and
  // key tip "2".
  AddMenuGroup(*bars, *page);
  AddOptionsGroup(*bars, *page);
}

// Every action is owned by this form, so that none outlives the form that
// its handler is bound to.
velmkit::TAction* ClassifierForm::NewMenuAction(MenuCommand command) {
  // A non-empty action class marks a class-folder module; in such a module Open Class also uses
  // ModuleAction, while text-data modules give it a plain action.
  const bool classFolders = !ThisModuleSettings().actionClass.empty();
  velmkit::TAction* action = nullptr;
  switch (command) {
    case MenuCommand::CreateClass:
      action = new ModuleAction(this);
      action->OnExecute = [this](velmkit::TObject* sender) { CreateClassClick(sender); };
      break;
    case MenuCommand::RemoveClass:
      action = new ModuleAction(this);
      action->OnExecute = [this](velmkit::TObject* sender) { RemoveClassClick(sender); };
      break;
    case MenuCommand::OpenClass:
      action = classFolders ? new ModuleAction(this) : new velmkit::TAction(this);
      action->OnExecute = [this](velmkit::TObject* sender) { OpenClassClick(sender); };
      break;
    case MenuCommand::BuildAll:
      action = new velmkit::TAction(this);
      action->OnExecute = [this](velmkit::TObject* sender) { BuildAllClick(sender); };
      break;
    case MenuCommand::PublishAll:
      action = new velmkit::TAction(this);
      action->OnExecute = [this](velmkit::TObject* sender) { PublishAllClick(sender); };
      break;
    // A separator gets no action; its row keeps only its caption.
    case MenuCommand::Separator:
      break;
  }
  return action;
}

void ClassifierForm::AddMenuGroup(velmkit::TActionBars& bars, velmkit::TRibbonPage& page) {
  velmkit::TRibbonGroup* group = AddGroup(bars, page, "Menu", 0, "1");
  // The Build split button itself runs Build All, and the module's menu rows become its drop-down
  // items.
  velmkit::TActionClientItem* build = group ? group->Items()->Add() : nullptr;
  if (!build) {
    return;
  }
  build->SetAction(NewMenuAction(MenuCommand::BuildAll));
  build->SetCaption("&Build");
  build->SetCommandStyle(velmkit::TCommandStyle::csButton);
  // Without command properties, the item keeps the host's default button look.
  if (velmkit::TButtonProperties* button = build->CommandProperties()) {
    button->ButtonSize = velmkit::TButtonSize::bsLarge;
    button->ButtonType = velmkit::TButtonType::btSplit;
    button->GroupPosition = velmkit::TGroupPosition::gpNone;
  }
  for (const MenuRow& row : ThisModuleSettings().menu) {
    velmkit::TActionClientItem* item = build->Items()->Add();
    if (!item) {
      continue;
    }
    if (velmkit::TAction* action = NewMenuAction(row.command)) {
      item->SetAction(action);
    }
    item->SetCaption(row.caption);
  }
}

void ClassifierForm::AddOptionsGroup(velmkit::TActionBars& bars, velmkit::TRibbonPage& page) {
  velmkit::TRibbonGroup* group = AddGroup(bars, page, "Build Options", 1, "2");
  if (!group) {
    return;
  }
  // 500 fits the widest row: the epoch edit at left 415 with width 40 and the port edit at 435
  // with width 20 both end at 455.
  group->SetWidth(500);
  for (const OptionControl& control : ThisModuleSettings().options) {
    if (control.kind == OptionControl::Kind::Label) {
      auto* label = new velmkit::TLabel(group);
      label->SetParent(group);
      label->SetTop(control.top);
      label->SetLeft(control.left);
      label->SetCaption(control.text);
      continue;
    }
    auto* edit = new velmkit::TEdit(group);
    edit->SetTag(control.tag);
    edit->SetParent(group);
    edit->SetBounds(control.left, control.top, control.width, kEditHeight);
    AddOptionEdit(*edit, control);
  }

  // The link shares top 50 with the publishing edits, which are hidden, so it is the only control
  // shown on that row.
  auto* link = new velmkit::TLinkLabel(group);
  link->SetParent(group);
  link->SetTop(50);
  link->SetLeft(5);
  link->SetCaption(std::string("<a href=\"") + kPublicSite + "\">Http public link</a>");
  link->OnLinkClick = [this](velmkit::TObject* sender, const std::string& address, velmkit::TSysLinkType type) {
    PublicLinkClick(sender, address, type);
  };

  // Host, login, password and port go into hidden edits whose changes reach ConfigEditChange, just
  // as the option edits' changes do.
  AddPublishingEdit(*group, 85, 115, PublishHost());
  AddPublishingEdit(*group, 210, 110, PublishLogin());
  AddPublishingEdit(*group, 325, 105, PublishPassword());
  AddPublishingEdit(*group, 435, 20, std::to_string(PublishPort()));
}

// Fills the edit from config.py before its change event is attached, so that
// only the explicit stores of defaults write the file.
void ClassifierForm::AddOptionEdit(velmkit::TEdit& edit, const OptionControl& control) {
  // GetConfig gives the text after the key, so a stored path arrives with its quotes, e.g.
  // "images/train", and is shown as images/train.
  const std::string value = GetConfig(control.text);
  switch (RoleOfTag(control.tag)) {
    case OptionRole::Path:
      if (!PathValueIsMissing(value)) {
        edit.SetText(PathShownFromStored(value));
      } else {
        edit.SetText(control.defaultValue);
        // OnChange is not attached yet, so a missing path or epoch count is written only by this
        // explicit call.
        ConfigEditChange(&edit);
      }
      break;
    case OptionRole::Number:
      // A missing number shows its default without writing it; these edits are disabled, so the
      // user cannot store it from here.
      edit.SetText(value.empty() ? control.defaultValue : value);
      break;
    case OptionRole::Epoch:
      if (!value.empty()) {
        edit.SetText(value);
      } else {
        edit.SetText(control.defaultValue);
        ConfigEditChange(&edit);
      }
      break;
    case OptionRole::None:
      break;
  }
  // Only epoch edits stay enabled; paths and numbers are read-only to the user.
  edit.SetEnabled(RoleOfTag(control.tag) == OptionRole::Epoch);
  // Attached after the SetText calls above, so filling the edit writes nothing by itself.
  edit.OnChange = [this](velmkit::TObject* sender) { ConfigEditChange(sender); };
}

void ClassifierForm::AddPublishingEdit(velmkit::TRibbonGroup& group, int left, int width, const std::string& text) {
  auto* edit = new velmkit::TEdit(&group);
  edit->SetParent(&group);
  edit->SetBounds(left, 50, width, kEditHeight);
  edit->SetText(text);
  edit->SetVisible(false);
  edit->OnChange = [this](velmkit::TObject* sender) { ConfigEditChange(sender); };
}

}  // namespace velmcore
