// A small HTTP server that shows a project or a published folder in the
// browser, on the loopback interface only.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "file_response.h"

namespace velmhost {

class LoopbackServer;

// The file under `root` (a canonical folder) that a request path ("/a/b")
// names, index.html for a folder; nothing when the path would leave the root
// (by "..", a backslash, or a link pointing outside) or, with `published`,
// lies outside those files and folders (relative to `root`, '/'
// separators).
std::optional<std::filesystem::path> PreviewFile(const std::filesystem::path& root, const std::string& requestPath,
                                                 const std::optional<std::vector<std::string>>& published);

class PreviewServer {
 public:
  // Serves the files under `root`. With `published`, only those files and
  // folders (relative to `root`, '/' separators) and what is inside the
  // folders: a project is shown as publishing would publish it, never its
  // training data or scripts.
  explicit PreviewServer(std::filesystem::path root, std::optional<std::vector<std::string>> published = std::nullopt);
  ~PreviewServer();
  PreviewServer(const PreviewServer&) = delete;
  PreviewServer& operator=(const PreviewServer&) = delete;

  // Binds to 127.0.0.1:`port` (0: any free port), starts serving in the
  // background and returns the port. Throws std::runtime_error when the
  // address cannot be bound.
  int Start(int port);
  void Stop();

 private:
  std::filesystem::path root_;
  std::optional<std::vector<std::string>> published_;
  std::unique_ptr<LoopbackServer> server_;
};

}  // namespace velmhost
