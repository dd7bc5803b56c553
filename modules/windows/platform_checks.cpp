// The Windows twins of the platform files at work: crash-safe writes, copies
// that never replace, the recycle bin, the folder lookup, the resource reader
// refusing what is no library, and the UTF-8/UTF-16 crossing, on names
// outside ASCII. Run in an empty folder; prints "ok <check>"
// or "FAIL <check>: <reason>" per check, exit code 1 when any failed.
//
//   platform_checks.exe C:\path\to\empty\folder
#include <windows.h>

#include <velmkit/files.h>
#include <velmkit/resources.h>

#include <cstdio>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "folder_lookup.h"
#include "velmcommon/files.h"
#include "velmcommon/wide_text.h"

namespace {

// Thrown by Expect with the failed expectation as its message; wmain catches it as std::exception
// and prints that message after the check's name.
struct Failure : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// A false condition throws, so a check stops at its first unmet expectation and the expectations
// after it in that check do not run.
void Expect(bool condition, const std::string& what) {
  if (!condition) throw Failure(what);
}

// A failed read throws instead of returning an empty string, so content comparisons never run
// against the result of a read that did not happen.
std::string Read(const std::string& path) {
  std::string content;
  Expect(velmkit::ReadWholeFile(path, content), "cannot read " + path);
  return content;
}

// The names in `folder`, without "." and "..".
std::vector<std::string> Names(const std::string& folder) {
  std::vector<std::string> names;
  WIN32_FIND_DATAW entry{};
  // The search runs on UTF-16, so names the system code page cannot hold come back intact; each
  // name is turned back into UTF-8 so it can be compared with kName.
  HANDLE search = FindFirstFileW(velmcommon::WideFromUtf8(folder + "\\*")->c_str(), &entry);
  // A folder that cannot be listed gives an empty list, and the callers' count and content checks
  // then fail on it.
  if (search == INVALID_HANDLE_VALUE) return names;
  do {
    const std::string name = velmcommon::Utf8FromWide(entry.cFileName);
    if (name != "." && name != "..") names.push_back(name);
  } while (FindNextFileW(search, &entry));
  FindClose(search);
  return names;
}

// Each check makes its own subfolder of root, so the leftover-file counts in a check only see the
// files that check created.
std::string Folder(const std::string& root, const std::string& name) {
  const std::string folder = root + "\\" + name;
  Expect(velmkit::CreateDir(folder), "cannot create " + folder);
  return folder;
}

// "Ünïcödé" and "файл": names that the system code page cannot all hold.
const std::string kName = "\xC3\x9Cn\xC3\xAF \xD1\x84\xD0\xB0\xD0\xB9\xD0\xBB.txt";

// The second content is longer than the first, so an in-place rewrite that kept old bytes would
// show here; the folder must then hold exactly kName and no temporary file.
void AtomicWriteReplacesWhole(const std::string& root) {
  const std::string folder = Folder(root, "write \xC3\xA9t\xC3\xA9");
  const std::string target = folder + "\\" + kName;
  Expect(velmkit::WriteFileAtomically(target, "first"), "first write");
  Expect(velmkit::WriteFileAtomically(target, "second, longer"), "second write");
  Expect(Read(target) == "second, longer", "content after replacing");
  Expect(Names(folder) == std::vector<std::string>{kName}, "a temporary file was left");
  Expect(velmkit::FileExists(target) && !velmkit::DirectoryExists(target), "FileExists/DirectoryExists");
}

// The first AtomicFile is scoped to its own block, so it is gone before the second one commits to
// the same name; that commit must return false and leave "new" in place.
void CommitIfAbsentNeverReplaces(const std::string& root) {
  const std::string folder = Folder(root, "absent");
  const std::string target = folder + "\\" + kName;
  {
    velmcommon::AtomicFile file(target);
    file.Write("new");
    Expect(file.CommitIfAbsent(), "commit to a free name");
  }
  velmcommon::AtomicFile again(target);
  again.Write("other");
  Expect(!again.CommitIfAbsent(), "commit over an existing file");
  Expect(Read(target) == "new", "the existing file changed");
  Expect(Names(folder).size() == 1, "a temporary file was left");
}

// After the first copy the folder holds the source and the target; the refused overwrite and the
// refused copy of a missing file must add nothing, so the count stays at 2.
void CopyNeverReplaces(const std::string& root) {
  const std::string folder = Folder(root, "copy");
  const std::string source = folder + "\\source " + kName;
  const std::string target = folder + "\\" + kName;
  Expect(velmkit::WriteFileAtomically(source, "picture"), "source");
  Expect(velmkit::CopyFileNoOverwrite(source, target), "copy to a free name");
  Expect(Read(target) == "picture", "copied content");
  Expect(velmkit::WriteFileAtomically(source, "changed"), "source again");
  Expect(!velmkit::CopyFileNoOverwrite(source, target), "copy over an existing file");
  Expect(Read(target) == "picture", "the existing file changed");
  Expect(!velmkit::CopyFileNoOverwrite(folder + "\\missing.jpg", folder + "\\new.jpg"), "copy of a missing file");
  Expect(Names(folder).size() == 2, "a partial or temporary file was left");
}

void NamesThatAreNotUtf8AreRefused(const std::string& root) {
  // The byte 0xFF never occurs in UTF-8, so every call given this name must refuse it rather than
  // create a file under some other name.
  const std::string bad = root + "\\bad \xFF name.txt";
  Expect(!velmkit::WriteFileAtomically(bad, "x"), "write under a name that is not UTF-8");
  Expect(!velmkit::FileExists(bad) && !velmkit::CreateDir(bad), "FileExists/CreateDir of such a name");
  // An encoded surrogate is no UTF-8, though Windows' own converter takes it.
  Expect(!velmcommon::WideFromUtf8("\xED\xA0\x80"), "an encoded surrogate");
  // WideFromUtf8 tests false when it refuses; kName must come back byte for byte after the trip to
  // UTF-16 and back.
  Expect(velmcommon::Utf8FromWide(*velmcommon::WideFromUtf8(kName)) == kName, "round trip of " + kName);
}

// The folder holds a file, so MoveToTrash must accept a non-empty folder; a path that does not
// exist must give false.
void RecycleBinTakesFolders(const std::string& root) {
  const std::string folder = Folder(root, "class \xD0\xBA\xD0\xBE\xD1\x82");
  Expect(velmkit::WriteFileAtomically(folder + "\\x.jpg", "x"), "a file in the class folder");
  Expect(velmkit::MoveToTrash(folder), "MoveToTrash");
  Expect(!velmkit::DirectoryExists(folder), "the folder is still there");
  Expect(!velmkit::MoveToTrash(root + "\\no such folder"), "MoveToTrash of a missing folder");
}

// Only "Train" exists and "train" is asked for; the returned name must name an existing folder,
// and a name with no entry must come back unchanged.
void FolderLookupFindsTheEntry(const std::string& root) {
  const std::string folder = Folder(root, "lookup");
  Folder(folder, "Train");
  const std::string found = velmcore::EntryNameIgnoringCase(folder, "train");
  Expect(velmkit::DirectoryExists(folder + "\\" + found), "looked up '" + found + "'");
  Expect(velmcore::EntryNameIgnoringCase(folder, "test") == "test", "a missing name stays as asked");
}

void DamagedLibrariesAreRefusedNamingTheFile(const std::string& root) {
  // This file starts with "MZ" but is no library; together with a path that does not exist, each
  // must throw ResourceError with a message that starts with the path followed by ": ".
  const std::string fake = root + "\\" + "not a library " + kName;
  Expect(velmkit::WriteFileAtomically(fake, "MZ but nothing after"), "the fake library");
  for (const std::string& path : {fake, root + "\\missing.dll"}) {
    try {
      velmkit::ReadModuleResources(path);
      // Failure is not a ResourceError, so it skips the catch below and fails the check when
      // reading unexpectedly succeeds.
      throw Failure(path + " was read");
    } catch (const velmkit::ResourceError& error) {
      // rfind starting at position 0 only matches a prefix, so the path must open the message.
      Expect(std::string(error.what()).rfind(path + ": ", 0) == 0,
             std::string("the message names no file: ") + error.what());
    }
  }
}

}  // namespace

