// An HTTP server of the host on the loopback interface only, that no client
// can freeze: every connection is served on a thread of its own (up to a
// cap; more wait for a free one), a request must arrive within a deadline
// however slowly its bytes trickle in, and stopping ends the connections
// still open.
#pragma once

#include <httplib.h>
#include <signal.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <mutex>
#include <set>
#include <thread>

namespace velmhost {

// Blocks SIGINT and SIGTERM in the calling thread and returns them. Called
// first, before any thread starts (threads inherit the mask), so that only
// WaitForStopSignal receives them: a thread that did not block them would
// take the default action and end the process at once.
sigset_t BlockStopSignals();
// Waits until one of `signals` (from BlockStopSignals) comes.
void WaitForStopSignal(const sigset_t& signals);

struct LoopbackLimits {
  // From a request's first byte to the end of its headers, and what they may
  // hold in all.
  std::chrono::milliseconds headers{10000};
  std::size_t headerBytes = 64u << 10;
  // From the end of the headers to the end of the body.
  std::chrono::milliseconds body{60000};
  // Connections served at once; a long-lived one (an event stream) holds
  // its own thread, never one that ordinary requests wait for.
  std::size_t connections = 128;
};

class LoopbackServer : public httplib::Server {
 public:
  explicit LoopbackServer(LoopbackLimits limits = {});
  ~LoopbackServer() override;
  LoopbackServer(const LoopbackServer&) = delete;
  LoopbackServer& operator=(const LoopbackServer&) = delete;

  // Binds 127.0.0.1:`port` (0: any free port) without SO_REUSEPORT, which
  // would let a second server take the same port and part of the requests
  // unnoticed; tells `bound` the port before the first request can come;
  // serves in a thread of its own and returns the port once it runs. Throws
  // std::runtime_error when it cannot bind.
  int Start(int port, const std::function<void(int port)>& bound = nullptr);
  // Stops listening, ends every open connection and waits for the threads.
  void Stop();
  int Port() const { return port_; }

  // Answers the next request read from `stream` through the routes, as a
  // connection does for each of its requests; `last` closes the connection
  // after it. False when no request could be read or the answer not written.
  // For a caller that holds the bytes itself (a fuzzer), the stream may be
  // any; a connection's stream keeps the deadlines.
  bool Answer(httplib::Stream& stream, bool last, bool& closed);

  // True when the request names this server as its host (127.0.0.1:PORT or
  // localhost:PORT). A page of another site reached through DNS rebinding
  // names its own host, which must be refused.
  bool NamesThisServer(const httplib::Request& request) const;

 private:
  bool process_and_close_socket(socket_t sock) override;
  bool WaitForRequest(socket_t sock, bool buffered) const;

  LoopbackLimits limits_;
  std::atomic<int> port_{0};
  std::thread thread_;
  std::mutex mutex_;
  std::set<socket_t> open_;  // connections being served
  bool stopping_ = false;
};

}  // namespace velmhost
