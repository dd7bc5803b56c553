/*
 * Moves a project's example files into numbered removal folders under its trash, back out of them,
 * and between class folders. Every move is a renameat2 with RENAME_NOREPLACE, so a taken name
 * makes the rename fail rather than replace a file. RemoveToTrash makes the next removal through
 * NewRemoval and writes its JSON record of stored names and origins before any file moves. After
 * moving, it cuts the record down to the files that really went. RestoreLastRemoval reads the
 * newest removal's record, checks each origin with ResolveInProject, moves files back under free
 * names and then rewrites or deletes the removal.
 */
#include "example_files.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <nlohmann/json.hpp>
#include <optional>

#include "project_paths.h"
#include "velmcommon/files.h"

namespace velmhost {

namespace fs = std::filesystem;
using json = nlohmann::json;

namespace {

constexpr const char* kRecord = "removed.json";
// Far more than a person makes; a bound, so that a folder full of such names
// cannot keep a request busy.
constexpr int kMaxNumber = 100000;

// lstat rather than stat: a symlink counts as taking its name even when it points nowhere, and it
// is never followed.
bool Exists(const fs::path& path) {
  struct stat info {};
  return ::lstat(path.c_str(), &info) == 0;
}

// A symlink to a folder does not count, so a trash or removal reached through a link is ignored.
bool IsRealFolder(const fs::path& path) {
  struct stat info {};
  return ::lstat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

std::string Relative(const fs::path& project, const fs::path& file) {
  return file.lexically_relative(project).generic_string();
}

// Moves `file` into `folder` under `name`, or the next free name when another
// process took that one meanwhile. The name it got, or nothing with `problem`.
std::optional<std::string> MoveInto(const fs::path& file, const fs::path& folder, std::string name,
                                    std::string& problem) {
  // A bounded number of tries: each EEXIST picks the next free name, which another process may
  // take as well.
  for (int attempt = 0; attempt < 8; ++attempt) {
    const fs::path target = folder / name;
    // The check for a free name and the move are one step here, so a name taken after FreeName
    // answered fails with EEXIST instead of being overwritten.
    if (::renameat2(AT_FDCWD, file.c_str(), AT_FDCWD, target.c_str(), RENAME_NOREPLACE) == 0) return name;
    if (errno != EEXIST) {
      problem = std::strerror(errno);
      return std::nullopt;
    }
    name = FreeName(folder, name);
  }
  problem = "no free name in " + folder.filename().string();
  return std::nullopt;
}

fs::path TrashOf(const fs::path& project) { return project / kProjectTrash; }

// The removals by number, oldest first.
std::vector<std::pair<long, fs::path>> Removals(const fs::path& project) {
  std::vector<std::pair<long, fs::path>> removals;
  const fs::path trash = TrashOf(project);
  if (!IsRealFolder(trash)) return removals;
  std::error_code error;
  for (const auto& entry : fs::directory_iterator(trash, error)) {
    const std::string name = entry.path().filename().string();
    // Only names of 1 to 9 digits count, so stol cannot overflow and other entries of the trash
    // are skipped; "000012" becomes 12.
    if (name.empty() || name.size() > 9 || !std::all_of(name.begin(), name.end(), ::isdigit)) continue;
    if (IsRealFolder(entry.path())) removals.emplace_back(std::stol(name), entry.path());
  }
  // Pairs sort by number first, so back() is always the newest removal.
  std::sort(removals.begin(), removals.end());
  return removals;
}

struct Removed {
  std::string stored;  // the name in the removal's folder
  std::string from;    // relative to the project
};

std::vector<Removed> ReadRecord(const fs::path& removal) {
  std::vector<Removed> files;
  // A missing or oversized record gives no files, and with exceptions off a malformed one parses
  // to a discarded value, which fails the object check below.
  const auto content = ReadProjectFile(removal / kRecord, 16u << 20);
  if (!content) return files;
  const json record = json::parse(content->bytes, nullptr, false);
  if (!record.is_object() || !record.contains("files") || !record["files"].is_array()) return files;
  for (const auto& file : record["files"]) {
    // An entry lacking either string is skipped; the other entries of the record still count.
    if (file.is_object() && file.value("stored", json()).is_string() && file.value("from", json()).is_string()) {
      files.push_back({file["stored"].get<std::string>(), file["from"].get<std::string>()});
    }
  }
  return files;
}

void WriteRecord(const fs::path& removal, const std::vector<Removed>& files) {
  json list = json::array();
  for (const auto& file : files) list.push_back({{"stored", file.stored}, {"from", file.from}});
  // Invalid UTF-8 in a path is replaced rather than making dump throw. The atomic write leaves
  // either the old record or the new one.
  velmcommon::WriteFileAtomically((removal / kRecord).string(),
                                  json{{"files", list}}.dump(1, '\t', false, json::error_handler_t::replace));
}

// A new, empty removal folder, numbered after the last.
fs::path NewRemoval(const fs::path& project) {
  const fs::path trash = TrashOf(project);
  // An existing trash is fine; the next check refuses a file or symlink that has the trash's name.
  if (::mkdir(trash.c_str(), 0700) != 0 && errno != EEXIST) {
    throw velmcommon::FileError(trash.string() + ": " + std::strerror(errno));
  }
  if (!IsRealFolder(trash)) throw velmcommon::FileError(trash.string() + " is no folder");
  const auto removals = Removals(project);
  // Numbering starts after the highest removal: with 000003 and 000007 present it tries 000008.
  // EEXIST means another request took that number, so it tries the next one.
  for (long number = removals.empty() ? 1 : removals.back().first + 1; number < kMaxNumber; ++number) {
    char name[16];
    // Zero-padded to six digits, so 8 becomes "000008".
    std::snprintf(name, sizeof name, "%06ld", number);
    const fs::path removal = trash / name;
    if (::mkdir(removal.c_str(), 0700) == 0) return removal;
    if (errno != EEXIST) throw velmcommon::FileError(removal.string() + ": " + std::strerror(errno));
  }
  throw velmcommon::FileError(trash.string() + " holds too many removals");
}

}  // namespace

// Returns "a (2).jpg" when "a.jpg" is taken and that one is free. "x.tar.gz" splits as "x.tar" and
// ".gz". When every number is taken, the name comes back unchanged, so the rename then fails with
// EEXIST.
std::string FreeName(const fs::path& folder, const std::string& name) {
  if (!Exists(folder / name)) return name;
  const fs::path plain(name);
  const std::string stem = plain.stem().string();
  const std::string extension = plain.extension().string();
  for (int number = 2; number < kMaxNumber; ++number) {
    const std::string candidate = stem + " (" + std::to_string(number) + ")" + extension;
    if (!Exists(folder / candidate)) return candidate;
  }
  return name;
}

std::vector<ExampleOutcome> RemoveToTrash(const fs::path& project, const std::vector<fs::path>& files) {
  const fs::path root = fs::canonical(project);
  const fs::path removal = NewRemoval(root);
  std::vector<Removed> planned;
  // Stored names are positions (1, 2, ...), so equal file names from different classes cannot
  // collide in one removal.
  for (std::size_t i = 0; i < files.size(); ++i) planned.push_back({std::to_string(i + 1), Relative(root, files[i])});
  // Recorded first: a removal cut short still says where its files belong.
  WriteRecord(removal, planned);
  std::vector<ExampleOutcome> outcomes;
  std::vector<Removed> removed;
  for (std::size_t i = 0; i < files.size(); ++i) {
    ExampleOutcome outcome{planned[i].from, "", ""};
    if (::renameat2(AT_FDCWD, files[i].c_str(), AT_FDCWD, (removal / planned[i].stored).c_str(), RENAME_NOREPLACE) ==
        0) {
      outcome.to = Relative(root, removal / planned[i].stored);
      removed.push_back(planned[i]);
    } else {
      outcome.problem = std::strerror(errno);
    }
    outcomes.push_back(outcome);
  }
  // When nothing moved, the empty removal is deleted so it does not become the last one. After a
  // partial move, the record keeps only the moved files.
  if (removed.empty()) {
    std::error_code ignored;
    fs::remove_all(removal, ignored);
  } else if (removed.size() != planned.size()) {
    WriteRecord(removal, removed);
  }
  return outcomes;
}

std::vector<ExampleOutcome> RestoreLastRemoval(const fs::path& project) {
  const fs::path root = fs::canonical(project);
  const auto removals = Removals(root);
  if (removals.empty()) return {};
  const fs::path removal = removals.back().second;
  std::vector<ExampleOutcome> outcomes;
  std::vector<Removed> left;
  for (const auto& file : ReadRecord(removal)) {
    ExampleOutcome outcome{file.from, "", ""};
    const fs::path stored = removal / file.stored;
    const fs::path from(file.from);
    const std::string name = from.filename().string();
    // The record is a file of the project like any other: where it sends a
    // file back is checked as a request's path is.
    std::optional<fs::path> folder;
    try {
      // A stored name with '/' or a dot name could point outside the removal, and an origin
      // without a plain file name gives no place to restore to.
      if (file.stored.find('/') != std::string::npos || file.stored == "." || file.stored == ".." || name.empty() ||
          name == "." || name == "..") {
        throw PathRefused("no plain file name");
      }
      folder = ResolveInProject(root, from.parent_path().generic_string());
    } catch (const PathRefused& refused) {
      outcome.problem = std::string("not restored: ") + refused.what();
    }
    // A refused entry whose file is still here gets an outcome with its problem and stays
    // recorded; one whose file is absent gives no outcome at all.
    struct stat info {};
    if (::lstat(stored.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) {
      continue;  // restored before, or never moved: nothing of it is here
    }
    // An unset folder means the path was refused and the problem is already set.
    if (folder && !IsRealFolder(*folder)) {
      outcome.problem = "its folder " + from.parent_path().generic_string() + " is gone; it stays in the trash";
    } else if (folder) {
      if (const auto landed = MoveInto(stored, *folder, FreeName(*folder, name), outcome.problem)) {
        outcome.to = Relative(root, *folder / *landed);
      }
    }
    // Whatever did not go back stays in the record, so a later restore can try it again.
    if (outcome.to.empty()) left.push_back(file);
    outcomes.push_back(outcome);
  }
  if (left.empty()) {
    std::error_code ignored;
    fs::remove_all(removal, ignored);
  } else {
    WriteRecord(removal, left);
  }
  return outcomes;
}

int FilesInLastRemoval(const fs::path& project) {
  const auto removals = Removals(project);
  if (removals.empty()) return 0;
  int count = 0;
  for (const auto& file : ReadRecord(removals.back().second)) {
    // Recorded files already restored, or never moved, are not counted.
    if (Exists(removals.back().second / file.stored)) ++count;
  }
  return count;
}

std::vector<ExampleOutcome> MoveExamples(const fs::path& project, const std::vector<fs::path>& files,
                                         const fs::path& folder) {
  const fs::path root = fs::canonical(project);
  std::vector<ExampleOutcome> outcomes;
  for (const auto& file : files) {
    ExampleOutcome outcome{Relative(root, file), "", ""};
    // Without this check, the file would be renamed to a free name such as "a (2).jpg" beside
    // itself.
    if (file.parent_path() == folder) {
      outcome.problem = "it is in that class already";
    } else if (const auto landed =
                   MoveInto(file, folder, FreeName(folder, file.filename().string()), outcome.problem)) {
      outcome.to = Relative(root, folder / *landed);
    }
    outcomes.push_back(outcome);
  }
  return outcomes;
}

}  // namespace velmhost
