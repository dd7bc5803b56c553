/*
 * Tests UnzipInto by building ZIP archives byte by byte with RawArchive, RawMember and Build,
 * unpacking them into a temporary folder and checking what lands on disk. A valid archive must
 * give back its file members in archive order, leaving out directory entries, with their content
 * and stored modification time. Each hostile archive puts a harmless member first and must throw
 * UnzipError naming the reason while leaving no file anywhere in the temporary folder. A corrupt
 * CRC and bytes that are no archive must throw as well, and a failed unpack must leave no partial
 * file.
 */
#include "safe_unzip.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "raw_zip.h"
#include "velmtest/temp_folder.h"

namespace velmhost {
namespace {

namespace fs = std::filesystem;
using velmtest::ReadFile;
using velmtest::TempFolder;
using velmtools::testing::Build;
using velmtools::testing::RawArchive;
using velmtools::testing::RawMember;
using velmtools::testing::ToBytes;

// A plain member: only name and content are set, so every other field keeps the RawMember default.
RawMember File(const std::string& name, const std::string& content) {
  RawMember member;
  member.name = name;
  member.content = ToBytes(content);
  return member;
}

// A member that carries a Unix file mode, which is how the symbolic link, device and executable
// cases are made.
RawMember UnixMember(const std::string& name, mode_t mode, const std::string& content) {
  RawMember member = File(name, content);
  member.versionMadeBy = 0x0314;  // Unix
  // For a Unix-made member the upper 16 bits of the external attributes hold st_mode, so S_IFREG |
  // 0755 (0x81ED) becomes 0x81ED0000 and S_IFLNK marks a symbolic link.
  member.externalAttributes = static_cast<std::uint32_t>(mode) << 16;
  return member;
}

// The "images/" entry is a directory, so it is absent from the returned list, while run.sh, a
// regular Unix file, is listed.
TEST(SafeUnzip, UnpacksFilesWithContentAndTime) {
  TempFolder work;
  RawMember page = File("index.html", "<html></html>");
  // DOS date packing: years since 1980 from bit 9, month from bit 5, day in the low five bits, so
  // 41, 3 and 4 give 2021-03-04.
  page.date = static_cast<std::uint16_t>((41 << 9) | (3 << 5) | 4);  // 2021-03-04
  // DOS time packing: hour from bit 11, minute from bit 5, and seconds halved in the low five
  // bits, so 4 there means 8 seconds.
  page.time = static_cast<std::uint16_t>((5 << 11) | (6 << 5) | 4);  // 05:06:08
  RawArchive archive;
  archive.members = {page, File("images/train/a/1.png", "png"), File("images/", ""),
                     UnixMember("run.sh", S_IFREG | 0755, "echo")};

  const auto written = UnzipInto(Build(archive), work.Path() / "project");

  EXPECT_THAT(written, ::testing::ElementsAre("index.html", "images/train/a/1.png", "run.sh"));
  EXPECT_EQ(ReadFile(work.Path() / "project/index.html"), "<html></html>");
  EXPECT_EQ(ReadFile(work.Path() / "project/images/train/a/1.png"), "png");
  struct stat info {};
  ASSERT_EQ(::stat((work.Path() / "project/index.html").c_str(), &info), 0);
  // The expected fields are local wall-clock values, so st_mtime is split with localtime_r rather
  // than in UTC.
  std::tm local{};
  localtime_r(&info.st_mtime, &local);
  EXPECT_EQ(local.tm_year + 1900, 2021);
  EXPECT_EQ(local.tm_mon + 1, 3);
  EXPECT_EQ(local.tm_mday, 4);
  EXPECT_EQ(local.tm_hour, 5);
  EXPECT_EQ(local.tm_sec, 8);
}

// `title` names the generated test and `reason` must appear as a substring of the UnzipError
// message.
struct HostileCase {
  const char* title;
  std::vector<RawMember> members;
  const char* reason;
};

// Lets gtest print a failing parameter by its title instead of dumping the raw struct bytes.
void PrintTo(const HostileCase& c, std::ostream* os) { *os << c.title; }

class SafeUnzipHostile : public ::testing::TestWithParam<HostileCase> {};

// Because the harmless member comes first, passing requires that every member is checked before
// anything is written.
TEST_P(SafeUnzipHostile, RefusesTheArchiveAndWritesNothing) {
  TempFolder work;
  const fs::path project = work.Path() / "deep" / "project";
  RawArchive archive;
  // A harmless member first: it must not be written either.
  archive.members = {File("aaa-first.txt", "first")};
  for (const auto& m : GetParam().members) archive.members.push_back(m);

  try {
    UnzipInto(Build(archive), project);
    FAIL() << "archive accepted";
  } catch (const UnzipError& error) {
    EXPECT_THAT(error.what(), ::testing::HasSubstr(GetParam().reason));
  }
  EXPECT_FALSE(fs::exists(project / "aaa-first.txt"));
  // Directories may be left behind, but any file under the temporary folder, inside the project or
  // beside it, fails the test.
  for (const auto& entry : fs::recursive_directory_iterator(work.Path())) {
    EXPECT_TRUE(entry.is_directory()) << "written: " << entry.path();
  }
}

// In "symlink_then_file" the link named "images" points at "..", so a later "images/evil.txt"
// would be written through it if links were accepted; the duplicate and file_and_folder cases are
// refused only when the second member is seen.
INSTANTIATE_TEST_SUITE_P(
    EachTrick, SafeUnzipHostile,
    ::testing::Values(HostileCase{"parent", {File("../evil.txt", "x")}, "'..' component"},
                      HostileCase{"deep_parent", {File("a/../../../evil.txt", "x")}, "'..' component"},
                      HostileCase{"absolute", {File("/tmp/evil.txt", "x")}, "leading slash"},
                      HostileCase{"backslash", {File("..\\..\\evil.txt", "x")}, "backslash"},
                      HostileCase{"drive", {File("C:/evil.txt", "x")}, "colon"},
                      HostileCase{"symlink", {UnixMember("link", S_IFLNK | 0777, "/etc")}, "symbolic link"},
                      HostileCase{"symlink_then_file",
                                  {UnixMember("images", S_IFLNK | 0777, ".."), File("images/evil.txt", "x")},
                                  "symbolic link"},
                      HostileCase{"device", {UnixMember("dev", S_IFCHR | 0666, "")}, "special file"},
                      HostileCase{"duplicate", {File("pwa.pwa", "one"), File("pwa.pwa", "two")}, "File already exists"},
                      HostileCase{"file_and_folder",
                                  {File("data", "x"), File("data/train.csv", "y")},
                                  "both as a file and as a folder"}),
    [](const ::testing::TestParamInfo<HostileCase>& p) { return std::string(p.param.title); });

// crcOverride stores a checksum that does not match the 5000 bytes, so the mismatch can only be
// found while unpacking.
TEST(SafeUnzip, RefusesCorruptDataWithoutLeavingAPartialFile) {
  TempFolder work;
  RawMember broken = File("model.bin", std::string(5000, 'm'));
  broken.crcOverride = 0xDEADBEEF;
  RawArchive archive;
  archive.members = {broken};
  EXPECT_THROW(UnzipInto(Build(archive), work.Path()), UnzipError);
  // The archive is unpacked straight into the temporary folder, so any leftover of model.bin, or
  // any scratch file, appears in this listing.
  for (const auto& entry : fs::directory_iterator(work.Path())) ADD_FAILURE() << "left behind: " << entry.path();
}

// Plain text has no ZIP structure at all, which must be refused with the same error type.
TEST(SafeUnzip, RefusesBytesThatAreNoArchive) {
  TempFolder work;
  const std::string text = "this is not a zip archive at all";
  EXPECT_THROW(UnzipInto(std::vector<std::uint8_t>(text.begin(), text.end()), work.Path()), UnzipError);
}

}  // namespace
}  // namespace velmhost
