// `velm studio`: serves the studio until Ctrl-C and opens it in the browser.
#pragma once

#include <signal.h>

#include <filesystem>
#include <iosfwd>
#include <optional>

#include "studio.h"

namespace velmhost {

struct StudioLaunch {
  std::optional<std::filesystem::path> project;  // opened at the start
  int port = 0;                                  // 0: any free port
  bool openBrowser = true;
};

// Serves the page in `web` (share/velm/studio of the layout). Opens the
// project (CommandError when it cannot), prints the address with its token,
// opens the browser with xdg-open unless told not to, and serves until one
// of the `stop` signals comes (blocked by BlockStopSignals before `studio`
// was made). Returns the exit status.
int RunStudio(Studio& studio, const std::filesystem::path& web, const StudioLaunch& launch, const sigset_t& stop,
              std::ostream& out);

}  // namespace velmhost
