#include "preview_server.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <sys/stat.h>

#include <fstream>
#include <future>
#include <thread>

#include "raw_http.h"
#include "velmtest/temp_folder.h"

namespace velmhost {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;
using testing::RawGet;
using ::testing::StartsWith;
using velmtest::TempFolder;

TEST(ContentType, ServesTheTypesBrowsersInsistOn) {
  const std::pair<const char*, const char*> cases[] = {
      {"tfjs-backend-wasm.wasm", "application/wasm"},
      {"model/model.json", "application/json"},
      {"model/group1-shard1of1.bin", "application/octet-stream"},
      {"static/js/main.1a2b.chunk.js", "text/javascript; charset=utf-8"},
      {"manifest.json", "application/manifest+json"},
      {"public/manifest.json", "application/manifest+json"},
      {"app.webmanifest", "application/manifest+json"},
      {"INDEX.HTML", "text/html; charset=utf-8"},
      {"thumbnail.JPG", "image/jpeg"},
      {"test.wav", "audio/wav"},
      {"no-extension", "application/octet-stream"},
  };
  for (const auto& [name, type] : cases) EXPECT_EQ(ContentTypeFor(name), type) << name;
}

class Preview : public ::testing::Test {
 protected:
  void SetUp() override {
    work.Write("site/index.html", "<h1>demo</h1>");
    work.Write("site/model/model.json", "{\"format\":\"layers-model\"}");
    work.Write("site/static/js/app.js", "console.log(1)");
    work.Write("secret.txt", "outside the site");
    fs::create_symlink(work.Path() / "secret.txt", work.Path() / "site" / "link.txt");
    server = std::make_unique<PreviewServer>(work.Path() / "site");
    port = server->Start(0);
  }

  TempFolder work;
  std::unique_ptr<PreviewServer> server;
  int port = 0;
};

TEST_F(Preview, ServesFilesWithTheirTypes) {
  httplib::Client client("127.0.0.1", port);
  const std::tuple<const char*, const char*, const char*> cases[] = {
      {"/", "<h1>demo</h1>", "text/html; charset=utf-8"},
      {"/model/model.json", "{\"format\":\"layers-model\"}", "application/json"},
      {"/static/js/app.js", "console.log(1)", "text/javascript; charset=utf-8"},
      {"/static/js/app.js?v=2", "console.log(1)", "text/javascript; charset=utf-8"},
  };
  for (const auto& [path, body, type] : cases) {
    const auto response = client.Get(path);
    ASSERT_TRUE(response) << path;
    EXPECT_EQ(response->status, 200) << path;
    EXPECT_EQ(response->body, body) << path;
    EXPECT_EQ(response->get_header_value("Content-Type"), type) << path;
  }
  const auto missing = client.Get("/nothing.js");
  ASSERT_TRUE(missing);
  EXPECT_EQ(missing->status, 404);
}

TEST_F(Preview, NeverServesAnythingOutsideItsFolder) {
  for (const char* target : {"/../secret.txt", "/static/../../secret.txt", "/%2e%2e/secret.txt",
                             "/static/%2E%2E/%2e%2e/secret.txt", "/..%2fsecret.txt", "/..%5csecret.txt", "/link.txt"}) {
    const std::string response = RawGet(port, target);
    EXPECT_THAT(response, ::testing::Not(::testing::HasSubstr("outside the site"))) << target;
    EXPECT_THAT(response, ::testing::StartsWith("HTTP/1.1 4")) << target;
  }
}

TEST_F(Preview, AnswersOnlyRequestsThatNameItsOwnAddress) {
  // A page of another site that renamed itself to this address (DNS
  // rebinding) still names its own host.
  const std::string port_ = std::to_string(port);
  const std::pair<std::string, bool> cases[] = {
      {"127.0.0.1:" + port_, true}, {"localhost:" + port_, true}, {"rebind.attacker.example:" + port_, false},
      {"127.0.0.1", false},         {"127.0.0.1:1", false},       {"", false},
  };
  for (const auto& [host, admitted] : cases) {
    const std::string response =
        testing::RawRequest(port, "GET /index.html HTTP/1.1\r\n" + (host.empty() ? "" : "Host: " + host + "\r\n") +
                                      "Connection: close\r\n\r\n");
    EXPECT_THAT(response, StartsWith(admitted ? "HTTP/1.1 200" : "HTTP/1.1 403")) << host;
    EXPECT_EQ(response.find("<h1>demo</h1>") != std::string::npos, admitted) << host;
  }
}

TEST_F(Preview, RefusesWhatIsNoRegularFileWithoutWaitingOnIt) {
  // Opening a FIFO for reading waits for a writer: each request for one held
  // a thread of the server for good, until none was left.
  ASSERT_EQ(::mkfifo((work.Path() / "site/pipe.jpg").c_str(), 0600), 0);
  std::vector<std::future<std::string>> answers;
  for (int i = 0; i < 12; ++i) {
    answers.push_back(std::async(std::launch::async, [this] { return RawGet(port, "/pipe.jpg"); }));
  }
  for (auto& answer : answers) EXPECT_THAT(answer.get(), StartsWith("HTTP/1.1 404"));
  EXPECT_THAT(RawGet(port, "/index.html"), StartsWith("HTTP/1.1 200"));
}

TEST_F(Preview, SendsTheByteRangesThatMediaElementsAskFor) {
  std::string bytes;
  for (int i = 0; i < 1000; ++i) bytes += static_cast<char>('a' + i % 26);
  work.Write("site/sound.wav", bytes);
  struct Case {
    std::string range;
    std::string status;
    std::string contentRange;
    std::string body;
  };
  const Case cases[] = {
      {"", "200", "", bytes},
      {"bytes=0-9", "206", "bytes 0-9/1000", bytes.substr(0, 10)},
      {"bytes=990-", "206", "bytes 990-999/1000", bytes.substr(990)},
      {"bytes=-5", "206", "bytes 995-999/1000", bytes.substr(995)},
      {"bytes=500-5000", "206", "bytes 500-999/1000", bytes.substr(500)},
      {"bytes=1000-", "416", "bytes */1000", ""},
      {"bytes=2000-3000", "416", "bytes */1000", ""},
      // Forms that httplib refuses itself.
      {"bytes=20-10", "416", "", ""},
      {"lines=1-2", "416", "", ""},
      {"bytes=0-1,5-6", "200", "", bytes},
  };
  httplib::Client client("127.0.0.1", port);
  for (const auto& [range, status, contentRange, body] : cases) {
    httplib::Headers headers;
    if (!range.empty()) headers.emplace("Range", range);
    const auto response = client.Get("/sound.wav", headers);
    ASSERT_TRUE(response) << range;
    EXPECT_EQ(std::to_string(response->status), status) << range;
    EXPECT_EQ(response->get_header_value("Content-Range"), contentRange) << range;
    if (status != "416") {
      EXPECT_EQ(response->body, body) << range;
    }
  }
  // A range on an answer that is no file is left alone, never applied to it.
  EXPECT_THAT(RawGet(port, "/nothing.js", "Range: bytes=100000-\r\n"), StartsWith("HTTP/1.1 404"));
  EXPECT_THAT(RawGet(port, "/index.html"), StartsWith("HTTP/1.1 200"));
}

long PeakResidentKiB() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind("VmHWM:", 0) == 0) return std::stol(line.substr(6));
  }
  return -1;
}

