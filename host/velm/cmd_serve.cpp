// velm serve: the project or a published copy over HTTP on 127.0.0.1.
#include <signal.h>

#include <ostream>

#include "commands.h"
#include "module_catalog.h"
#include "preview_server.h"

namespace velmhost {

namespace fs = std::filesystem;

int CommandServe(const Context& context, const ServeArguments& arguments) {
  fs::path folder;
  if (const auto& published = arguments.published) {
    if (published->empty() || *published == "." || *published == ".." || published->find('/') != std::string::npos) {
      throw CommandError("'" + *published + "' is no published project name");
    }
    try {
      folder = PublishedRoot(context.environment) / *published;
    } catch (const std::invalid_argument& error) {
      throw CommandError(error.what());
    }
  } else if (arguments.folder) {
    folder = fs::absolute(*arguments.folder).lexically_normal();
  } else {
    throw CommandError("give the folder to show (DIR) or a published project (--published NAME)");
  }
  if (!fs::is_directory(folder)) throw CommandError(folder.string() + ": no such folder");

  // Block the stop signals before the server thread starts, so that only
  // this thread receives them.
  sigset_t stop;
  sigemptyset(&stop);
  sigaddset(&stop, SIGINT);
  sigaddset(&stop, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &stop, nullptr);
  PreviewServer server(folder);
  int bound = 0;
  try {
    bound = server.Start(arguments.port);
  } catch (const std::runtime_error& error) {
    throw CommandError(error.what());
  }
  context.out << "serving " << folder.string() << " at http://127.0.0.1:" << bound << "/ (Ctrl-C stops)" << std::endl;
  int received = 0;
  sigwait(&stop, &received);
  server.Stop();
  return 0;
}

}  // namespace velmhost
