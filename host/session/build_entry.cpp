/*
 * Learns which build entry a ribbon click starts by installing a terminal runner that records the
 * entry instead of running it, then clearing that runner whether the click returns or throws.
 */
#include "build_entry.h"

#include <optional>

#include "module_catalog.h"

namespace velmhost {

EntryRun ClickBuild(ProjectSession& session, const std::string& caption) {
  std::optional<EntryRun> started;
  velmkit::SetTerminalRunner([&started](velmkit::TTermWin& terminal) {
    started = EntryRun{terminal.EntryName(), terminal.ScriptPath(), terminal.WorkingFolder()};
  });
  try {
    session.Click(caption);
  } catch (...) {
    velmkit::SetTerminalRunner(nullptr);
    throw;
  }
  velmkit::SetTerminalRunner(nullptr);
  if (!started) throw CommandError("the module started no build entry (is the build list of pwa.pwa complete?)");
  return *started;
}

}  // namespace velmhost
