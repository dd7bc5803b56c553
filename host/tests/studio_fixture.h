// A studio serving a fixture face project on a free loopback port, with a
// client that carries the access cookie.
#pragma once

#include <httplib.h>

#include <filesystem>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "fake_environment.h"
#include "fixture_project.h"
#include "studio.h"
#include "studio_server.h"
#include "velmtest/temp_folder.h"

namespace velmhost::testing {

// The fixed token the server is given and the client puts in its cookie, so no test has to ask the
// server for it.
inline const std::string kTestToken = "0123456789abcdef0123456789abcdef";

// Owns a temporary work folder holding the "demo" project, home, data, state and thumbnail cache,
// a Studio built on settings pointing there, and its server; tests talk to it through Client, Get
// and Post.
class StudioFixture {
 public:
  // `environment` adds to the few variables every studio here sees.
  explicit StudioFixture(std::uintmax_t maxFileBytes = 1u << 20, std::map<std::string, std::string> environment = {}) {
    // The fixture project goes to work/demo, which Project() and OpenProject() point to.
    WriteFixtureProject(work, "demo");
    StudioSettings settings;
    settings.moduleFolders = {VELM_MODULES_DIR};
    settings.velmHome = (work / "home").string();
    // std::map::insert keeps keys already present, so a caller's PATH, HOME or XDG_DATA_HOME wins
    // over these defaults.
    environment.insert(
        {{"PATH", "/usr/bin:/bin"}, {"HOME", (work / "home").string()}, {"XDG_DATA_HOME", (work / "data").string()}});
    settings.environment = FakeEnvironment(environment);
    settings.thumbnailFolder = work / "cache" / "thumbnails";
    settings.recentFile = work / "state" / "recent.json";
    settings.maxFileBytes = maxFileBytes;
    studio = std::make_unique<Studio>(settings);
    server = std::make_unique<StudioServer>(*studio, STUDIO_WEB_DIR, kTestToken);
    // Port 0 lets the server pick a free port; the one returned is what Client connects to and
    // what the cookie name carries.
    port = server->Start(0);
  }
  // The server is given *studio, so it is stopped and destroyed before the studio; work is
  // declared first, so its folder goes last.
  ~StudioFixture() {
    server->Stop();
    server.reset();
    studio.reset();
  }

  std::filesystem::path Project() const { return work / "demo"; }

  // A client as the page is: the loopback host name and the cookie.
  httplib::Client Client(bool withCookie = true) const {
    httplib::Client client("127.0.0.1", port);
    client.set_read_timeout(30, 0);
    // The cookie name includes the port; with `withCookie` false the client is left with no cookie
    // at all.
    if (withCookie) client.set_default_headers({{"Cookie", "velm_studio_" + std::to_string(port) + "=" + kTestToken}});
    return client;
  }

  // Throws unless the status equals `expected`, so a test passes an error status to assert a
  // refusal and gets the reply body back.
  nlohmann::json Post(const std::string& path, const nlohmann::json& body, int expected = 200) const {
    auto reply = Client().Post(path.c_str(), body.dump(), "application/json");
    return Checked(reply, expected, path);
  }
  nlohmann::json Get(const std::string& path, int expected = 200) const {
    auto reply = Client().Get(path.c_str());
    return Checked(reply, expected, path);
  }
  // Opens work/demo; most tests call this before their first project route.
  void OpenProject() const { Post("/api/projects/open", {{"folder", Project().string()}}); }

  velmtest::TempFolder work;
  std::unique_ptr<Studio> studio;
  std::unique_ptr<StudioServer> server;
  int port = 0;

 private:
  // Throws with the path, the status and the body when there is no reply or the status differs
  // from the expected one.
  static nlohmann::json Checked(const httplib::Result& reply, int expected, const std::string& path) {
    if (!reply) throw std::runtime_error(path + ": no answer");
    if (reply->status != expected) {
      throw std::runtime_error(path + ": status " + std::to_string(reply->status) + ", expected " +
                               std::to_string(expected) + ": " + reply->body);
    }
    // JSON is parsed only when Content-Type is exactly "application/json"; any other body is
    // returned as a JSON string.
    return reply->get_header_value("Content-Type") == "application/json" ? nlohmann::json::parse(reply->body)
                                                                         : nlohmann::json(reply->body);
  }
};

}  // namespace velmhost::testing
