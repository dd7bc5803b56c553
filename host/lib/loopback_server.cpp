#include "loopback_listener.h"

#include <httplib.h>
#include <sys/socket.h>

#include <chrono>
#include <stdexcept>
#include <string>

namespace velmhost {

int ServeOnLoopback(httplib::Server& server, int port, std::thread& thread, const std::function<void(int)>& bound) {
  server.set_socket_options([](int socket) {
    int yes = 1;
    ::setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
  });
  int chosen = -1;
  if (port == 0) {
    chosen = server.bind_to_any_port("127.0.0.1");
  } else if (server.bind_to_port("127.0.0.1", port)) {
    chosen = port;
  }
  if (chosen < 0) throw std::runtime_error("cannot listen on 127.0.0.1:" + std::to_string(port));
  if (bound) bound(chosen);
  thread = std::thread([&server] { server.listen_after_bind(); });
  // This version has no way to wait until the loop runs; poll for it.
  for (int i = 0; i < 500 && !server.is_running(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(2));
  return chosen;
}

}  // namespace velmhost
