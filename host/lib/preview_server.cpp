/*
 * Maps a request path to a file under a canonical root, optionally limited to a list of published
 * files and folders. The file is served through a LoopbackServer whose pre-routing handler refuses
 * any request that does not name this server as its host. PreviewFile does the mapping, and the
 * single GET route sends the file uncached or answers 403 or 404.
 */
#include "preview_server.h"

#include <httplib.h>

#include <sstream>

#include "loopback_server.h"

namespace velmhost {

namespace fs = std::filesystem;

namespace {

// The file under `root` that a request path names, relative to the root, or
// nothing when the path would leave the root (by "..", a backslash, or a
// link pointing outside).
std::optional<fs::path> Resolve(const fs::path& root, const std::string& requestPath) {
  if (requestPath.empty() || requestPath[0] != '/') return std::nullopt;
  if (requestPath.find('\0') != std::string::npos || requestPath.find('\\') != std::string::npos) return std::nullopt;
  fs::path relative;
  std::stringstream parts(requestPath.substr(1));
  std::string part;
  // Empty and "." segments are dropped and ".." is refused, so "/a//./b" becomes a/b while
  // "/a/../b" gives nothing.
  while (std::getline(parts, part, '/')) {
    if (part == "..") return std::nullopt;
    if (part.empty() || part == ".") continue;
    relative /= part;
  }
  fs::path file = root / relative;
  std::error_code error;
  if (fs::is_directory(file, error)) file /= "index.html";
  // weakly_canonical follows links, so a link out of the root leaves a relative path starting with
  // "..". `root` must already be canonical for this comparison to hold.
  const fs::path real = fs::weakly_canonical(file, error);
  if (error) return std::nullopt;
  const fs::path inside = real.lexically_relative(root);
  if (inside.empty() || *inside.begin() == "..") return std::nullopt;
  return inside;
}

bool Published(const fs::path& inside, const std::vector<std::string>& published) {
  const std::string path = inside.generic_string();
  for (const auto& item : published) {
    // The appended "/" keeps "img" from covering "images/a.png" while it still covers "img/a.png".
    if (path == item || path.rfind(item + "/", 0) == 0) return true;
  }
  return false;
}

void Refuse(httplib::Response& response, int status, const std::string& text) {
  response.status = status;
  response.set_content(text + "\n", "text/plain; charset=utf-8");
}

}  // namespace

std::optional<fs::path> PreviewFile(const fs::path& root, const std::string& requestPath,
                                    const std::optional<std::vector<std::string>>& published) {
  const auto inside = Resolve(root, requestPath);
  if (!inside || (published && !Published(*inside, *published))) return std::nullopt;
  return root / *inside;
}

PreviewServer::PreviewServer(fs::path root, std::optional<std::vector<std::string>> published)
    : root_(fs::canonical(root)), published_(std::move(published)), server_(std::make_unique<LoopbackServer>()) {
  server_->set_pre_routing_handler([this](const httplib::Request& request, httplib::Response& response) {
    // Unhandled lets routing go on to the GET route.
    if (server_->NamesThisServer(request)) return httplib::Server::HandlerResponse::Unhandled;
    Refuse(response, 403, "this address serves requests for 127.0.0.1:" + std::to_string(server_->Port()) + " only");
    return httplib::Server::HandlerResponse::Handled;
  });
  server_->Get(R"(/.*)", [this](const httplib::Request& request, httplib::Response& response) {
    const auto file = PreviewFile(root_, request.path, published_);
    if (!file) return Refuse(response, 403, "Forbidden");
    // A preview must show the files as they are now, not a cached copy.
    response.set_header("Cache-Control", "no-store");
    response.set_header("X-Content-Type-Options", "nosniff");
    if (!SendFile(request, response, *file, ContentTypeFor(file->string()))) Refuse(response, 404, "Not found");
  });
}

// Stopping waits for the running handlers, which read root_ and published_ through `this`. It runs
// before those members are destroyed.
PreviewServer::~PreviewServer() { Stop(); }

int PreviewServer::Start(int port) { return server_->Start(port); }

void PreviewServer::Stop() {
  if (server_) server_->Stop();
}

}  // namespace velmhost
