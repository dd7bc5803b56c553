/*
 * Turns a ribbon into plain data: each group's caption, its commands walked recursively into their
 * drop-downs, its build options, and the addresses of its link labels.
 */
#include "ribbon_layout.h"

#include <velmkit/controls.h>

namespace velmhost {

namespace {

std::vector<RibbonCommand> Commands(const velmkit::TActionClients* items) {
  std::vector<RibbonCommand> commands;
  for (int i = 0; items != nullptr && i < items->Count(); ++i) {
    const velmkit::TActionClientItem* item = items->Items(i);
    if (item == nullptr) continue;
    RibbonCommand command;
    command.caption = item->Caption();
    // A separator is an item with no action captioned "-"; any item without an action is reported
    // as disabled.
    command.separator = item->Action() == nullptr && item->Caption() == "-";
    command.enabled = item->Action() != nullptr && item->Action()->Enabled();
    command.items = Commands(item->Items());
    commands.push_back(command);
  }
  return commands;
}

}  // namespace

std::vector<RibbonGroupLayout> RibbonLayout(velmkit::TRibbon* ribbon) {
  std::vector<RibbonGroupLayout> layout;
  for (velmkit::TRibbonGroup* group : velmkit::RibbonGroups(ribbon)) {
    RibbonGroupLayout shown{group->Caption(), Commands(group->Items()), GroupBuildOptions(*group), {}};
    for (int i = 0; i < group->ControlCount(); ++i) {
      // Only the group's direct controls that are link labels are read, and their addresses are
      // appended in order.
      if (const auto* link = dynamic_cast<const velmkit::TLinkLabel*>(group->Controls(i))) {
        for (const auto& address : link->Links()) shown.links.push_back(address);
      }
    }
    layout.push_back(shown);
  }
  return layout;
}

}  // namespace velmhost
