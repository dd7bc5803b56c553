// velm studio: the visual editor in the browser, over the same project
// session as the other commands.
#include "commands.h"
#include "loopback_server.h"
#include "module_catalog.h"
#include "run_studio.h"

namespace velmhost {

int CommandStudio(const Context& context, const StudioArguments& arguments) {
  // Before the studio starts its threads (the thumbnails' writers), which
  // would otherwise take a Ctrl-C as their own and end the process at once.
  const sigset_t stop = BlockStopSignals();
  StudioSettings settings;
  try {
    settings = DefaultStudioSettings(context.environment, context.moduleFolders, context.velmHome);
  } catch (const std::invalid_argument& error) {
    throw CommandError(error.what());
  }
  Studio studio(settings);
  StudioLaunch launch;
  if (arguments.folder) launch.project = *arguments.folder;
  launch.port = arguments.port;
  launch.openBrowser = !arguments.noOpen;
  return RunStudio(studio, context.studioPage, launch, stop, context.out);
}

}  // namespace velmhost
