/*
 * Exercises Upload against a local folder and against FTP and FTPS servers that FtpServer starts
 * on loopback. Each test builds the same small project with FixtureFiles and compares the result
 * byte for byte through ExpectSameFiles. The checks cover replacing older copies and errors that
 * begin with the offending path. They also cover refusing paths that leave the target, the order
 * in which files arrive, and leftover temporary names. The remaining cases are a server that
 * refuses renames, logins that fail without showing the password, certificate checking, and an
 * unreachable server.
 */
#include "uploader.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include "ftp_server.h"
#include "velmtest/temp_folder.h"

namespace velmhost {
namespace {

namespace fs = std::filesystem;
using testing::FtpServer;
using velmtest::ReadFile;
using velmtest::TempFolder;

// A small project with nested public files, one with a blank in its name,
// one empty.
std::vector<UploadFile> FixtureFiles(const TempFolder& project) {
  // The binary entry is built with an explicit length of four, so its NUL byte stays part of the
  // content instead of ending the string.
  const std::vector<std::pair<std::string, std::string>> files = {
      {"index.html", "<html>demo</html>"},
      {"styles.css", ""},
      {"model/qnet_model.js", "export default [0.5, -1.25];\n"},
      {"model/group1-shard1of1.bin", std::string("\x00\x01\x02\xFF", 4)},
      {"static/media/Montserrat Bold.ttf", "font"},
  };
  std::vector<UploadFile> uploads;
  // Each entry pairs the absolute path written in the project with the relative name it must get
  // at the target. files[1] is styles.css, which the failure test relies on.
  for (const auto& [name, content] : files) uploads.push_back({project.Write(name, content).string(), name});
  return uploads;
}

void ExpectSameFiles(const std::vector<UploadFile>& files, const fs::path& root) {
  for (const auto& file : files) {
    EXPECT_TRUE(fs::is_regular_file(root / file.relativePath)) << file.relativePath;
    EXPECT_EQ(ReadFile(root / file.relativePath), ReadFile(file.absolutePath)) << file.relativePath;
  }
}

TEST(UploadToFolder, CopiesEveryFileAndReplacesOlderCopies) {
  TempFolder project;
  TempFolder site;
  const auto files = FixtureFiles(project);
  // Only demo/index.html lies inside the target. The copy at the site root is outside it, while
  // demo already exists with an older page that Upload must overwrite.
  site.Write("index.html", "old page");
  PublishTarget target;
  target.folder = site.Path() / "demo";
  site.Write("demo/index.html", "old page");

  const auto result = Upload(files, target, {});

  ASSERT_TRUE(result.ok) << result.error;
  ExpectSameFiles(files, target.folder);
}

TEST(UploadToFolder, AFailureNamesTheFile) {
  TempFolder project;
  TempFolder site;
  auto files = FixtureFiles(project);
  PublishTarget target;
  target.folder = site.Path() / "demo";
  // A folder where the style sheet goes.
  site.Write("demo/styles.css/inner", "");
  // A folder named styles.css blocks the copy, and the error starts with the destination path
  // followed by a colon.
  const auto blocked = Upload(files, target, {});
  EXPECT_FALSE(blocked.ok);
  EXPECT_THAT(blocked.error, ::testing::HasSubstr((target.folder / "styles.css").string() + ": "));

  // Removing the source of files[1], styles.css, turns the failure into a read error, which names
  // the source path instead.
  fs::remove(files[1].absolutePath);
  const auto unreadable = Upload(files, target, {});
  EXPECT_FALSE(unreadable.ok);
  EXPECT_THAT(unreadable.error, ::testing::HasSubstr(files[1].absolutePath + ": "));
}

TEST(Upload, RefusesUnsafePathsBeforeSendingAnything) {
  TempFolder project;
  TempFolder site;
  auto files = FixtureFiles(project);
  // Reuses index.html's content under a relative name that climbs one level out of the target
  // folder.
  files.push_back({files[0].absolutePath, "../outside.html"});
  PublishTarget target;
  target.folder = site.Path() / "demo";

  const auto result = Upload(files, target, {});

  EXPECT_FALSE(result.ok);
  EXPECT_THAT(result.error, ::testing::HasSubstr("../outside.html: unsafe publishing path"));
  // demo was never created, so the path check ran before any file was written.
  EXPECT_FALSE(fs::exists(site.Path() / "demo"));
  EXPECT_FALSE(fs::exists(site.Path() / "outside.html"));
}

class UploadToFtp : public ::testing::Test {
 protected:
  TempFolder project;
  TempFolder serverRoot;
  FtpServer server{serverRoot.Path(), "ann", "right-password"};