TEST_F(Preview, StreamsALargeFileWithoutHoldingItInMemory) {
  const std::uintmax_t size = 256u << 20;
  { std::ofstream file(work.Path() / "site/big.bin", std::ios::binary); }
  fs::resize_file(work.Path() / "site/big.bin", size);  // sparse: nothing to read from the disk
  const long before = PeakResidentKiB();
  const int fd = testing::ConnectLoopback(port);
  ASSERT_GE(fd, 0);
  const std::string request =
      "GET /big.bin HTTP/1.1\r\nHost: 127.0.0.1:" + std::to_string(port) + "\r\nConnection: close\r\n\r\n";
  ASSERT_EQ(::send(fd, request.data(), request.size(), MSG_NOSIGNAL), static_cast<ssize_t>(request.size()));
  std::uintmax_t received = 0;
  std::string head;
  char buffer[1 << 16];
  ssize_t got;
  while ((got = ::read(fd, buffer, sizeof buffer)) > 0) {
    if (head.size() < 512) head.append(buffer, static_cast<std::size_t>(std::min<ssize_t>(got, 512)));
    received += static_cast<std::uintmax_t>(got);
  }
  ::close(fd);
  EXPECT_THAT(head, StartsWith("HTTP/1.1 200"));
  EXPECT_THAT(head, HasSubstr("Content-Length: " + std::to_string(size)));
  EXPECT_GT(received, size);
  EXPECT_LT(PeakResidentKiB() - before, 64 * 1024) << "KiB more at the peak while sending " << size << " bytes";
}

TEST_F(Preview, AnswersABurstOfConnectionsWithinASecond) {
  // A queue of 5 waiting connections dropped the rest, which the clients
  // sent again only a second later.
  std::vector<std::future<std::chrono::steady_clock::duration>> answers;
  for (int i = 0; i < 64; ++i) {
    answers.push_back(std::async(std::launch::async, [this] {
      const auto started = std::chrono::steady_clock::now();
      const std::string answer = RawGet(port, "/index.html");
      return answer.rfind("HTTP/1.1 200", 0) == 0 ? std::chrono::steady_clock::now() - started
                                                  : std::chrono::steady_clock::duration::max();
    }));
  }
  for (auto& answer : answers) EXPECT_LT(answer.get(), std::chrono::seconds(1));
}

TEST_F(Preview, StopsOnRequest) {
  server->Stop();
  httplib::Client client("127.0.0.1", port);
  EXPECT_FALSE(client.Get("/"));
}

TEST(PreviewOfAProject, ServesOnlyWhatPublishingWouldPublish) {
  TempFolder work;
  work.Write("index.html", "<h1>app</h1>");
  work.Write("model/model.json", "{}");
  work.Write("models/other.json", "{}");
  work.Write("config.py", "epochs = 3");
  work.Write("images/train/cats/1.jpg", "picture");
  PreviewServer server(work.Path(), std::vector<std::string>{"index.html", "model"});
  const int port = server.Start(0);
  const std::pair<const char*, bool> cases[] = {
      {"/", true},           {"/index.html", true}, {"/model/model.json", true},         {"/models/other.json", false},
      {"/config.py", false}, {"/pwa.pwa", false},   {"/images/train/cats/1.jpg", false},
  };
  for (const auto& [target, served] : cases) {
    EXPECT_THAT(RawGet(port, target), StartsWith(served ? "HTTP/1.1 200" : "HTTP/1.1 403")) << target;
  }
}

TEST(PreviewPort, RefusesAPortInUse) {
  TempFolder work;
  work.Write("index.html", "x");
  PreviewServer first(work.Path());
  const int port = first.Start(0);
  PreviewServer second(work.Path());
  EXPECT_THROW(second.Start(port), std::runtime_error);
}

}  // namespace
}  // namespace velmhost
