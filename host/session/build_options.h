// The "Build Options" edits that the module put on the ribbon, as `velm
// config` shows and changes them.
#pragma once

#include <velmkit/controls.h>
#include <velmkit/pubframe.h>
#include <velmkit/ribbon.h>

#include <string>
#include <vector>

namespace velmhost {

struct BuildOption {
  std::string key;    // configuration key of an epoch edit, else empty
  std::string label;  // caption of the label before the edit
  int tag = 0;
  velmkit::TEdit* edit = nullptr;
};

// Every visible edit of the ribbon's groups, in order. Hidden edits (the
// publishing settings, among them the password) are left out.
std::vector<BuildOption> BuildOptions(velmkit::TRibbon* ribbon);
// The same for one group.
std::vector<BuildOption> GroupBuildOptions(velmkit::TRibbonGroup& group);

// Sets an enabled option by its key or its tag number; the edit's change
// event then stores the value in the project's config.py. Throws
// CommandError for an unknown or disabled option, a value that is not a
// whole number of epochs, and when the value cannot be stored: config.py is
// missing, no regular file (a folder, a symbolic link) or cannot be written.
void SetBuildOption(const velmkit::TPubFrame& frame, const std::vector<BuildOption>& options, const std::string& key,
                    const std::string& value);

}  // namespace velmhost
