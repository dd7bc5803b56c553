// The studio's routes against the face module of the build and a fixture
// project: who may call them, which paths they refuse, and what they report
// of the module's commands and of a build.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <signal.h>

#include <chrono>
#include <fstream>
#include <map>
#include <regex>
#include <thread>

#include "ftp_server.h"
#include "module_loader.h"
#include "picture_decoder.h"
#include "studio_fixture.h"

namespace velmhost {
namespace {

namespace fs = std::filesystem;
using json = nlohmann::json;
using ::testing::HasSubstr;
using testing::StudioFixture;

// A real JPEG from the source tree, read fresh on each call.
std::string Picture() {
  return velmtest::ReadFile(fs::path(VELM_SOURCE_DIR) / "templates/visagor/images/train/officer/officer_01.jpg");
}

// Builds a multipart form with an "item" field naming the target and one "file" part per name and
// bytes pair. With withCookie false, the access cookie is left off.
httplib::Result Upload(const StudioFixture& studio, const std::string& item,
                       const std::vector<std::pair<std::string, std::string>>& files, bool withCookie = true) {
  httplib::MultipartFormDataItems parts = {{"item", item, "", ""}};
  for (const auto& [name, bytes] : files) parts.push_back({"file", bytes, name, "application/octet-stream"});
  return studio.Client(withCookie).Post("/api/project/import", parts);
}

// Percent-encodes every byte except letters, digits and - _ . ~, high nibble first. For example,
// "a/b c" gives "a%2Fb%20c", so a whole path travels as one segment. The unsigned char keeps
// isalnum away from negative values.
std::string Encoded(const std::string& text) {
  static const char kDigits[] = "0123456789ABCDEF";
  std::string encoded;
  for (unsigned char c : text) {
    if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
      encoded += static_cast<char>(c);
    } else {
      encoded += '%';
      encoded += kDigits[c >> 4];
      encoded += kDigits[c & 15];
    }
  }
  return encoded;
}

// Polls every 50 ms, at most 300 times (about 15 s), and returns the build state once it no longer
// runs. Otherwise it throws, failing the test.
json WaitForBuildEnd(const StudioFixture& studio) {
  for (int i = 0; i < 300; ++i) {
    const json state = studio.Get("/api/project/build")["build"];
    if (!state["running"].get<bool>()) return state;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  throw std::runtime_error("the build did not end");
}

TEST(StudioAccess, OnlyTheTokenOrItsCookieAdmits) {
  StudioFixture studio;
  httplib::Client stranger = studio.Client(false);
  EXPECT_EQ(stranger.Get("/")->status, 403);
  EXPECT_EQ(stranger.Get("/api/kinds")->status, 403);
  // A token differing from the real one only in its last character is refused.
  EXPECT_EQ(stranger.Get("/api/kinds?token=0123456789abcdef0123456789abcdee")->status, 403);
  EXPECT_EQ(stranger.Get("/api/project/build/events")->status, 403);
  EXPECT_EQ(stranger.Post("/api/projects/open", "{}", "application/json")->status, 403);
  EXPECT_EQ(Upload(studio, "ImageClasses/train/dogs", {{"a.jpg", Picture()}}, false)->status, 403);

  // The printed address sets the cookie and drops the token from the address.
  const auto first = stranger.Get(("/?token=" + testing::kTestToken).c_str());
  // Redirects to "/" so the token leaves the address bar once the cookie is set.
  ASSERT_EQ(first->status, 303);
  EXPECT_EQ(first->get_header_value("Location"), "/");
  const std::string cookie = first->get_header_value("Set-Cookie");
  EXPECT_THAT(cookie, HasSubstr("velm_studio_" + std::to_string(studio.port) + "=" + testing::kTestToken));
  // HttpOnly keeps the token from page script, and SameSite=Strict keeps it off cross-site
  // requests.
  EXPECT_THAT(cookie, HasSubstr("HttpOnly"));
  EXPECT_THAT(cookie, HasSubstr("SameSite=Strict"));

  httplib::Client page = studio.Client();
  EXPECT_EQ(page.Get("/api/kinds")->status, 200);
  const auto index = page.Get("/");
  ASSERT_EQ(index->status, 200);
  EXPECT_THAT(index->body, HasSubstr("velm studio"));

  // A page of another site, or one reached under another host name (DNS
  // rebinding), is refused even when the browser sends the cookie.
  EXPECT_EQ(page.Post("/api/projects/open", {{"Origin", "http://evil.example"}}, "{}", "application/json")->status,
            403);
  // The right cookie under another Host name is still refused.
  EXPECT_EQ(page.Get("/api/kinds", {{"Host", "evil.example:" + std::to_string(studio.port)}})->status, 403);
}

TEST(StudioPaths, RefusesPathsOutsideTheProject) {
  StudioFixture studio;
  studio.OpenProject();
  const fs::path project = studio.Project();
  studio.work.Write("secret.txt", "SECRET-CONTENT");
  // Creates three links: a directory link inside the project that points at the work folder
  // outside it, a file link to the secret, and a file link to a file inside the project.
  fs::create_directory_symlink(studio.work.Path(), project / "images" / "out");
  fs::create_symlink(studio.work / "secret.txt", project / "images/train/dogs/escape.jpg");
  fs::create_symlink(project / "index.html", project / "images/train/dogs/inside.html");

  struct Case {
    std::string path;
    int status;
  };
  // Covers climbing out by "..", an absolute path, escapes through the directory link and the file
  // link, and backslash separators. Only the link whose target stays inside the project, and a
  // plain file, are served.
  const Case cases[] = {
      {"../secret.txt", 403},
      {"images/../../secret.txt", 403},
      {(studio.work / "secret.txt").string(), 403},
      {"images/out/secret.txt", 403},
      {"images/train/dogs/escape.jpg", 403},
      {"images\\..\\..\\secret.txt", 403},
      {"images/train/dogs/inside.html", 200},
      {"images/train/dogs/1.png", 200},
  };
  const std::string origin = studio.server->ContentOrigin();
  const std::string files = studio.Get("/api/project")["files"].get<std::string>().substr(origin.size());
  httplib::Client content("127.0.0.1", std::stoi(origin.substr(origin.rfind(':') + 1)));
  for (const auto& [path, status] : cases) {
    // Encoded sends separators as %2F or %5C, so the server decodes them and must still refuse.
    const auto file = content.Get((files + Encoded(path)).c_str());
    EXPECT_EQ(file->status, status) << path << ": " << file->body;
    // A refused path must not leak the secret's text, and the thumbnail route must refuse it as
    // well.
    if (status == 403) {
      EXPECT_THAT(file->body, ::testing::Not(HasSubstr("SECRET-CONTENT"))) << path;
      EXPECT_EQ(studio.Client().Get(("/api/project/thumbnail?path=" + Encoded(path)).c_str())->status, 403) << path;
    }
  }
  // Listing examples through the outward directory link, or the parent folder, is refused the same
  // way.
  EXPECT_EQ(studio.Client().Get("/api/project/examples?folder=images/out")->status, 403);
  EXPECT_EQ(studio.Client().Get("/api/project/examples?folder=..")->status, 403);
  // The page's own files are checked the same way.
  EXPECT_EQ(studio.Client().Get("/%2e%2e/%2e%2e/CMakeLists.txt")->status, 403);
}

// The fixture's argument sets the upload ceiling here: 64 KiB, with 65 KiB refused below. The
// sample picture has to fit under it.
TEST(StudioImport, ImportsThroughTheModuleWithinItsFilterAndSizeLimit) {
  StudioFixture studio(64 * 1024);
  studio.OpenProject();
  const fs::path dogs = studio.Project() / "images/train/dogs";
  // The text file falls outside the class's *.jpg filter, so it is reported and not written, while
  // the picture is imported.
  const auto reply =
      Upload(studio, "ImageClasses/train/dogs", {{"new.jpg", Picture()}, {"notes.txt", "not a picture"}});
  ASSERT_EQ(reply->status, 200) << reply->body;
  const json report = json::parse(reply->body);
  EXPECT_EQ(report["imported"], 1);
  EXPECT_EQ(report["folder"], "images/train/dogs");
  std::map<std::string, std::string> problems;
  // An empty problem means the file was imported.
  for (const auto& file : report["files"]) problems[file["name"]] = file["problem"];
  EXPECT_EQ(problems["new.jpg"], "");
  EXPECT_THAT(problems["notes.txt"], HasSubstr("*.jpg"));
  EXPECT_TRUE(fs::exists(dogs / "new.jpg"));
  EXPECT_FALSE(fs::exists(dogs / "notes.txt"));

  // Never over a file that is there.
  velmtest::WriteFile(dogs / "old.jpg", "kept");
  // An existing name is reported as "already there" and its content is left untouched.
  const json again = json::parse(Upload(studio, "ImageClasses/train/dogs", {{"old.jpg", Picture()}})->body);
  EXPECT_EQ(again["files"][0]["problem"], "already there");
  EXPECT_EQ(velmtest::ReadFile(dogs / "old.jpg"), "kept");

  // Too large: refused whole, nothing lands in the class.
  const auto large = Upload(studio, "ImageClasses/train/dogs", {{"large.jpg", std::string(65 * 1024, 'x')}});
  // An oversized upload fails with 413 as a whole, leaving nothing behind.
  EXPECT_EQ(large->status, 413);
  EXPECT_FALSE(fs::exists(dogs / "large.jpg"));
  // A name with folders in it is no file name.
  EXPECT_EQ(Upload(studio, "ImageClasses/train/dogs", {{"../up.jpg", Picture()}})->status, 400);
  // The name "../up.jpg" gives 400, and nothing appears in the parent folder.
  EXPECT_FALSE(fs::exists(dogs.parent_path() / "up.jpg"));
}

TEST(StudioClasses, CreateAsksWithTheModulesTextsAndReportsARefusal) {
  StudioFixture studio;
  studio.OpenProject();
  // Without a name, the route returns the module's input prompt instead of creating anything.
  const json asked = studio.Post("/api/project/classes", {{"holder", "ImageClasses/train"}});
  EXPECT_EQ(asked["pending"]["kind"], "input");
  EXPECT_EQ(asked["pending"]["caption"], "Create Images Class");
  EXPECT_EQ(asked["pending"]["text"], "Enter Class name");

  // The module declines "../cats". The 422 quotes the name and says no class was made, and no
  // folder appears outside the holder.
  const json refused =
      studio.Post("/api/project/classes", {{"holder", "ImageClasses/train"}, {"name", "../cats"}}, 422);
  EXPECT_THAT(refused["error"].get<std::string>(), HasSubstr("created no class '../cats'"));
  EXPECT_THAT(refused["error"].get<std::string>(), HasSubstr("was not created"));
  EXPECT_FALSE(fs::exists(studio.Project() / "images/cats"));

  // A valid name creates the folder and records the class in pwa.pwa.
  const json made = studio.Post("/api/project/classes", {{"holder", "ImageClasses/train"}, {"name", "cats"}});
  EXPECT_EQ(made["created"], "ImageClasses/train/cats");
  EXPECT_TRUE(fs::is_directory(studio.Project() / "images/train/cats"));
  EXPECT_THAT(velmtest::ReadFile(studio.Project() / "pwa.pwa"), HasSubstr("<Name>cats</Name>"));
}

TEST(StudioClasses, RemoveAsksTheModulesQuestionFirst) {
  StudioFixture studio;
  studio.OpenProject();
  ::setenv("XDG_DATA_HOME", (studio.work / "data").c_str(), 1);
  // The first call returns the module's confirm question and removes nothing.
  const json asked = studio.Post("/api/project/classes/remove", {{"item", "ImageClasses/train/dogs"}});
  EXPECT_EQ(asked["pending"]["kind"], "confirm");
  EXPECT_EQ(asked["pending"]["text"], "Remove selected class dogs");
  EXPECT_EQ(asked["removed"], false);
  EXPECT_TRUE(fs::exists(studio.Project() / "images/train/dogs/1.png"));

  // Answering "no" keeps the class. Answering "yes" moves its folder to the trash under
  // XDG_DATA_HOME, following the freedesktop trash layout.
  const json no =
      studio.Post("/api/project/classes/remove", {{"item", "ImageClasses/train/dogs"}, {"answers", {"no"}}});
  EXPECT_EQ(no["removed"], false);
  const json yes =
      studio.Post("/api/project/classes/remove", {{"item", "ImageClasses/train/dogs"}, {"answers", {"yes"}}});
  EXPECT_EQ(yes["removed"], true);
  EXPECT_FALSE(fs::exists(studio.Project() / "images/train/dogs"));
  EXPECT_TRUE(fs::exists(studio.work / "data/Trash/files/dogs/1.png"));
  ::unsetenv("XDG_DATA_HOME");
}

TEST(StudioOptions, EpochEditsWriteConfigThroughTheModule) {
  StudioFixture studio;
  studio.OpenProject();
  // The item's slash is sent as %2F in the query.
  const json groups = studio.Get("/api/project/ribbon?select=ImageClasses%2Ftrain");
  ASSERT_EQ(groups.size(), 2u);
  EXPECT_EQ(groups[0]["caption"], "Menu");
  EXPECT_EQ(groups[0]["commands"][0]["caption"], "&Build");
  EXPECT_EQ(groups[0]["commands"][0]["items"][0]["caption"], "Create &Class");
  EXPECT_EQ(groups[0]["commands"][0]["items"][0]["enabled"], true);
  EXPECT_EQ(groups[1]["caption"], "Build Options");

  // The edit reaches config.py through the module. A value that is not a plain number, such as "1;
  // import os", is refused with 422 below.
  studio.Post("/api/project/options", {{"key", "qnet_epochs"}, {"value", "7"}});
  EXPECT_THAT(velmtest::ReadFile(studio.Project() / "config.py"), HasSubstr("qnet_epochs = 7"));
  // Tag 13 is the picture height, which the module shows read-only.
  const json refused = studio.Post("/api/project/options", {{"key", "13"}, {"value", "64"}}, 422);
  EXPECT_THAT(refused["error"].get<std::string>(), HasSubstr("read-only"));
  studio.Post("/api/project/options", {{"key", "keras_epochs"}, {"value", "1; import os"}}, 422);
}

TEST(StudioBuild, AFailedBuildIsReportedWithItsStatus) {
  StudioFixture studio;
  // The script prints a step line, writes to stderr and exits with status 3.
  studio.work.Write("demo/train_all.sh", "echo step 1 of 2: preparing\necho broken >&2\nexit 3\n");
  studio.OpenProject();
  studio.Post("/api/project/build", {{"command", "&Build"}});
  // A script's own nonzero exit is reported as its status, with stopped false.
  const json state = WaitForBuildEnd(studio);
  EXPECT_EQ(state["status"], 3);
  EXPECT_EQ(state["stopped"], false);

  // The event stream replays the lines and closes with the status.
  const auto events = studio.Client().Get("/api/project/build/events?from=0");
  ASSERT_EQ(events->status, 200);
  EXPECT_EQ(events->get_header_value("Content-Type"), "text/event-stream");
  EXPECT_THAT(events->body, HasSubstr("event: line\ndata: \""));
  EXPECT_THAT(events->body, HasSubstr("step 1 of 2: preparing"));
  // The end event carries the failure text, the exit status and whether the build was stopped.
  EXPECT_THAT(events->body, HasSubstr("event: end\ndata: {\"failure\":\"\",\"status\":3,\"stopped\":false}"));
}

TEST(StudioBuild, StopEndsTheWholeProcessGroup) {
  StudioFixture studio;
  const fs::path pidFile = studio.work / "sleeper.pid";
  // The script starts a background shell running sleep and writes its pid. Killing only the
  // script's own process would leave that sleeper alive.
  studio.work.Write("demo/train_all.sh",
                    "sh -c 'sleep 60' &\necho $! > " + pidFile.string() + "\necho started\nwait\n");
  studio.OpenProject();
  studio.Post("/api/project/build", {{"command", "&Build All"}});
  // Waits up to 100 × 50 ms (5 s) for the pid file to be filled.
  for (int i = 0; i < 100 && velmtest::ReadFile(pidFile).empty(); ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  const pid_t sleeper = std::stoi(velmtest::ReadFile(pidFile));
  // A second build while one is running is refused with 409.
  studio.Post("/api/project/build", json::object(), 409);  // one build at a time
  studio.Post("/api/project/build/stop", json::object());
  const json state = WaitForBuildEnd(studio);
  // A process ended by SIGTERM is reported as 128 plus the signal number, 143 on Linux.
  EXPECT_EQ(state["status"], 128 + SIGTERM);
  EXPECT_EQ(state["stopped"], true);
  // Gone, or a zombie waiting for whoever adopted it.
  const std::string stat = velmtest::ReadFile("/proc/" + std::to_string(sleeper) + "/stat");
  // In /proc/PID/stat, the state letter follows the ") " that closes the command name. Empty
  // content is taken as the process being gone.
  const auto end = stat.find(") ");
  EXPECT_TRUE(stat.empty() || (end != std::string::npos && stat[end + 2] == 'Z'))
      << "the script's child survived Stop: " << stat;
}

TEST(StudioThumbnails, MadeOnceAndKeptOutsideTheProject) {
  StudioFixture studio;
  studio.OpenProject();
  const fs::path picture = studio.Project() / "images/train/dogs/officer.jpg";
  velmtest::WriteFile(picture, Picture());
  // Lists every path under the project, so the test can compare before and after.
  const auto projectFiles = [&] {
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(studio.Project())) files.push_back(entry.path());
    return files;
  };
  const auto before = projectFiles();
  const auto first = studio.Client().Get("/api/project/thumbnail?path=images/train/dogs/officer.jpg");
  ASSERT_EQ(first->status, 200);
  EXPECT_EQ(first->get_header_value("Content-Type"), "image/jpeg");
  // The thumbnail is smaller than the picture and starts with the JPEG start-of-image marker.
  EXPECT_LT(first->body.size(), Picture().size());
  EXPECT_EQ(first->body.substr(0, 3), "\xFF\xD8\xFF");

  // The cache file is written once the thumbnail has gone out.
  std::vector<fs::path> cached;
  // Polls up to 200 × 10 ms for a cache file named by 16 hex digits plus .jpg, since it is written
  // after the reply.
  for (int i = 0; i < 200 && cached.empty(); ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    for (const auto& entry : fs::recursive_directory_iterator(studio.work / "cache/thumbnails")) {
      if (entry.is_regular_file() &&
          std::regex_match(entry.path().filename().string(), std::regex("[0-9a-f]{16}\\.jpg"))) {
        cached.push_back(entry.path());
      }
    }
  }
  ASSERT_EQ(cached.size(), 1u);
  // Served from the cache while the picture is unchanged ...
  velmtest::WriteFile(cached[0], "cached copy");
  EXPECT_EQ(studio.Client().Get("/api/project/thumbnail?path=images/train/dogs/officer.jpg")->body, "cached copy");
  // ... and made anew when it changed.
  fs::last_write_time(picture, fs::last_write_time(picture) + std::chrono::seconds(5));
  EXPECT_EQ(studio.Client().Get("/api/project/thumbnail?path=images/train/dogs/officer.jpg")->body, first->body);
  EXPECT_EQ(projectFiles(), before) << "a thumbnail landed in the project";
}

TEST(StudioExamples, PicturesTheLastBuildLeftOutCarryTheReason) {
  StudioFixture studio;
  // A second picture appears in the listing, but only the test set's log line names it.
  studio.work.Write("demo/images/train/dogs/2.png", "another dog");
  studio.OpenProject();
  studio.work.Write("demo/log/build_output.log",
                    "train: left out, no face found: dogs/1.png\n"
                    "test: left out, no face found: dogs/2.png\n");
  const json listing = studio.Get("/api/project/examples?folder=images/train/dogs");
  std::map<std::string, json> reasons;
  // Pictures with no leftOut field map to null.
  for (const auto& file : listing["files"]) reasons[file["name"]] = file.value("leftOut", json(nullptr));
  ASSERT_TRUE(reasons.count("1.png") && reasons.count("2.png")) << listing.dump();
  EXPECT_EQ(reasons["1.png"], "no face found");
  EXPECT_EQ(reasons["2.png"], nullptr) << "left out of the test set, not of train";
}

TEST(StudioThumbnails, PicturesOfOtherFormatsAndPicturesThatCannotBeRead) {
  StudioFixture studio;
  studio.OpenProject();
  // A PNG, as imports of "All files" bring them.
  const std::string png = velmtest::ReadFile(fs::path(VELM_SOURCE_DIR) / "templates/common/icons/visagor/512.png");
  ASSERT_FALSE(png.empty());
  velmtest::WriteFile(studio.Project() / "images/train/dogs/icon.png", png);
  const auto thumbnail = studio.Client().Get("/api/project/thumbnail?path=images/train/dogs/icon.png");
  ASSERT_EQ(thumbnail->status, 200);
  EXPECT_EQ(thumbnail->get_header_value("Content-Type"), "image/jpeg");
  // Decodes the returned JPEG with a 1 MiB ceiling to read its size.
  const auto small = DecodeForThumbnail(thumbnail->body, 1 << 20);  // as it is
  ASSERT_TRUE(small);
  // 512 / 3 gives 170 in whole pixels, while 512 / 4 would give 128, under 160.
  EXPECT_EQ(small->width, 170) << "512 pixels a side, shrunk by three to no less than 160";

  // A file named .png that holds no picture: refused plainly, the page shows a placeholder.
  const auto broken = studio.Client().Get("/api/project/thumbnail?path=images/train/dogs/1.png");
  // The fixture's 1.png holds no picture, so the route answers 415 instead of failing.
  EXPECT_EQ(broken->status, 415);
  EXPECT_THAT(broken->body, HasSubstr("no picture"));
}

TEST(StudioPublish, OverFtpAndFtpsWithTheAccountOfThePanel) {
  velmtest::TempFolder keys;
  const std::string certificate = testing::MakeTestCertificate(keys.Path());
  ASSERT_FALSE(certificate.empty()) << "openssl failed";
  // The CA variable points publishing at the test certificate, so the FTPS server is trusted.
  StudioFixture studio(1u << 20, {{"VELM_PUBLISH_CA", certificate + ".crt"}});
  studio.OpenProject();
  // Each scheme gets a fresh server and server root, so files left by one run cannot satisfy the
  // next.
  for (const std::string scheme : {"ftp", "ftps"}) {
    velmtest::TempFolder serverRoot;
    // The certificate is passed only for ftps, so the ftp run has no TLS.
    testing::FtpServer server(serverRoot.Path(), "ann", "right-password", scheme == "ftps" ? certificate : "");
    // A port of zero means the FTP server did not start.
    ASSERT_GT(server.port(), 0) << "python3-pyftpdlib or python3-openssl missing?";
    const std::string to = scheme + "://127.0.0.1:" + std::to_string(server.port()) + "/www/demo";

    // A wrong password gives 422 with the server's 530 reply and the target in the message, never
    // the password, and nothing is uploaded.
    const json refused =
        studio.Post("/api/project/publish", {{"to", to}, {"login", "ann"}, {"password", "wrong-password"}}, 422);
    const std::string why = refused["error"];
    EXPECT_THAT(why, HasSubstr("Access denied: 530")) << scheme;
    EXPECT_THAT(why, HasSubstr("Publish " + to + "/ Error!")) << scheme;
    EXPECT_THAT(why, ::testing::Not(HasSubstr("wrong-password"))) << scheme;
    EXPECT_FALSE(fs::exists(serverRoot.Path() / "www/demo/index.html")) << scheme;

    const json published =
        studio.Post("/api/project/publish", {{"to", to}, {"login", "ann"}, {"password", "right-password"}});
    // The reported target gains a trailing slash. Three files go out, and no preview is offered
    // for a remote target.
    EXPECT_EQ(published["target"], to + "/") << scheme;
    EXPECT_EQ(published["files"], 3) << scheme;
    EXPECT_EQ(published["preview"], nullptr) << "only a folder is previewed";
    EXPECT_THAT(published["messages"].dump(), HasSubstr("Success!")) << scheme;
    // The password appears nowhere in the reply.
    EXPECT_THAT(published.dump(), ::testing::Not(HasSubstr("right-password"))) << scheme;
    EXPECT_EQ(velmtest::ReadFile(serverRoot.Path() / "www/demo/index.html"), "<html>fixture</html>") << scheme;
    EXPECT_TRUE(fs::is_regular_file(serverRoot.Path() / "www/demo/styles.css")) << scheme;
  }
}

// The app that Publish All sends is what the last good build left: after no
// build, a failed or a stopped one, the person is told so.
TEST(StudioPublish, WarnsWhenTheAppComesFromNoOrAnEarlierBuild) {
  StudioFixture studio;
  studio.OpenProject();
  const std::string site = (studio.work.Path() / "site").string();
  // Each call publishes to the same folder and returns only the build warning.
  const auto warning = [&] { return studio.Post("/api/project/publish", {{"to", site}})["buildWarning"]; };
  // Before any build, publishing warns that no build is recorded.
  EXPECT_THAT(warning().get<std::string>(), HasSubstr("no recorded build"));

  const struct {
    std::string script;
    std::string warned;  // empty: no warning
  } builds[] = {
      {"exit 0\n", ""},
      {"echo broken >&2\nexit 3\n",
       "The last build failed (exit status 3): the published app comes from an earlier build"},
      {"echo fine\n", ""},
  };
  // Each build runs to its end before publishing. A success leaves no warning, a failure names its
  // exit status, and a later success clears the warning again.
  for (const auto& build : builds) {
    studio.work.Write("demo/train_all.sh", build.script);
    studio.Post("/api/project/build", {{"command", "&Build"}});
    WaitForBuildEnd(studio);
    const json warned = warning();
    if (build.warned.empty()) {
      EXPECT_EQ(warned, nullptr) << build.script;
    } else {
      EXPECT_THAT(warned.get<std::string>(), HasSubstr(build.warned)) << build.script;
    }
  }
}

}  // namespace
}  // namespace velmhost
