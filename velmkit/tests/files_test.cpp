/*
 * Exercises the file helpers: moving paths to a trash folder with .trashinfo records, copying
 * without replacing an existing target, atomic replacement that keeps the file mode, and simple
 * existence and folder-creation checks. TrashTest points XDG_DATA_HOME into a temporary folder, so
 * the home trash ends up under FFolder/data/Trash. ReadTrashInfo and DecodePercent let a test read
 * an info record back and rebuild the original path, the way a desktop restore would. A
 * CancelFileCopies call makes later copies fail until it is called again with false.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <map>

#include "test_support.h"
#include "velmkit/files.h"

namespace fs = std::filesystem;

namespace velmkit {
namespace {

using testing::ReadFile;
using testing::TempFolder;
using testing::WriteFile;

// Reads a .trashinfo file into its keys.
std::map<std::string, std::string> ReadTrashInfo(const std::string& path) {
  std::map<std::string, std::string> keys;
  std::string text = ReadFile(path);
  // rfind with position 0 only checks that the text starts with the group header; on a mismatch
  // the expectation fails but parsing still goes on.
  EXPECT_EQ(text.rfind("[Trash Info]\n", 0), 0u) << text;
  size_t at = 0;
  // Lines without '=' are skipped, including the header. The key is everything before the first
  // '=', so a value may itself contain '='. A later duplicate key overwrites an earlier one.
  while (at < text.size()) {
    size_t end = text.find('\n', at);
    std::string line = text.substr(at, end - at);
    size_t equals = line.find('=');
    if (equals != std::string::npos) keys[line.substr(0, equals)] = line.substr(equals + 1);
    // When no newline is left, end is npos: substr takes the rest of the text and at jumps to the
    // end, which stops the loop.
    at = end == std::string::npos ? text.size() : end + 1;
  }
  return keys;
}

// Turns each %XX escape back into one byte by reading the next two characters as hex, e.g.
// "cats%20%26%20dogs" becomes "cats & dogs"; every other character is copied as is.
std::string DecodePercent(const std::string& text) {
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '%' && i + 2 < text.size()) {
      // std::stoi throws std::invalid_argument if the two characters are not hex digits.
      out += static_cast<char>(std::stoi(text.substr(i + 1, 2), nullptr, 16));
      i += 2;
    } else {
      out += text[i];
    }
  }
  return out;
}

class TrashTest : public ::testing::Test {
 protected:
  // Keeps the caller's value so TearDown can put it back. Setting the variable makes TrashFolder()
  // resolve inside the temporary folder instead of the real home trash.
  void SetUp() override {
    const char* previous = std::getenv("XDG_DATA_HOME");
    if (previous != nullptr) FPrevious = previous;
    setenv("XDG_DATA_HOME", (FFolder / "data").c_str(), 1);
  }
  void TearDown() override {
    // A variable that was unset and one that was set to the empty string are both restored as
    // unset.
    if (FPrevious.empty()) {
      unsetenv("XDG_DATA_HOME");
    } else {
      setenv("XDG_DATA_HOME", FPrevious.c_str(), 1);
    }
  }
  TempFolder FFolder;
  std::string FPrevious;
};

TEST_F(TrashTest, TrashedFolderCanBeRestoredFromItsInfo) {
  // The space and the ampersand show that Path is percent-encoded while the trash entry keeps the
  // raw name.
  std::string classFolder = FFolder / "project/images/train/cats & dogs";
  WriteFile(classFolder + "/one.jpg", "first picture");
  WriteFile(classFolder + "/sub/two.jpg", "second picture");

  ASSERT_TRUE(MoveToTrash(classFolder));
  EXPECT_FALSE(fs::exists(classFolder));
  EXPECT_EQ(TrashFolder(), FFolder / "data/Trash");

  std::string info = TrashFolder() + "/info/cats & dogs.trashinfo";
  std::map<std::string, std::string> keys = ReadTrashInfo(info);
  // Spaces become %20 and '&' becomes %26; slashes stay unescaped.
  EXPECT_EQ(keys["Path"], FFolder / "project/images/train/cats%20%26%20dogs");
  // Only the length of the deletion date is checked, not its value.
  EXPECT_EQ(keys["DeletionDate"].size(), 19u) << keys["DeletionDate"];

  // Restoring as a desktop's trash does: move files/<name> back to Path.
  std::string restoreTo = DecodePercent(keys["Path"]);
  // A plain rename works here because the trash and the original location are both under FFolder.
  fs::rename(TrashFolder() + "/files/cats & dogs", restoreTo);
  EXPECT_EQ(ReadFile(classFolder + "/one.jpg"), "first picture");
  EXPECT_EQ(ReadFile(classFolder + "/sub/two.jpg"), "second picture");
}

TEST_F(TrashTest, SameNameTwiceGetsASuffixAndKeepsBoth) {
  WriteFile(FFolder / "a/class/x.txt", "from a");
  WriteFile(FFolder / "b/class/x.txt", "from b");
  ASSERT_TRUE(MoveToTrash(FFolder / "a/class"));
  // The trailing slash must be ignored, both for the entry name and for the recorded Path.
  ASSERT_TRUE(MoveToTrash(FFolder / "b/class/"));
  EXPECT_EQ(ReadFile(TrashFolder() + "/files/class/x.txt"), "from a");
  // The second entry with the same name gets the suffix .2, and its info file is named after the
  // suffixed entry.
  EXPECT_EQ(ReadFile(TrashFolder() + "/files/class.2/x.txt"), "from b");
  EXPECT_EQ(ReadTrashInfo(TrashFolder() + "/info/class.2.trashinfo")["Path"], FFolder / "b/class");
}

// A files/ entry with no matching info file still counts as taken, so the new entry goes to
// class.2 and no info file is made up for the stray entry.
TEST_F(TrashTest, StrayEntryWithoutInfoIsNotReplaced) {
  WriteFile(FFolder / "data/Trash/files/class/keep.txt", "already here");
  WriteFile(FFolder / "project/class/new.txt", "new");
  ASSERT_TRUE(MoveToTrash(FFolder / "project/class"));
  EXPECT_EQ(ReadFile(TrashFolder() + "/files/class/keep.txt"), "already here");
  EXPECT_EQ(ReadFile(TrashFolder() + "/files/class.2/new.txt"), "new");
  EXPECT_FALSE(fs::exists(TrashFolder() + "/info/class.trashinfo"));
}

TEST_F(TrashTest, PathOnAnotherFileSystemGoesToThatFileSystemsTrash) {
  // /dev/shm is a file system of its own on the machines we build on.
  struct stat shm {};
  struct stat home {};
  fs::create_directories(TrashFolder());
  // The test runs only if /dev/shm can be stat'ed and written and lies on a different device than
  // the home trash.
  if (stat("/dev/shm", &shm) != 0 || stat(TrashFolder().c_str(), &home) != 0 || shm.st_dev == home.st_dev ||
      access("/dev/shm", W_OK) != 0) {
    GTEST_SKIP() << "no second writable file system at /dev/shm";
  }
  TempFolder shared("/dev/shm");
  const std::string project = shared.Path();
  const std::string name = fs::path(project).filename().string() + "-class";
  WriteFile(project + "/" + name + "/x.txt", "kept");

  const std::string trash = TrashFolderFor(project + "/" + name);
  EXPECT_EQ(trash, "/dev/shm/.Trash-" + std::to_string(getuid()));
  // Every result is captured and the trash entry removed before any expectation runs, so nothing
  // is left behind in /dev/shm even when a check fails.
  bool moved = MoveToTrash(project + "/" + name);
  std::string restored = ReadFile(trash + "/files/" + name + "/x.txt");
  std::map<std::string, std::string> keys = ReadTrashInfo(trash + "/info/" + name + ".trashinfo");
  struct stat info {};
  stat(trash.c_str(), &info);
  fs::remove_all(trash + "/files/" + name);
  fs::remove(trash + "/info/" + name + ".trashinfo");

  EXPECT_TRUE(moved);
  EXPECT_EQ(restored, "kept");
  EXPECT_EQ(DecodePercent(keys["Path"]), project + "/" + name);
  // The per-user trash made on the other file system must be mode 0700.
  EXPECT_EQ(info.st_mode & 0777, 0700u);
  EXPECT_FALSE(fs::exists(TrashFolder() + "/files/" + name)) << "nothing went to the home trash";
}

TEST_F(TrashTest, MissingPathMovesNothing) {
  EXPECT_FALSE(MoveToTrash(FFolder / "nothing-here"));
  // A failed move must not create even the info folder.
  EXPECT_FALSE(fs::exists(TrashFolder() + "/info"));
}

TEST(CopyFileNoOverwrite, CopiesIntoAFreeName) {
  TempFolder folder;
  // Several of the pieces it copies at a time, each piece different.
  std::string content;
  // 5u << 19 is 2,621,440, so the content grows to at least 2,621,447 bytes and ends in a partial
  // piece. The counting numbers make a repeated or misordered piece change the result.
  for (int i = 0; content.size() < (5u << 19) + 7; ++i) content += std::to_string(i) + ',';
  WriteFile(folder / "source.jpg", content);
  ASSERT_TRUE(CopyFileNoOverwrite(folder / "source.jpg", folder / "target.jpg"));
  EXPECT_EQ(ReadFile(folder / "target.jpg"), content);
  // Exactly two entries means no temporary file is left next to the target.
  EXPECT_EQ(std::distance(fs::directory_iterator(folder.Path()), fs::directory_iterator()), 2);
}

TEST(CopyFileNoOverwrite, CancelledCopiesLeaveNothingUntilResumed) {
  TempFolder folder;
  WriteFile(folder / "source.jpg", "picture");
  CancelFileCopies();
  EXPECT_FALSE(CopyFileNoOverwrite(folder / "source.jpg", folder / "target.jpg"));
  EXPECT_EQ(std::distance(fs::directory_iterator(folder.Path()), fs::directory_iterator()), 1);
  CancelFileCopies(false);
  EXPECT_TRUE(CopyFileNoOverwrite(folder / "source.jpg", folder / "target.jpg"));
}

TEST(CopyFileNoOverwrite, NeverReplacesATargetThatAppearedFirst) {
  struct Case {
    const char* what;
    bool targetIsFolder;
  };
  // A file and a folder already at the target name are each checked in a fresh folder.
  for (Case c : {Case{"file", false}, Case{"folder", true}}) {
    TempFolder folder;
    WriteFile(folder / "source.jpg", "new content");
    if (c.targetIsFolder) {
      fs::create_directory(folder / "target.jpg");
    } else {
      WriteFile(folder / "target.jpg", "existing content");
    }
    EXPECT_FALSE(CopyFileNoOverwrite(folder / "source.jpg", folder / "target.jpg")) << c.what;
    if (!c.targetIsFolder) {
      EXPECT_EQ(ReadFile(folder / "target.jpg"), "existing content");
    }
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.Path()), fs::directory_iterator()), 2)
        << c.what << ": no temporary file is left";
  }
}

TEST(CopyFileNoOverwrite, RefusesMissingSourceAndMissingFolder) {
  TempFolder folder;
  WriteFile(folder / "source.jpg", "x");
  EXPECT_FALSE(CopyFileNoOverwrite(folder / "absent.jpg", folder / "target.jpg"));
  EXPECT_FALSE(CopyFileNoOverwrite(folder / "source.jpg", folder / "no/such/target.jpg"));
  // A folder given as the source is refused.
  EXPECT_FALSE(CopyFileNoOverwrite(folder.Path(), folder / "target.jpg")) << "a folder is no file to copy";
  EXPECT_FALSE(fs::exists(folder / "target.jpg"));
}

TEST(WriteFileAtomically, ReplacesWholeAndKeepsMode) {
  TempFolder folder;
  WriteFile(folder / "config.py", "old = 1\r\n");
  // An unusual mode like 0604 would not come out of a default, so finding it afterwards shows the
  // mode was carried over from the old file.
  chmod((folder / "config.py").c_str(), 0604);
  ASSERT_TRUE(WriteFileAtomically(folder / "config.py", "new = 2\r\n"));
  EXPECT_EQ(ReadFile(folder / "config.py"), "new = 2\r\n");
  struct stat info {};
  stat((folder / "config.py").c_str(), &info);
  EXPECT_EQ(info.st_mode & 0777, 0604u);
  // A missing parent folder makes the write fail instead of being created.
  EXPECT_FALSE(WriteFileAtomically(folder / "missing/config.py", "x"));
}

TEST(FileRoutines, ExistenceTestsTellFilesFromFoldersAndCreateDirMakesOneLevel) {
  TempFolder folder;
  WriteFile(folder / "file.txt", "x");
  EXPECT_TRUE(FileExists(folder / "file.txt"));
  EXPECT_FALSE(FileExists(folder.Path()));
  EXPECT_TRUE(DirectoryExists(folder.Path()));
  EXPECT_FALSE(DirectoryExists(folder / "file.txt"));

  EXPECT_TRUE(CreateDir(folder / "one"));
  EXPECT_FALSE(CreateDir(folder / "one")) << "exists already";
  // A missing parent makes CreateDir fail without creating anything, as the next line checks.
  EXPECT_FALSE(CreateDir(folder / "two/three")) << "one level only";
  EXPECT_FALSE(DirectoryExists(folder / "two"));
  EXPECT_FALSE(CreateDir(""));
}

}  // namespace
}  // namespace velmkit