// wmain receives the arguments in UTF-16, so a root folder name outside the code page reaches the
// checks intact as UTF-8.
int wmain(int argc, wchar_t** argv) {
  if (argc != 2) {
    std::fputs("usage: platform_checks.exe EMPTY-FOLDER\n", stderr);
    // Exit code 2 keeps a usage error apart from 1, which means a check failed.
    return 2;
  }
  const std::string root = velmcommon::Utf8FromWide(argv[1]);
  const std::vector<std::pair<const char*, std::function<void(const std::string&)>>> checks = {
      {"atomic_write_replaces_whole", AtomicWriteReplacesWhole},
      {"commit_if_absent_never_replaces", CommitIfAbsentNeverReplaces},
      {"copy_never_replaces", CopyNeverReplaces},
      {"names_that_are_not_utf8_are_refused", NamesThatAreNotUtf8AreRefused},
      {"recycle_bin_takes_folders", RecycleBinTakesFolders},
      {"folder_lookup_finds_the_entry", FolderLookupFindsTheEntry},
      {"damaged_libraries_are_refused_naming_the_file", DamagedLibrariesAreRefusedNamingTheFile},
  };
  int failed = 0;
  // Every check runs against the same root, each inside its own try, so a failing check does not
  // stop the ones after it.
  for (const auto& [name, check] : checks) {
    try {
      check(root);
      std::printf("ok %s\n", name);
    } catch (const std::exception& error) {
      std::printf("FAIL %s: %s\n", name, error.what());
      ++failed;
    }
  }
  return failed == 0 ? 0 : 1;
}
