// libFuzzer target for the studio's request handling: requests through the
// access guard and the real route table, against a project of the face
// module. An input is either a request of the page (a route of the table,
// a path or query, a JSON body, carried with the access cookie) or raw bytes
// on the connection (no cookie: the parser and the guard). Never a crash, a
// hang or an answer in the 5xx range that the route did not mean.
//   <build>/bin/velm-studio-fuzzer -max_total_time=600 <corpus folder>
// Routes that reach outside the scratch folders are left out: opening or
// making a project names any folder, publishing writes to any target, and
// a build runs the project's script.
#include <httplib.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "../tests/fake_environment.h"
#include "../tests/fixture_project.h"
#include "module_loader.h"
#include "studio.h"
#include "studio_server.h"
#include "velmtest/temp_folder.h"

namespace {

namespace fs = std::filesystem;

const std::string kToken(64, 'a');

// A request's bytes in, the answer's bytes out.
class MemoryStream : public httplib::Stream {
 public:
  explicit MemoryStream(std::string input) : input_(std::move(input)) {}
  bool is_readable() const override { return true; }
  bool is_writable() const override { return true; }
  ssize_t read(char* ptr, size_t size) override {
    const std::size_t n = std::min(size, input_.size() - taken_);
    std::copy(input_.data() + taken_, input_.data() + taken_ + n, ptr);
    taken_ += n;
    return static_cast<ssize_t>(n);
  }
  ssize_t write(const char* ptr, size_t size) override {
    // Enough to see the status; a stream that goes on is cut here.
    if (output_.size() > (1u << 20)) return -1;
    output_.append(ptr, size);
    return static_cast<ssize_t>(size);
  }
  void get_remote_ip_and_port(std::string& ip, int& port) const override {
    ip = "127.0.0.1";
    port = 40000;
  }
  void get_local_ip_and_port(std::string& ip, int& port) const override {
    ip = "127.0.0.1";
    port = 0;
  }
  socket_t socket() const override { return INVALID_SOCKET; }
  const std::string& Output() const { return output_; }

 private:
  std::string input_;
  std::size_t taken_ = 0;
  std::string output_;
};

struct Route {
  const char* method;
  const char* path;
};

// The studio's routes that stay within the project and the scratch folders.
const Route kRoutes[] = {
    {"GET", "/api/kinds"},
    {"GET", "/api/kinds/visagor/icon"},
    {"GET", "/api/recent"},
    {"GET", "/api/project"},
    {"GET", "/api/project/tree"},
    {"GET", "/api/project/ribbon?select="},
    {"POST", "/api/project/click"},
    {"POST", "/api/project/options"},
    {"GET", "/api/project/classes"},
    {"POST", "/api/project/classes"},
    {"POST", "/api/project/classes/remove"},
    {"GET", "/api/project/examples?folder="},
    {"GET", "/api/project/thumbnail?path="},
    {"POST", "/api/project/import"},
    {"POST", "/api/project/build/stop"},
    {"GET", "/api/project/build"},
    {"GET", "/api/project/results"},
    {"GET", "/"},
    {"GET", "/js/"},
    {"GET", "/api/"},
};

class Studio {
 public:
  Studio() {
    const fs::path root = work_.Path();
    velmhost::testing::WriteFixtureProject(work_, "demo");
    velmhost::StudioSettings settings;
    settings.moduleFolders = {VELM_MODULES_DIR};
    settings.velmHome = (root / "home").string();
    settings.environment = velmhost::testing::FakeEnvironment(
        {{"PATH", "/usr/bin:/bin"}, {"HOME", (root / "home").string()}, {"XDG_DATA_HOME", (root / "data").string()}});
    settings.thumbnailFolder = root / "cache";
    settings.recentFile = root / "recent.json";
    studio_ = std::make_unique<velmhost::Studio>(settings);
    studio_->OpenProject((root / "demo").string());
    server_ = std::make_unique<velmhost::StudioServer>(*studio_, STUDIO_WEB_DIR, kToken);
    port_ = server_->Start(0);
  }

  std::string Answer(std::string request) {
    MemoryStream stream(std::move(request));
    server_->Answer(stream);
    return stream.Output();
  }
  int Port() const { return port_; }

 private:
  velmtest::TempFolder work_;
  std::unique_ptr<velmhost::Studio> studio_;
  std::unique_ptr<velmhost::StudioServer> server_;
  int port_ = 0;
};

Studio& TheStudio() {
  static Studio* studio = new Studio();  // kept for the process: modules stay loaded
  return *studio;
}

std::string PageRequest(const std::uint8_t* data, std::size_t size, int port) {
  const Route& route = kRoutes[data[0] % (sizeof kRoutes / sizeof kRoutes[0])];
  const std::string rest(reinterpret_cast<const char*>(data + 1), size - 1);
  const auto split = rest.find('\n');
  std::string suffix = rest.substr(0, split);
  const std::string body = split == std::string::npos ? "" : rest.substr(split + 1);
  // The path as a client may send it: any byte but the line's own ends.
  for (char& c : suffix) {
    if (c == '\r' || c == ' ' || c == '\0') c = '_';
  }
  std::string request = std::string(route.method) + " " + route.path + suffix + " HTTP/1.1\r\n";
  request += "Host: 127.0.0.1:" + std::to_string(port) + "\r\n";
  request += "Cookie: velm_studio_" + std::to_string(port) + "=" + kToken + "\r\n";
  if (std::string(route.method) == "POST") {
    const bool multipart = std::string(route.path) == "/api/project/import";
    request += multipart ? "Content-Type: multipart/form-data; boundary=XyZ\r\n" : "Content-Type: application/json\r\n";
    request += "Content-Length: " + std::to_string(body.size()) + "\r\n";
  }
  return request + "Connection: close\r\n\r\n" + body;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  Studio& studio = TheStudio();
  std::string answer;
  if (data[0] & 0x80) {
    answer = studio.Answer(std::string(reinterpret_cast<const char*>(data + 1), size - 1));
  } else {
    answer = studio.Answer(PageRequest(data, size, studio.Port()));
  }
  // A route's failure is its own 4xx message; 500 means an unexpected
  // exception reached the route's wrapper.
  if (answer.rfind("HTTP/1.1 500", 0) == 0) {
    std::fprintf(stderr, "%s\n", answer.c_str());
    std::abort();
  }
  return 0;
}
