// velm serve: the project or a published copy over HTTP on 127.0.0.1.
#include <velmkit/velmkit.h>

#include <ostream>

#include "commands.h"
#include "loopback_server.h"
#include "module_catalog.h"
#include "open_project.h"
#include "preview_server.h"
#include "published_items.h"

namespace velmhost {

namespace fs = std::filesystem;

// Serves either a published project, named by --published and looked up under the published root,
// or a folder. --published is checked first.
int CommandServe(const Context& context, const ServeArguments& arguments) {
  const sigset_t stop = BlockStopSignals();  // before the module or the server starts a thread
  fs::path folder;
  std::optional<std::vector<std::string>> published;
  if (const auto& name = arguments.published) {
    // Empty names, ".", ".." and any name containing '/' are refused, so the name stays a single
    // entry directly under the published root.
    if (name->empty() || *name == "." || *name == ".." || name->find('/') != std::string::npos) {
      throw CommandError("'" + *name + "' is no published project name");
    }
    try {
      folder = PublishedRoot(context.environment) / *name;
    } catch (const std::invalid_argument& error) {
      throw CommandError(error.what());
    }
  } else if (arguments.folder) {
    folder = fs::absolute(*arguments.folder).lexically_normal();
  } else {
    throw CommandError("give the folder to show (DIR) or a published project (--published NAME)");
  }
  if (!fs::is_directory(folder)) throw CommandError(folder.string() + ": no such folder");
  // A plain folder that holds a project descriptor is served as its published items only. A folder
  // without one is served as it stands.
  if (!arguments.published && fs::exists(folder / velmkit::TPubFrame::kDescriptorName)) {
    const auto session = OpenProject(context, {folder.string(), std::nullopt});
    published = PublishedItems(session->Frame(), fs::canonical(folder));
  }

  PreviewServer server(folder, published);
  int bound = 0;
  try {
    // Start returns the port actually bound, and that is the port printed below.
    bound = server.Start(arguments.port);
  } catch (const std::runtime_error& error) {
    throw CommandError(error.what());
  }
  context.out << "serving " << (published ? "the published items of " : "") << folder.string()
              << " at http://127.0.0.1:" << bound << "/ (Ctrl-C stops)" << std::endl;
  // Blocks until one of the blocked stop signals arrives, then stops the server before returning
  // 0.
  WaitForStopSignal(stop);
  server.Stop();
  return 0;
}

}  // namespace velmhost
