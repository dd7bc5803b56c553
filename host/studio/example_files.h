// Examples taken out of their class and put back: removed to the project's
// own trash, restored from it, moved to another class. Nothing is ever
// copied or overwritten: every step is a rename that refuses a name that is
// taken, so no picture or recording is lost on the way.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace velmhost {

// The trash folder inside a project. Builds read class folders, publishing
// takes the items of the descriptor and the tree shows those: none of them
// sees what lies here. Each removal is a folder of its own, numbered in the
// order they were made, holding the files under names of their own and a
// record (removed.json) of where each came from.
inline constexpr const char* kProjectTrash = ".trash";

// What became of one example, by paths relative to the project.
struct ExampleOutcome {
  std::string path;     // where it was
  std::string to;       // where it is now; empty when it stayed
  std::string problem;  // why it stayed; empty when it went
};

// The first of "name", "stem (2).ext", "stem (3).ext", ... that nothing in
// `folder` is called.
std::string FreeName(const std::filesystem::path& folder, const std::string& name);

// Moves the files (checked by the caller to be examples of the project) into
// a new removal of the project's trash. The record is written before any file
// moves, and names a file only while it is there.
std::vector<ExampleOutcome> RemoveToTrash(const std::filesystem::path& project,
                                          const std::vector<std::filesystem::path>& files);

// Puts the files of the last removal back where they were; a file whose name
// was taken since gets a free name beside it ("a (2).jpg"), one whose folder
// is gone (its class was renamed or removed) stays in the trash. The removal
// is gone from the trash once nothing of it is left. Empty when the trash
// holds nothing.
std::vector<ExampleOutcome> RestoreLastRemoval(const std::filesystem::path& project);

// How many files the last removal still holds; 0 when there is none.
int FilesInLastRemoval(const std::filesystem::path& project);

// Moves the files into `folder`, each under a free name there.
std::vector<ExampleOutcome> MoveExamples(const std::filesystem::path& project,
                                         const std::vector<std::filesystem::path>& files,
                                         const std::filesystem::path& folder);

}  // namespace velmhost
