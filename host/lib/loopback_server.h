// Serving an HTTP server of the host on the loopback interface only, in a
// thread of its own.
#pragma once

#include <functional>
#include <thread>

namespace httplib {
class Server;
}

namespace velmhost {

// Binds `server` to 127.0.0.1:`port` (0: any free port) without
// SO_REUSEPORT, which would let a second server take the same port and part
// of the requests unnoticed; tells `bound` the port before the first request
// can come; starts serving on `thread` and returns the port once the server
// runs. Throws std::runtime_error when it cannot bind.
int ServeOnLoopback(httplib::Server& server, int port, std::thread& thread,
                    const std::function<void(int port)>& bound = nullptr);

}  // namespace velmhost
