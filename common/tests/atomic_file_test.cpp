/*
 * Tests AtomicFile and ReadWholeFile on POSIX, each test in its own TempFolder. It covers the
 * permissions of new and replaced files and the refusal to write through links. Several threads
 * write one target while a reader checks that every read is one whole version. Failures must name
 * the target, keep the old content and leave no temporary file. Temporary names must be
 * recognised, and CommitIfAbsent must refuse any kind of existing entry.
 */
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <thread>
#include <vector>

#include "velmcommon/files.h"
#include "velmtest/temp_folder.h"

namespace velmcommon {
namespace {

namespace fs = std::filesystem;
using velmtest::ReadFile;
using velmtest::TempFolder;

// lstat, not stat, so a link at the path reports its own mode and is not followed. The mask keeps
// both the permission bits and the special bits.
unsigned ModeOf(const fs::path& path) {
  struct stat info {};
  EXPECT_EQ(::lstat(path.c_str(), &info), 0) << path;
  return info.st_mode & 07777;
}

TEST(AtomicFile, NewFileTakesItsModeFromTheUmaskAndLeavesTheUmaskAlone) {
  // The umask is process-wide, so it is set just around the write and then restored. The value
  // umask returns on restoring shows that the write left it as it was.
  for (const mode_t mask : {mode_t{022}, mode_t{077}, mode_t{002}}) {
    TempFolder folder;
    const mode_t saved = ::umask(mask);
    WriteFileAtomically(folder.Path() / "new.txt", "content");
    const mode_t after = ::umask(saved);
    EXPECT_EQ(after, mask);
    // With mask 022, 0666 & ~022 gives 0644: the file was created with 0666 and left to the umask.
    EXPECT_EQ(ModeOf(folder.Path() / "new.txt"), 0666u & ~mask) << std::oct << mask;
    EXPECT_EQ(ReadFile(folder.Path() / "new.txt"), "content");
  }
}

TEST(AtomicFile, ReplacedFileKeepsItsModeAndAnEmptyContentIsAFile) {
  TempFolder folder;
  const fs::path target = folder.Write("config.py", "old = 1\r\n");
  ::chmod(target.c_str(), 0604);
  WriteFileAtomically(target, "");
  EXPECT_EQ(ReadFile(target), "");
  // symlink_status checks the entry itself, confirming that an empty content still produces a
  // regular file.
  EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(target)));
  EXPECT_EQ(ModeOf(target), 0604u);
  EXPECT_EQ(folder.Names(), std::vector<std::string>{"config.py"});
}

TEST(AtomicFile, NeverWritesThroughALink) {
  TempFolder folder;
  const fs::path victim = folder.Write("victim.txt", "precious");
  const fs::path target = folder.Path() / "model.nnw";
  // The link at the target itself is replaced, and a link at the name a
  // predictable temporary file would have ("<target>.tmp<pid>") is left alone.
  fs::create_symlink(victim, target);
  fs::create_symlink(victim, target.string() + ".tmp" + std::to_string(::getpid()));
  WriteFileAtomically(target, "new model");
  // Had either link been followed, victim.txt would now hold the new text.
  EXPECT_EQ(ReadFile(victim), "precious");
  EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(target)));
  EXPECT_EQ(ReadFile(target), "new model");
}

TEST(AtomicFile, ConcurrentWritersOfOneTargetNeverMixAndReadersSeeWholeFiles) {
  TempFolder folder;
  const fs::path target = folder.Path() / "shared.csv";
  constexpr int kWriters = 6;
  constexpr int kRounds = 40;
  constexpr std::size_t kSize = 48 * 1024;
  // The target starts as a whole file of the same size, so the reader never finds it missing or of
  // another length.
  WriteFileAtomically(target, std::string(kSize, '-'));
  std::atomic<int> failures{0};
  std::atomic<bool> writing{true};
  std::vector<std::thread> threads;
  for (int w = 0; w < kWriters; ++w) {
    threads.emplace_back([&, w] {
      const std::string content(kSize, static_cast<char>('a' + w));
      for (int round = 0; round < kRounds; ++round) {
        try {
          WriteFileAtomically(target.string(), content);
        } catch (const FileError&) {
          ++failures;
        }
      }
    });
  }
  std::thread reader([&] {
    while (writing) {
      const std::string seen = ReadFile(target);
      // A partial file or a mix of two writers shows up as a wrong size or a second letter. The
      // size is tested first, so seen[0] always exists.
      if (seen.size() != kSize || seen.find_first_not_of(seen[0]) != std::string::npos) ++failures;
    }
  });
  for (auto& thread : threads) thread.join();
  // writing is cleared only after every writer has joined, so the reader overlaps all the rounds.
  writing = false;
  reader.join();
  EXPECT_EQ(failures, 0);
  // Every writer's temporary file must be gone once all commits are done.
  EXPECT_EQ(folder.Names(), std::vector<std::string>{"shared.csv"}) << "no temporary file is left";
}

