// Keeps the sessions that work on one project (velm commands, studios) from
// writing over each other: a short write lock around each change of the
// project's files, and a build lock for as long as a build runs. Both are
// locks of the open file `.velm-lock` in the project folder, which the
// system releases when the holder ends, however it ends.
#pragma once

#include <chrono>
#include <filesystem>
#include <string>

namespace velmhost {

class ProjectLock {
 public:
  // Waits up to `patience` while another session changes the project, then
  // throws CommandError saying so. In a read-only folder, where nobody can
  // change the project, it holds nothing.
  static ProjectLock ForWriting(const std::filesystem::path& project,
                                std::chrono::milliseconds patience = std::chrono::seconds(10));
  // Never waits: throws CommandError naming the build that runs (its
  // `holder` text, e.g. "velm build (process 1234)", and when it started).
  static ProjectLock ForBuilding(const std::filesystem::path& project, const std::string& holder);

  ProjectLock(ProjectLock&& other) noexcept;
  ProjectLock& operator=(ProjectLock&& other) noexcept;
  ~ProjectLock();
  ProjectLock(const ProjectLock&) = delete;
  ProjectLock& operator=(const ProjectLock&) = delete;

 private:
  ProjectLock(int fd, std::filesystem::path note) : fd_(fd), note_(std::move(note)) {}
  void Release() noexcept;

  int fd_ = -1;
  std::filesystem::path note_;  // the running build's description, removed on release
};

}  // namespace velmhost
