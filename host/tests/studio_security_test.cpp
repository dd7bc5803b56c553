// The studio attacked as a hostile page or a greedy client would: the
// project's own pages on their own origin, the access cookie and its
// redirect, the one-time code, bodies beyond their route's need, files
// that are no regular files, and clients that hold connections open.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <future>
#include <thread>

#include "module_loader.h"
#include "raw_http.h"
#include "studio_fixture.h"

namespace velmhost {
namespace {

namespace fs = std::filesystem;
using json = nlohmann::json;
using ::testing::HasSubstr;
using ::testing::StartsWith;
using testing::StudioFixture;
using Clock = std::chrono::steady_clock;

// Builds the cookie pair whose name carries the studio's port, e.g. port 8123 gives
// "velm_studio_8123=value". The tests use it both as a Cookie header value and to match the
// studio's Set-Cookie.
std::string CookieHeader(const StudioFixture& studio, const std::string& value) {
  return "velm_studio_" + std::to_string(studio.port) + "=" + value;
}

int ContentPort(const StudioFixture& studio) {
  const std::string origin = studio.server->ContentOrigin();
  return std::stoi(origin.substr(origin.rfind(':') + 1));
}

// The path part of the project's files' address, e.g. "/files/KEY/".
std::string FilesPath(const StudioFixture& studio) {
  // The project's "files" field is a full address. Cutting the content origin off leaves the path
  // that file names are appended to. A mismatch fails the test but still returns a string.
  const std::string base = studio.Get("/api/project")["files"];
  EXPECT_THAT(base, StartsWith(studio.server->ContentOrigin() + "/files/"));
  return base.substr(studio.server->ContentOrigin().size());
}

// Only a cookie with this studio's exact name and the token counts. It is found whatever its
// order, separators or neighbours, even when it comes in a second Cookie header.
TEST(StudioAccess, AnyCookieOfItsNameThatCarriesTheTokenAdmits) {
  // A page on another port of 127.0.0.1 can set a cookie of the studio's
  // name; the browser then sends both.
  StudioFixture studio;
  const std::string planted = CookieHeader(studio, "planted-by-another-page");
  const std::string real = CookieHeader(studio, testing::kTestToken);
  // The last case carries the right token under the name for port 1, which is refused because the
  // name must match this studio's port.
  const std::pair<httplib::Headers, int> cases[] = {
      {{{"Cookie", planted + "; " + real}}, 200},
      {{{"Cookie", "other=1; " + planted + ";" + real + "; more=2"}}, 200},
      {{{"Cookie", planted}, {"Cookie", real}}, 200},
      {{{"Cookie", planted}}, 403},
      {{{"Cookie", planted + "; velm_studio_1=" + testing::kTestToken}}, 403},
  };
  // The failure message prints only the first header's value, so the case with two Cookie headers
  // shows just the planted one.
  for (const auto& [headers, status] : cases) {
    EXPECT_EQ(studio.Client(false).Get("/api/kinds", headers)->status, status) << headers.begin()->second;
  }
}

TEST(StudioAccess, TheTokensRedirectStaysOnTheStudiosOrigin) {
  StudioFixture studio;
  const std::string token = "?token=" + testing::kTestToken;
  // Each target carries the token. The Location keeps the path but folds any run of leading
  // slashes or backslashes, even percent-encoded ones, into one. That way the browser cannot read
  // it as a scheme-relative address on another host. An encoded CR LF stays encoded in the path.
  const std::pair<std::string, std::string> cases[] = {
      {"/" + token, "/"},
      {"/index.html" + token, "/index.html"},
      {"//evil.example/" + token, "/evil.example/"},
      {"///evil.example/x" + token, "/evil.example/x"},
      {"/\\evil.example/" + token, "/evil.example/"},
      {"/%2F%2Fevil.example/" + token, "/evil.example/"},
      {"/%5C%5Cevil.example/" + token, "/evil.example/"},
      {"/a%0D%0ASet-Cookie:%20x=1" + token, "/a%0D%0ASet-Cookie:%20x=1"},
  };
  for (const auto& [target, location] : cases) {
    // RawGet puts the target on the wire exactly as written, with no client-side normalizing of
    // slashes or escapes.
    const std::string answer = testing::RawGet(studio.port, target);
    EXPECT_THAT(answer, StartsWith("HTTP/1.1 303")) << target;
    EXPECT_THAT(answer, HasSubstr("\r\nLocation: " + location + "\r\n")) << target << "\n" << answer;
    // The encoded line break must never turn into a header of its own.
    EXPECT_THAT(answer, ::testing::Not(HasSubstr("Set-Cookie: x=1"))) << target;
  }
}

TEST(StudioAccess, TheOneTimeCodeForTheBrowserAdmitsOnce) {
  // What xdg-open gets can be read by every user in the process list.
  StudioFixture studio;
  // The address handed to the desktop holds a code, never the long-lived token.
  const std::string address = studio.server->OneTimeAddress();
  EXPECT_THAT(address, ::testing::Not(HasSubstr(testing::kTestToken)));
  const std::string path = address.substr(address.find('/', std::string("http://").size()));
  const auto first = studio.Client(false).Get(path.c_str());
  ASSERT_EQ(first->status, 303);
  EXPECT_EQ(first->get_header_value("Location"), "/");
  EXPECT_THAT(first->get_header_value("Set-Cookie"), HasSubstr(CookieHeader(studio, testing::kTestToken)));
  // After one use the same code is refused, an empty code is refused, and a fresh address is
  // issued in place of the used one.
  EXPECT_EQ(studio.Client(false).Get(path.c_str())->status, 403) << "a code is good for one request";
  EXPECT_EQ(studio.Client(false).Get("/?code=")->status, 403);
  EXPECT_NE(studio.server->OneTimeAddress(), address);
}

TEST(StudioAccess, PagesOfOtherPortsOfThisHostReachNoRoute) {
  // A preview on another port is the same site for the browser, which sends
  // the cookie along; it tells the origin or the site of the request.
  StudioFixture studio;
  studio.OpenProject();
  const std::string content = studio.server->ContentOrigin();
  httplib::Client page = studio.Client();
  // Each header marks a request made by a page other than the studio's own: the content origin, an
  // opaque "null" origin, or a same-site or cross-site fetch. The browser would still attach the
  // cookie to these.
  const httplib::Headers fromContent[] = {
      {{"Origin", content}},
      {{"Origin", "null"}},
      {{"Sec-Fetch-Site", "same-site"}},
      {{"Sec-Fetch-Site", "cross-site"}},
  };
  for (const auto& headers : fromContent) {
    const std::string shown = headers.begin()->first + ": " + headers.begin()->second;
    EXPECT_EQ(page.Get("/api/recent", headers)->status, 403) << shown;
    EXPECT_EQ(page.Get("/", headers)->status, 403) << shown;
    // A text/plain POST needs no preflight, so the refusal has to come from the Origin and
    // Sec-Fetch-Site headers alone.
    EXPECT_EQ(page.Post("/api/projects/open", headers, "{}", "text/plain")->status, 403) << shown;
    EXPECT_EQ(page.Post("/api/project/build", headers, "{}", "text/plain")->status, 403) << shown;
  }
  // A same-origin fetch and a typed address ("none") still pass with the cookie.
  EXPECT_EQ(page.Get("/api/recent", {{"Sec-Fetch-Site", "same-origin"}})->status, 200);
  EXPECT_EQ(page.Get("/", {{"Sec-Fetch-Site", "none"}})->status, 200);
  // Confirms that none of the refused build POSTs started a build.
  EXPECT_EQ(studio.Get("/api/project/build")["build"], nullptr) << "no build was started";
}

TEST(StudioContent, ProjectFilesComeFromAnotherOriginAndArePassiveThere) {
  StudioFixture studio;
  studio.OpenProject();
  // The HTML would call a studio route if it ran on the studio's origin, and SVG can carry script
  // too.
  studio.work.Write("demo/images/train/dogs/page.html", "<script>fetch('/api/recent')</script>");
  studio.work.Write("demo/images/train/dogs/drawing.svg", "<svg xmlns='http://www.w3.org/2000/svg'/>");
  velmtest::WriteFile(studio.Project() / "images/train/dogs/2.jpg", "jpeg bytes");
  const std::string files = FilesPath(studio);
  const int contentPort = ContentPort(studio);
  // A different port is a different origin, so a served page cannot read the studio's replies.
  EXPECT_NE(contentPort, studio.port);
  // The studio's origin serves no file of the project, not even with the cookie.
  EXPECT_EQ(studio.Client().Get("/api/project/file?path=index.html")->status, 404);
  EXPECT_EQ(studio.Client().Get("/preview/")->status, 404);

  struct Case {
    std::string path;
    std::string type;
    bool passive;
  };
  // HTML, SVG and unknown types such as config.py (octet-stream) get a sandbox policy and are sent
  // as attachments. Only the pictures are served plain.
  const Case cases[] = {
      {"index.html", "text/html; charset=utf-8", false},
      {"images/train/dogs/page.html", "text/html; charset=utf-8", false},
      {"images/train/dogs/drawing.svg", "image/svg+xml", false},
      {"config.py", "application/octet-stream", false},
      {"images/train/dogs/1.png", "image/png", true},
      {"images/train/dogs/2.jpg", "image/jpeg", true},
  };
  // This client sends no cookie. The content port does not need one, because the key in the path
  // admits.
  httplib::Client content("127.0.0.1", contentPort);
  for (const auto& [path, type, passive] : cases) {
    const auto answer = content.Get((files + path).c_str());
    ASSERT_EQ(answer->status, 200) << path;
    EXPECT_EQ(answer->get_header_value("Content-Type"), type) << path;
    EXPECT_EQ(answer->get_header_value("X-Content-Type-Options"), "nosniff") << path;
    // get_header_value gives "" for an absent header, so "" means the header is not sent at all.
    EXPECT_EQ(answer->get_header_value("Content-Security-Policy"), passive ? "" : "sandbox") << path;
    EXPECT_EQ(answer->get_header_value("Content-Disposition"), passive ? "" : "attachment") << path;
  }
  // Without the key, under another name, or a route of the studio: nothing.
  EXPECT_EQ(content.Get("/files/0123/index.html")->status, 404);
  // The studio's routes do not exist on the content port, even with the access cookie.
  EXPECT_EQ(content.Get("/api/recent", {{"Cookie", CookieHeader(studio, testing::kTestToken)}})->status, 404);
  // A raw request with a foreign Host name, as DNS rebinding would send, is refused with 403 even
  // though the key is right.
  EXPECT_THAT(testing::RawRequest(contentPort, "GET " + files + "index.html HTTP/1.1\r\nHost: rebind.example:" +
                                                   std::to_string(contentPort) + "\r\nConnection: close\r\n\r\n"),
              StartsWith("HTTP/1.1 403"));
  EXPECT_EQ(content.Get((files + "../secret").c_str())->status, 403);

  // The preview of the app published to a folder, on the same other origin.
  const json published = studio.Post("/api/project/publish", {{"to", (studio.work / "site").string()}});
  // Publishing to a folder also hands back a preview address on the content origin.
  const std::string preview = published["preview"];
  ASSERT_THAT(preview, StartsWith(studio.server->ContentOrigin() + "/preview/"));
  const auto page = content.Get(preview.substr(studio.server->ContentOrigin().size()).c_str());
  ASSERT_EQ(page->status, 200);
  EXPECT_EQ(page->body, "<html>fixture</html>");
  // The preview is served without the sandbox so the app can run.
  EXPECT_EQ(page->get_header_value("Content-Security-Policy"), "");
  // The preview address does not embed the files key path, so one cannot be derived from the
  // other.
  EXPECT_EQ(preview.find(files), std::string::npos) << "the preview knows nothing of the files' address";
}

TEST(StudioLimits, BodiesBeyondWhatTheirRouteNeedsAreRefusedUnread) {
  StudioFixture studio;
  studio.OpenProject();
  // Refused on their announced length, before any of the body comes.
  const auto announced = [&](const std::string& route, std::size_t length) {
    return testing::RawRequest(studio.port,
                               "POST " + route + " HTTP/1.1\r\nHost: 127.0.0.1:" + std::to_string(studio.port) +
                                   "\r\nCookie: " + CookieHeader(studio, testing::kTestToken) +
                                   "\r\nContent-Type: application/json\r\nContent-Length: " + std::to_string(length) +
                                   "\r\nConnection: close\r\n\r\n",
                               std::chrono::seconds(3));
  };
  // Each route has its own ceiling below these sizes: 100 << 10 is 102400 bytes for open, 10 << 20
  // is 10 MiB for click, and 256 << 20 is 256 MiB for publish.
  EXPECT_THAT(announced("/api/projects/open", 100 << 10), StartsWith("HTTP/1.1 413"));
  EXPECT_THAT(announced("/api/project/click", 10 << 20), StartsWith("HTTP/1.1 413"));
  EXPECT_THAT(announced("/api/project/publish", 256 << 20), StartsWith("HTTP/1.1 413"));

  // Deep nesting within the size limit.
  std::string nested = "{\"command\":\"x\",\"answers\":";
  // 2000 opening and 2000 closing brackets make about 4 KB, small enough to pass the size check
  // but deeper than the parser accepts, so the reply is 400.
  for (int i = 0; i < 2000; ++i) nested += "[";
  for (int i = 0; i < 2000; ++i) nested += "]";
  nested += "}";
  const auto deep = studio.Client().Post("/api/project/click", nested, "application/json");
  EXPECT_EQ(deep->status, 400);
  EXPECT_THAT(deep->body, HasSubstr("nests deeper"));

  // A body without its length is refused before it is read.
  const std::string chunked = testing::RawRequest(
      studio.port, "POST /api/projects/open HTTP/1.1\r\nHost: 127.0.0.1:" + std::to_string(studio.port) +
                       "\r\nCookie: " + CookieHeader(studio, testing::kTestToken) +
                       "\r\nContent-Type: application/json\r\nTransfer-Encoding: chunked\r\nConnection: close\r\n\r\n"
                       "2\r\n{}\r\n0\r\n\r\n");
  // A chunked body has no length to judge in advance, so it gets 411 Length Required.
  EXPECT_THAT(chunked, StartsWith("HTTP/1.1 411"));
  // The forms of the page still pass.
  studio.Post("/api/projects/open", {{"folder", studio.Project().string()}});
}

TEST(StudioLimits, ARefusalQuotingBytesThatAreNoUtf8IsStillSent) {
  // Found by the fuzzer: the message could not be written as JSON, and the
  // route's answer became an exception of the server.
  StudioFixture studio;
  studio.OpenProject();
  // %C9 decodes to a lone byte that starts no valid UTF-8 sequence.
  const auto refused = studio.Client().Get("/api/project/ribbon?select=Image%C9Classes");
  ASSERT_EQ(refused->status, 404);
  // The quoted name comes back with that byte replaced by U+FFFD (EF BF BD in UTF-8), so the error
  // can be written as JSON. The literal is split because a C right after \xBD would be read as
  // part of the hex escape.
  EXPECT_THAT(json::parse(refused->body)["error"].get<std::string>(), HasSubstr("Image\xEF\xBF\xBD"
                                                                                "Classes"));
}

TEST(StudioFiles, WhatIsNoRegularFileIsRefusedWithoutWaitingOnIt) {
  StudioFixture studio;
  studio.OpenProject();
  // A named pipe with a picture's name. Opening it for reading would block until a writer appears.
  ASSERT_EQ(::mkfifo((studio.Project() / "images/train/dogs/pipe.jpg").c_str(), 0600), 0);
  const std::string files = FilesPath(studio);
  const int contentPort = ContentPort(studio);
  std::vector<std::future<std::string>> answers;
  // Twelve rounds of two concurrent requests, one to the file route and one to the thumbnail
  // route, make 24 at once. If any waited on the pipe, its future would never be ready.
  for (int i = 0; i < 12; ++i) {
    answers.push_back(std::async(std::launch::async,
                                 [&] { return testing::RawGet(contentPort, files + "images/train/dogs/pipe.jpg"); }));
    answers.push_back(std::async(std::launch::async, [&] {
      return testing::RawGet(studio.port, "/api/project/thumbnail?path=images/train/dogs/pipe.jpg",
                             "Cookie: " + CookieHeader(studio, testing::kTestToken) + "\r\n");
    }));
  }
  // Every request is refused with 404 rather than blocking.
  for (auto& answer : answers) EXPECT_THAT(answer.get(), StartsWith("HTTP/1.1 404"));
  // The listing of the folder holds one file, so the pipe is not listed as an example.
  const json examples = studio.Get("/api/project/examples?folder=images/train/dogs");
  EXPECT_EQ(examples["files"].size(), 1u) << examples.dump();
}

// A connection that sends a request a byte at a time, for as long as it lives.
class Trickle {
 public:
  // The descriptor is connected before the thread starts. The thread then sends one byte every 250
  // ms.
  explicit Trickle(int port) : fd_(testing::ConnectLoopback(port)) {
    thread_ = std::thread([this, port] {
      const std::string request = "GET /api/kinds HTTP/1.1\r\nHost: 127.0.0.1:" + std::to_string(port) + "\r\n";
      for (std::size_t i = 0; !stop_; ++i) {
        // After the request line and Host header, 'X' bytes keep arriving, but the blank line that
        // ends the headers never does.
        const char byte = i < request.size() ? request[i] : 'X';
        // MSG_NOSIGNAL turns a write to a closed peer into an error instead of SIGPIPE ending the
        // test process. A failed send is recorded as the server having cut the connection.
        if (::send(fd_, &byte, 1, MSG_NOSIGNAL) != 1) {
          cut_ = true;
          return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(250));
      }
    });
  }
  // Stops and joins the thread before closing the descriptor, so the thread never sends on a
  // closed or reused descriptor.
  ~Trickle() {
    stop_ = true;
    thread_.join();
    ::close(fd_);
  }
  bool Cut() const { return cut_; }

