// The module's ribbon groups as a front shows them: captions, commands and
// their state, and the option edits, in the module's order.
#pragma once

#include <velmkit/ribbon.h>

#include <string>
#include <vector>

#include "build_options.h"

namespace velmhost {

struct RibbonCommand {
  std::string caption;  // with its "&" marks
  bool separator = false;
  bool enabled = false;
  std::vector<RibbonCommand> items;  // a split button's drop-down
};

struct RibbonGroupLayout {
  std::string caption;
  std::vector<RibbonCommand> commands;
  std::vector<BuildOption> options;  // visible edits only
  std::vector<std::string> links;    // the addresses of the group's link labels
};

// The groups of the ribbon in order. Enabled states are as the last
// idle-time update left them.
std::vector<RibbonGroupLayout> RibbonLayout(velmkit::TRibbon* ribbon);

}  // namespace velmhost
