// The module's Build command: which build entry it starts.
#pragma once

#include <string>

#include "entry_runner.h"
#include "project_session.h"

namespace velmhost {

// Clicks the ribbon item `caption` ("&Build" or "&Build All") and returns the
// entry that the module's terminal window asked to run; running it is the
// caller's (at once on a console, in the background in a studio). Throws
// CommandError when the module started no entry.
EntryRun ClickBuild(ProjectSession& session, const std::string& caption = "&Build");

}  // namespace velmhost