 private:
  // Owned by this object and closed only in the destructor.
  int fd_;
  // Set by the destructor and polled by the sending thread between bytes.
  std::atomic<bool> stop_{false};
  // Written by the sending thread and read through Cut from the test's thread.
  std::atomic<bool> cut_{false};
  std::thread thread_;
};

TEST(StudioLoad, SlowClientsAndFollowersLeaveOrdinaryRequestsAndStopAnswered) {
  // Held by pointer so the server can be destroyed mid-test and the teardown timed.
  auto studio = std::make_unique<StudioFixture>();
  // The build sleeps 60 s, so it is still running throughout the test.
  studio->work.Write("demo/train_all.sh", "echo started\nsleep 60\n");
  studio->OpenProject();
  studio->Post("/api/project/build", {{"command", "&Build"}});

  // Pages that follow the build, each holding its connection.
  const std::string follow =
      "GET /api/project/build/events HTTP/1.1\r\nHost: 127.0.0.1:" + std::to_string(studio->port) +
      "\r\nCookie: " + CookieHeader(*studio, testing::kTestToken) + "\r\n\r\n";
  // Eight connections each hold an open event stream of the running build.
  std::vector<int> followers;
  for (int i = 0; i < 8; ++i) {
    followers.push_back(testing::ConnectLoopback(studio->port));
    ::send(followers.back(), follow.data(), follow.size(), MSG_NOSIGNAL);
  }
  for (const int fd : followers) {
    char head[32] = {};
    // Reads the start of each reply to confirm every stream was accepted before going on.
    ASSERT_GT(::recv(fd, head, sizeof head - 1, 0), 0);
    EXPECT_THAT(std::string(head), StartsWith("HTTP/1.1 200"));
  }
  // With eight followers already connected, a ninth is refused with 503.
  EXPECT_THAT(testing::RawRequest(studio->port, follow, std::chrono::seconds(3)), StartsWith("HTTP/1.1 503"))
      << "more followers only repeat what the others get";

  std::vector<std::unique_ptr<Trickle>> slow;
  // Starts 24 trickling connections, then waits half a second so they are connected and sending.
  for (int i = 0; i < 24; ++i) slow.push_back(std::make_unique<Trickle>(studio->port));
  std::this_thread::sleep_for(std::chrono::milliseconds(500));

  auto started = Clock::now();
  // An ordinary request is still answered within a second, despite the slow connections and open
  // streams.
  EXPECT_EQ(studio->Client().Get("/api/kinds")->status, 200);
  EXPECT_LT(Clock::now() - started, std::chrono::seconds(1));
  started = Clock::now();
  // Stopping the build is also answered promptly under the same load.
  studio->Post("/api/project/build/stop", json::object());
  EXPECT_LT(Clock::now() - started, std::chrono::seconds(1));

  // The slow ones are cut off when their time for the headers is up.
  std::this_thread::sleep_for(std::chrono::seconds(12));
  for (const auto& connection : slow) EXPECT_TRUE(connection->Cut());

  // Stopping the server ends the connections still open.
  started = Clock::now();
  // Destroying the fixture stops the server, which must end within five seconds even though the
  // followers' sockets are still open on this side.
  studio.reset();
  EXPECT_LT(Clock::now() - started, std::chrono::seconds(5));
  // Closed only after the server is gone, so the server itself had to end their connections.
  for (const int fd : followers) ::close(fd);
}

}  // namespace
}  // namespace velmhost