  PublishTarget Target() const {
    PublishTarget target;
    target.kind = PublishTarget::Kind::Ftp;
    // /sites/demo/ does not exist under serverRoot, so Upload has to create both remote folders.
    target.url = "ftp://127.0.0.1:" + std::to_string(server.port()) + "/sites/demo/";
    return target;
  }
};

TEST_F(UploadToFtp, UploadsIntoNewRemoteFolders) {
  ASSERT_GT(server.port(), 0) << "python3-pyftpdlib missing?";
  const auto files = FixtureFiles(project);

  const auto result = Upload(files, Target(), {"", 0, "ann", "right-password"});

  ASSERT_TRUE(result.ok) << result.error;
  ExpectSameFiles(files, serverRoot.Path() / "sites" / "demo");
}

TEST_F(UploadToFtp, EachFileAppearsWholeUnderItsNameAndThePageComesLast) {
  ASSERT_GT(server.port(), 0) << "python3-pyftpdlib missing?";
  auto files = FixtureFiles(project);
  files.push_back({project.Write("sw.js", "self.addEventListener('fetch', () => {});").string(), "sw.js"});
  const fs::path site = serverRoot.Path() / "sites" / "demo";
  // An older index.html is already on the server and must be replaced.
  serverRoot.Write("sites/demo/index.html", "<html>earlier</html>");

  ASSERT_TRUE(Upload(files, Target(), {"", 0, "ann", "right-password"}).ok);
  ExpectSameFiles(files, site);
  std::vector<std::string> names;
  for (const auto& entry : fs::recursive_directory_iterator(site)) names.push_back(entry.path().filename().string());
  // No name containing .velm-upload may remain in any subfolder once the upload has finished.
  EXPECT_THAT(names, ::testing::Not(::testing::Contains(::testing::HasSubstr(".velm-upload"))));
  // Modification times show the order. Every other file is no newer than index.html, and every
  // file but index.html and sw.js is no newer than sw.js, so sw.js comes second to last and the
  // page last. EXPECT_LE lets equal times pass.
  const auto page = fs::last_write_time(site / "index.html");
  const auto worker = fs::last_write_time(site / "sw.js");
  for (const auto& file : files) {
    if (file.relativePath != "index.html") {
      EXPECT_LE(fs::last_write_time(site / file.relativePath), page) << file.relativePath;
    }
    if (file.relativePath != "index.html" && file.relativePath != "sw.js") {
      EXPECT_LE(fs::last_write_time(site / file.relativePath), worker) << file.relativePath;
    }
  }
}

// A server that takes files but refuses renames: nothing may reach a file's
// name other than through the rename of its complete copy.
TEST(UploadToFtpWithoutRenames, LeavesTheEarlierFilesAsTheyWere) {
  TempFolder project;
  TempFolder serverRoot;
  // Same account as the fixture, no certificate, and a permission string as the fifth argument.
  FtpServer server(serverRoot.Path(), "ann", "right-password", "", "elradmwMT");
  ASSERT_GT(server.port(), 0) << "python3-pyftpdlib missing?";
  serverRoot.Write("demo/styles.css", "body { color: green }");
  PublishTarget target;
  target.kind = PublishTarget::Kind::Ftp;
  target.url = "ftp://127.0.0.1:" + std::to_string(server.port()) + "/demo/";

  const auto result = Upload(FixtureFiles(project), target, {"", 0, "ann", "right-password"});

  EXPECT_FALSE(result.ok);
  // styles.css is the first file sent, so it is the one reported, and its earlier copy must keep
  // its content.
  EXPECT_THAT(result.error, ::testing::HasSubstr("styles.css: not published: "));
  EXPECT_EQ(ReadFile(serverRoot.Path() / "demo/styles.css"), "body { color: green }");
}

TEST_F(UploadToFtp, WrongPasswordFailsWithCurlsMessageAndNoPassword) {
  ASSERT_GT(server.port(), 0) << "python3-pyftpdlib missing?";
  const auto files = FixtureFiles(project);

  const auto result = Upload(files, Target(), {"", 0, "ann", "wrong-password"});

  EXPECT_FALSE(result.ok);
  // The page goes last; the first file sent meets the refusal.
  EXPECT_THAT(result.error, ::testing::HasSubstr("styles.css: not published: Login denied: Access denied: 530"));
  EXPECT_THAT(result.error, ::testing::Not(::testing::HasSubstr("wrong-password")));
  // The login fails before any remote folder is made.
  EXPECT_FALSE(fs::exists(serverRoot.Path() / "sites"));
}

TEST(UploadToFtps, EncryptsAndChecksTheServersCertificate) {
  TempFolder project;
  TempFolder serverRoot;
  TempFolder keys;
  // An empty result means certificate generation failed. The value is a base path, and the CA file
  // used later is that path plus .crt.
  const std::string certificate = testing::MakeTestCertificate(keys.Path());
  ASSERT_FALSE(certificate.empty()) << "openssl failed";
  FtpServer server(serverRoot.Path(), "ann", "right-password", certificate);
  ASSERT_GT(server.port(), 0) << "python3-pyftpdlib or python3-openssl missing?";
  const auto files = FixtureFiles(project);
  PublishTarget target;
  target.kind = PublishTarget::Kind::Ftp;
  target.url = "ftp://127.0.0.1:" + std::to_string(server.port()) + "/secure/";
  target.explicitTls = true;

  // Unknown issuer: refused before the password is sent.
  const auto untrusted = Upload(files, target, {"", 0, "ann", "right-password"});
  EXPECT_FALSE(untrusted.ok);
  EXPECT_THAT(untrusted.error, ::testing::HasSubstr("certificate"));

  // Naming the server's own certificate as the CA file lets the same upload succeed.
  target.caFile = certificate + ".crt";
  const auto trusted = Upload(files, target, {"", 0, "ann", "right-password"});
  ASSERT_TRUE(trusted.ok) << trusted.error;
  ExpectSameFiles(files, serverRoot.Path() / "secure");
}

TEST(UploadToFtpServerDown, ReportsTheConnectionFailure) {
  TempFolder project;
  PublishTarget target;
  target.kind = PublishTarget::Kind::Ftp;
  // The test expects nothing to listen on loopback port 1, so the connection itself fails, and the
  // failure is reported against the first file sent.
  target.url = "ftp://127.0.0.1:1/demo/";
  const auto result = Upload(FixtureFiles(project), target, {});
  EXPECT_FALSE(result.ok);
  EXPECT_THAT(result.error, ::testing::HasSubstr("styles.css: not published: Couldn't connect to server"));
}

}  // namespace
}  // namespace velmhost
