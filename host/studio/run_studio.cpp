#include "run_studio.h"

#include <velmkit/host.h>

#include <ostream>

#include "loopback_server.h"
#include "module_catalog.h"
#include "studio_server.h"

namespace velmhost {

namespace fs = std::filesystem;

int RunStudio(Studio& studio, const fs::path& web, const StudioLaunch& launch, const sigset_t& stop,
              std::ostream& out) {
  if (!fs::is_regular_file(web / "index.html")) throw CommandError(web.string() + ": the studio's page is missing");
  if (launch.project) {
    try {
      studio.OpenProject(fs::absolute(*launch.project).lexically_normal().string());
    } catch (const StudioError& error) {
      throw CommandError(error.what());
    }
  }
  StudioServer server(studio, web);
  try {
    server.Start(launch.port);
  } catch (const std::runtime_error& error) {
    throw CommandError(error.what());
  }
  out << "velm studio at " << server.Address() << " (Ctrl-C stops)" << std::endl;
  // The command line of xdg-open is visible to every user: it gets a code
  // that is worthless once the browser used it, never the token.
  if (launch.openBrowser) velmkit::OpenAddress(server.OneTimeAddress());
  WaitForStopSignal(stop);
  server.Stop();
  return 0;
}

}  // namespace velmhost
