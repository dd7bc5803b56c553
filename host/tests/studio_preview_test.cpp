// The app of the open project shown from the content port without
// publishing, and the publishing folder opened with the desktop: which
// files the preview hands out, and that only the project's own publishing
// folder is ever opened.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <velmkit/host.h>

#include <vector>

#include "studio_fixture.h"

namespace velmhost {
namespace {

namespace fs = std::filesystem;
using json = nlohmann::json;
using ::testing::HasSubstr;
using ::testing::StartsWith;
using testing::StudioFixture;

// A client of the content port and the path part of the preview's address.
struct Preview {
  explicit Preview(const StudioFixture& studio) : content("127.0.0.1", Port(studio)) {
    const std::string address = studio.Get("/api/project")["preview"];
    EXPECT_THAT(address, StartsWith(studio.server->ContentOrigin() + "/preview/"));
    path = address.substr(studio.server->ContentOrigin().size());
  }
  static int Port(const StudioFixture& studio) {
    const std::string origin = studio.server->ContentOrigin();
    return std::stoi(origin.substr(origin.rfind(':') + 1));
  }
  httplib::Result Get(const std::string& file) { return content.Get((path + file).c_str()); }

  httplib::Client content;
  std::string path;
};

TEST(StudioPreview, ShowsWhatPublishingWouldPublishWithoutPublishing) {
  StudioFixture studio;
  studio.OpenProject();
  Preview preview(studio);
  EXPECT_EQ(studio.Get("/api/project")["preview"], studio.Get("/api/project")["preview"])
      << "the address stays the same for a page loaded again";

  const auto page = preview.Get("");
  ASSERT_EQ(page->status, 200);
  EXPECT_EQ(page->body, "<html>fixture</html>");
  EXPECT_EQ(page->get_header_value("Cache-Control"), "no-store");
  EXPECT_EQ(preview.Get("styles.css")->status, 200);
  // A change shows at once, with nothing published.
  velmtest::WriteFile(studio.Project() / "index.html", "<html>changed</html>");
  EXPECT_EQ(preview.Get("index.html")->body, "<html>changed</html>");
  EXPECT_FALSE(fs::exists(studio.work / "data" / "velm" / "published"));

  // What publishing leaves out, paths that leave the project, a link out.
  studio.work.Write("secret.txt", "not the project's");
  fs::remove(studio.Project() / "manifest.json");
  fs::create_symlink(studio.work / "secret.txt", studio.Project() / "manifest.json");
  for (const std::string refused :
       {"config.py", "pwa.pwa", "images/train/dogs/1.png", "../demo/config.py", "%2e%2e/%2e%2e/etc/passwd",
        "..%2fconfig.py", "/etc/passwd", "manifest.json", "index.html/..%5c..%5cconfig.py"}) {
    EXPECT_EQ(preview.Get(refused)->status, 403) << refused;
  }
  EXPECT_EQ(preview.content.Get("/preview/0123/index.html")->status, 404) << "the key is part of the address";
}

class OpenedAddresses {
 public:
  OpenedAddresses() {
    velmkit::SetAddressOpener([this](const std::string& address) { opened.push_back(address); });
  }
  ~OpenedAddresses() { velmkit::SetAddressOpener(nullptr); }
  std::vector<std::string> opened;
};

TEST(StudioPublish, OpenFolderOpensOnlyTheProjectsPublishingFolder) {
  StudioFixture studio;
  OpenedAddresses desktop;
  EXPECT_EQ(studio.Post("/api/project/publish/open-folder", json::object(), 409)["error"], "no project is open");
  studio.OpenProject();
  const fs::path standard = studio.work / "data" / "velm" / "published" / "demo";
  EXPECT_EQ(studio.Get("/api/project")["publishFolder"], standard.string());
  EXPECT_THAT(studio.Post("/api/project/publish/open-folder", json::object(), 404)["error"].get<std::string>(),
              HasSubstr("publish the project first"));

  studio.Post("/api/project/publish", {{"to", ""}});
  // What the request names is no part of it.
  const json opened = studio.Post("/api/project/publish/open-folder", {{"folder", "/etc"}, {"to", "/tmp"}});
  EXPECT_EQ(opened["opened"], standard.string());

  const fs::path site = studio.work / "site";
  const json published = studio.Post("/api/project/publish", {{"to", site.string()}});
  EXPECT_EQ(published["publishFolder"], site.string());
  studio.Post("/api/project/publish/open-folder", json::object());
  EXPECT_EQ(desktop.opened, (std::vector<std::string>{standard.string(), site.string()}));
  EXPECT_EQ(studio.Get("/api/project")["publishFolder"], site.string());

  // The project opened again forgets the folder of the other publishing.
  studio.OpenProject();
  EXPECT_EQ(studio.Get("/api/project")["publishFolder"], standard.string());
}

TEST(StudioPublish, AnFtpTargetHasNoFolderToOpen) {
  StudioFixture studio(1u << 20, {{"VELM_PUBLISH_HOST", "127.0.0.1"}});
  OpenedAddresses desktop;
  studio.OpenProject();
  EXPECT_EQ(studio.Get("/api/project")["publishFolder"], nullptr);
  EXPECT_THAT(studio.Post("/api/project/publish/open-folder", json::object(), 409)["error"].get<std::string>(),
              HasSubstr("FTP"));
  EXPECT_TRUE(desktop.opened.empty());
}

}  // namespace
}  // namespace velmhost
