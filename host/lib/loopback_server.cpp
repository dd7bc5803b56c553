#include "loopback_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <stdexcept>
#include <string>
#include <vector>

namespace velmhost {

namespace {

using Clock = std::chrono::steady_clock;

// Threads made as connections come, up to `most`, and kept for the next
// ones; a connection beyond that waits for one to finish.
class ConnectionThreads : public httplib::TaskQueue {
 public:
  explicit ConnectionThreads(std::size_t most) : most_(most) {}

  void enqueue(std::function<void()> job) override {
    std::lock_guard<std::mutex> lock(mutex_);
    jobs_.push_back(std::move(job));
    // Each idle thread takes one waiting job, even one that was woken for
    // an earlier job and has not taken it yet.
    if (jobs_.size() > idle_ && threads_.size() < most_) {
      threads_.emplace_back([this] { Work(); });
    } else {
      wake_.notify_one();
    }
  }

  void shutdown() override {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      ending_ = true;
    }
    wake_.notify_all();
    for (auto& thread : threads_) thread.join();
  }

 private:
  void Work() {
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
      ++idle_;
      wake_.wait(lock, [this] { return ending_ || !jobs_.empty(); });
      --idle_;
      if (jobs_.empty()) return;
      auto job = std::move(jobs_.front());
      jobs_.pop_front();
      lock.unlock();
      job();
      lock.lock();
    }
  }

  const std::size_t most_;
  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<std::function<void()>> jobs_;
  std::vector<std::thread> threads_;  // only enqueue adds, only shutdown joins
  std::size_t idle_ = 0;
  bool ending_ = false;
};

// One connection's socket as httplib reads and writes it, with a deadline
// for reading a request: a client that sends its headers a byte at a time
// is cut off when the deadline passes, not after each byte's own timeout.
class ConnectionStream : public httplib::Stream {
 public:
  ConnectionStream(socket_t sock, std::chrono::milliseconds writeTimeout) : sock_(sock), writeTimeout_(writeTimeout) {}

  // The next reads must end by `deadline` and take no more than `most` bytes.
  void ReadBy(Clock::time_point deadline, std::size_t most = SIZE_MAX) {
    deadline_ = deadline;
    left_ = most;
  }
  bool Buffered() const { return begin_ < end_; }
  // True once a read was refused for the deadline or the size: whatever
  // the client sends next on this connection is no request.
  bool Refused() const { return refused_; }

  bool is_readable() const override { return Buffered() || Wait(POLLIN, Remaining()); }

  bool is_writable() const override {
    if (!Wait(POLLOUT, writeTimeout_)) return false;
    // A peer that closed its end reads as end of file.
    pollfd readable{sock_, POLLIN, 0};
    if (::poll(&readable, 1, 0) == 1) {
      char byte;
      if (::recv(sock_, &byte, 1, MSG_PEEK | MSG_DONTWAIT) == 0) return false;
    }
    return true;
  }

  ssize_t read(char* ptr, size_t size) override {
    // Past the deadline even bytes already here are refused: a client that
    // keeps trickling must not keep the request alive.
    if (left_ == 0 || Clock::now() >= deadline_) {
      refused_ = true;
      return -1;
    }
    if (!Buffered()) {
      if (!Wait(POLLIN, Remaining())) {
        refused_ = true;
        return -1;
      }
      ssize_t got;
      do {
        got = ::recv(sock_, buffer_, sizeof buffer_, 0);
      } while (got < 0 && errno == EINTR);
      if (got <= 0) return got;
      begin_ = 0;
      end_ = static_cast<std::size_t>(got);
    }
    const std::size_t n = std::min({size, end_ - begin_, left_});
    std::copy(buffer_ + begin_, buffer_ + begin_ + n, ptr);
    begin_ += n;
    if (left_ != SIZE_MAX) left_ -= n;
    return static_cast<ssize_t>(n);
  }

  ssize_t write(const char* ptr, size_t size) override {
    std::size_t done = 0;
    while (done < size) {
      if (!Wait(POLLOUT, writeTimeout_)) return -1;
      const ssize_t sent = ::send(sock_, ptr + done, size - done, MSG_NOSIGNAL);
      if (sent < 0 && errno == EINTR) continue;
      if (sent <= 0) return -1;
      done += static_cast<std::size_t>(sent);
    }
    return static_cast<ssize_t>(done);
  }

  void get_remote_ip_and_port(std::string& ip, int& port) const override { Address(::getpeername, ip, port); }
  void get_local_ip_and_port(std::string& ip, int& port) const override { Address(::getsockname, ip, port); }
  socket_t socket() const override { return sock_; }

 private:
  std::chrono::milliseconds Remaining() const {
    return std::max(std::chrono::milliseconds(0),
                    std::chrono::duration_cast<std::chrono::milliseconds>(deadline_ - Clock::now()));
  }

