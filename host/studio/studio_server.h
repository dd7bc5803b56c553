// The studio's HTTP server on the loopback interface: the page's files, the
// JSON routes of Studio and the build's log as Server-Sent Events, every
// request past the access guard. The project's own content (the preview of
// its app, the files of the project) comes from a second port,
// another origin that can reach none of the studio's routes, so that a
// project's page cannot drive the studio.
#pragma once

#include <atomic>
#include <filesystem>
#include <memory>
#include <string>

#include "studio.h"

namespace httplib {
class Stream;
struct Request;
struct Response;
}  // namespace httplib

namespace velmhost {

class AccessGuard;
class LoopbackServer;

class StudioServer {
 public:
  // `web` holds the page (index.html and its modules). `token` empty: a new
  // random one.
  StudioServer(Studio& studio, std::filesystem::path web, std::string token = "");
  ~StudioServer();
  StudioServer(const StudioServer&) = delete;
  StudioServer& operator=(const StudioServer&) = delete;

  // Binds 127.0.0.1:`port` (0: any free port) for the studio and any free
  // port for the project's content, serves in the background and returns
  // the studio's port. Throws std::runtime_error when it cannot bind.
  int Start(int port);
  void Stop();

  // The address to print: it carries the access token.
  std::string Address() const;
  // The address to hand to a browser on a command line that other users can
  // read: it carries a code that is good for one request only.
  std::string OneTimeAddress();
  const std::string& Token() const { return token_; }
  // Answers one request read from `stream` through the guard and the
  // routes, as if it had come over a connection: for a caller that holds the
  // bytes itself (the fuzzer). False when none could be read or answered.
  bool Answer(httplib::Stream& stream);

  // The origin of the project's content, e.g. "http://127.0.0.1:41234".
  std::string ContentOrigin() const;
  // The app of the open project, as publishing would publish it, on the
  // content's origin.
  std::string PreviewAddress() const;

 private:
  void Routes();
  void ContentRoutes();
  bool Admit(const httplib::Request& request, httplib::Response& response);

  Studio& studio_;
  std::filesystem::path web_;
  std::string token_;
  // The content's paths start with these, unknown to other users of the
  // machine: the preview's, which the previewed page knows, is not the one
  // of the project's files.
  std::string previewKey_;
  std::string filesKey_;
  std::atomic<int> followers_{0};  // pages following a build's events
  std::unique_ptr<AccessGuard> guard_;
  std::unique_ptr<LoopbackServer> server_;
  std::unique_ptr<LoopbackServer> content_;
};

}  // namespace velmhost
