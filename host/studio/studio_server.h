// The studio's HTTP server on the loopback interface: the page's files, the
// JSON routes of Studio, the build's log as Server-Sent Events and the
// preview of the published app, every request past the access guard.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <thread>

#include "studio.h"

namespace httplib {
class Server;
}

namespace velmhost {

class AccessGuard;

class StudioServer {
 public:
  // `web` holds the page (index.html and its modules). `token` empty: a new
  // random one.
  StudioServer(Studio& studio, std::filesystem::path web, std::string token = "");
  ~StudioServer();
  StudioServer(const StudioServer&) = delete;
  StudioServer& operator=(const StudioServer&) = delete;

  // Binds 127.0.0.1:`port` (0: any free port), serves in the background and
  // returns the port. Throws std::runtime_error when it cannot bind.
  int Start(int port);
  void Stop();
  void Wait();

  // The address to open: it carries the access token.
  std::string Address() const;
  const std::string& Token() const { return token_; }

 private:
  void Routes();

  Studio& studio_;
  std::filesystem::path web_;
  std::string token_;
  int port_ = 0;
  std::unique_ptr<AccessGuard> guard_;
  std::unique_ptr<httplib::Server> server_;
  std::thread thread_;
};

}  // namespace velmhost