TEST(AtomicFile, FailuresNameTheTargetAndLeaveTheOldContentAndNoTemporaryFile) {
  TempFolder folder;
  try {
    // The folder "missing" does not exist, so the constructor's exclusive create fails, and the
    // message must contain the target's name.
    WriteFileAtomically((folder.Path() / "missing/t.csv").string(), "x");
    FAIL() << "a missing folder must fail";
  } catch (const FileError& error) {
    EXPECT_NE(std::string(error.what()).find("missing/t.csv"), std::string::npos) << error.what();
  }
  // A folder in the way of the target makes the rename fail.
  folder.Write("dir.csv/inner/file", "kept");
  // The temporary file is created, but rename cannot replace a non-empty folder, so Fail discards
  // the temporary file and dir.csv stays the only entry.
  EXPECT_THROW(WriteFileAtomically((folder.Path() / "dir.csv").string(), "new"), FileError);
  EXPECT_EQ(ReadFile(folder.Path() / "dir.csv/inner/file"), "kept");
  EXPECT_EQ(folder.Names(), std::vector<std::string>{"dir.csv"});
}

TEST(AtomicFile, WithoutCommitNothingIsWritten) {
  TempFolder folder;
  const fs::path target = folder.Write("kept.txt", "old");
  {
    AtomicFile file(target.string());
    file.Write("half of the new");
  }
  EXPECT_EQ(ReadFile(target), "old");
  EXPECT_EQ(folder.Names(), std::vector<std::string>{"kept.txt"});
}

TEST(AtomicFile, ItsTemporaryFileIsKnownByItsName) {
  TempFolder folder;
  {
    AtomicFile open((folder.Path() / "huge.jpg").string());
    // While the AtomicFile is open, its temporary file is the folder's only entry.
    ASSERT_EQ(folder.Names().size(), 1u);
    EXPECT_TRUE(IsTemporaryFileName(folder.Names()[0])) << folder.Names()[0];
  }
  // Each name breaks one rule. They are: the target itself, a dot name without the mark, no
  // leading dot, 11 random letters, a non-alphanumeric twelfth character, nothing before the mark
  // (17 characters, not more than 18), and 13 letters.
  for (const char* other : {"huge.jpg", ".huge.jpg", "huge.jpg.tmp-AbCdEf123456", ".huge.jpg.tmp-AbCdEf12345",
                            ".huge.jpg.tmp-AbCdEf12345!", ".tmp-AbCdEf123456", ".huge.jpg.tmp-AbCdEf1234567"}) {
    EXPECT_FALSE(IsTemporaryFileName(other)) << other;
  }
}

TEST(AtomicFile, CommitIfAbsentNeverReplacesAnything) {
  TempFolder folder;
  const fs::path file = folder.Write("file.jpg", "existing");
  fs::create_directory(folder.Path() / "folder.jpg");
  fs::create_symlink(folder.Path() / "nowhere", folder.Path() / "dangling.jpg");
  // A file, a folder and a link to nowhere: each name is refused, and the dangling link is not
  // followed, so "nowhere" is never created.
  for (const char* name : {"file.jpg", "folder.jpg", "dangling.jpg"}) {
    AtomicFile copy((folder.Path() / name).string());
    copy.Write("new");
    EXPECT_FALSE(copy.CommitIfAbsent()) << name;
  }
  EXPECT_EQ(ReadFile(file), "existing");
  EXPECT_FALSE(fs::exists(folder.Path() / "nowhere"));
  AtomicFile fresh((folder.Path() / "fresh.jpg").string());
  fresh.Write("new");
  EXPECT_TRUE(fresh.CommitIfAbsent());
  EXPECT_EQ(ReadFile(folder.Path() / "fresh.jpg"), "new");
  // The three refused attempts left no temporary files behind.
  EXPECT_EQ(folder.Names(), (std::vector<std::string>{"dangling.jpg", "file.jpg", "folder.jpg", "fresh.jpg"}));
}

TEST(ReadWholeFile, ReadsBytesAndRefusesFoldersAndMissingFilesByName) {
  TempFolder folder;
  // The bytes include NUL, CR LF and 0xFF, which a text-mode read or a C-string copy would alter.
  const std::string bytes("a\0b\r\n\xFF", 6);
  folder.Write("data.bin", bytes);
  EXPECT_EQ(ReadWholeFile((folder.Path() / "data.bin").string()), bytes);
  // The empty name makes the path the folder itself, which is refused as not a file. Both messages
  // must begin with the path and ": ".
  for (const std::string name : {"absent.bin", ""}) {
    const std::string path = (folder.Path() / name).string();
    try {
      ReadWholeFile(path);
      FAIL() << path;
    } catch (const FileError& error) {
      EXPECT_EQ(std::string(error.what()).rfind(path + ": ", 0), 0u) << error.what();
    }
  }
}

}  // namespace
}  // namespace velmcommon