  // True when the socket is ready for `events` within `timeout`.
  bool Wait(short events, std::chrono::milliseconds timeout) const {
    pollfd ready{sock_, events, 0};
    const auto until = Clock::now() + timeout;
    for (;;) {
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - Clock::now()).count();
      const int n = ::poll(&ready, 1, static_cast<int>(std::max<long long>(0, left)));
      if (n < 0 && errno == EINTR) continue;
      return n == 1 && (ready.revents & (events | POLLHUP)) != 0 && (ready.revents & (POLLERR | POLLNVAL)) == 0;
    }
  }

  void Address(int (*name)(int, sockaddr*, socklen_t*), std::string& ip, int& port) const {
    sockaddr_in address{};
    socklen_t length = sizeof address;
    ip.clear();
    port = 0;
    if (name(sock_, reinterpret_cast<sockaddr*>(&address), &length) != 0 || address.sin_family != AF_INET) return;
    char text[INET_ADDRSTRLEN] = {};
    if (::inet_ntop(AF_INET, &address.sin_addr, text, sizeof text) != nullptr) ip = text;
    port = ntohs(address.sin_port);
  }

  socket_t sock_;
  std::chrono::milliseconds writeTimeout_;
  Clock::time_point deadline_ = Clock::now();
  std::size_t left_ = SIZE_MAX;
  bool refused_ = false;
  char buffer_[4096];
  std::size_t begin_ = 0;
  std::size_t end_ = 0;
};

}  // namespace

sigset_t BlockStopSignals() {
  sigset_t signals;
  sigemptyset(&signals);
  sigaddset(&signals, SIGINT);
  sigaddset(&signals, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &signals, nullptr);
  return signals;
}

void WaitForStopSignal(const sigset_t& signals) {
  int received = 0;
  sigwait(&signals, &received);
}

LoopbackServer::LoopbackServer(LoopbackLimits limits) : limits_(limits) {
  new_task_queue = [this] { return new ConnectionThreads(limits_.connections); };
  set_socket_options([](socket_t socket) {
    int yes = 1;
    ::setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
  });
}

LoopbackServer::~LoopbackServer() { Stop(); }

int LoopbackServer::Start(int port, const std::function<void(int)>& bound) {
  int chosen = -1;
  if (port == 0) {
    chosen = bind_to_any_port("127.0.0.1");
  } else if (bind_to_port("127.0.0.1", port)) {
    chosen = port;
  }
  if (chosen < 0) throw std::runtime_error("cannot listen on 127.0.0.1:" + std::to_string(port));
  // httplib listens with a queue of 5: a page opening a few connections at
  // once while others are served had its connections dropped and retried a
  // second later. Listening again sets the queue.
  ::listen(svr_sock_, SOMAXCONN);
  port_ = chosen;
  if (bound) bound(chosen);
  thread_ = std::thread([this] { listen_after_bind(); });
  // This version has no way to wait until the loop runs; poll for it.
  for (int i = 0; i < 500 && !is_running(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(2));
  return chosen;
}

void LoopbackServer::Stop() {
  stop();
  {
    std::lock_guard<std::mutex> lock(mutex_);
    stopping_ = true;
    // A blocked read or write returns at once; the connection's thread ends.
    for (const socket_t sock : open_) ::shutdown(sock, SHUT_RDWR);
  }
  if (thread_.joinable()) thread_.join();
}

bool LoopbackServer::NamesThisServer(const httplib::Request& request) const {
  const std::string host = request.get_header_value("Host");
  const std::string port = std::to_string(port_);
  return host == "127.0.0.1:" + port || host == "localhost:" + port;
}

bool LoopbackServer::WaitForRequest(socket_t sock, bool buffered) const {
  if (buffered) return true;
  // In slices, so that a stop is seen while a kept-alive connection idles.
  const auto until = Clock::now() + std::chrono::seconds(keep_alive_timeout_sec_);
  while (svr_sock_ != INVALID_SOCKET && Clock::now() < until) {
    pollfd ready{sock, POLLIN, 0};
    const int n = ::poll(&ready, 1, 100);
    if (n == 1) return (ready.revents & (POLLERR | POLLNVAL)) == 0;
    if (n < 0 && errno != EINTR) return false;
  }
  return false;
}

bool LoopbackServer::Answer(httplib::Stream& stream, bool last, bool& closed) {
  auto* connection = dynamic_cast<ConnectionStream*>(&stream);
  try {
    return process_request(stream, last, closed, [&](httplib::Request& request) {
      if (connection != nullptr) connection->ReadBy(Clock::now() + limits_.body);
      // Byte ranges are answered by the routes that serve files, which check
      // them against the file; httplib would apply them unchecked to every
      // other answer.
      request.ranges.clear();
    });
  } catch (const std::exception&) {
    return false;
  }
}

bool LoopbackServer::process_and_close_socket(socket_t sock) {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    if (stopping_) {
      ::close(sock);
      return false;
    }
    open_.insert(sock);
  }
  ConnectionStream stream(
      sock, std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::seconds(write_timeout_sec_) +
                                                                  std::chrono::microseconds(write_timeout_usec_)));
  bool served = false;
  for (std::size_t left = keep_alive_max_count_; left > 0 && WaitForRequest(sock, stream.Buffered()); --left) {
    stream.ReadBy(Clock::now() + limits_.headers, limits_.headerBytes);
    bool closed = false;
    served = Answer(stream, left == 1, closed);
    if (!served || closed || stream.Refused()) break;
  }
  {
    std::lock_guard<std::mutex> lock(mutex_);
    open_.erase(sock);
  }
  ::shutdown(sock, SHUT_RDWR);
  ::close(sock);
  return served;
}

}  // namespace velmhost
