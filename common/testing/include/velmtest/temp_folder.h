// The one temporary-folder helper of every C++ test: a fresh folder for one
// test, removed with everything in it afterwards.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace velmtest {

class TempFolder {
 public:
  // In the system's temporary folder, or in `under` (another file system, say).
  explicit TempFolder(const std::filesystem::path& under = {});
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::filesystem::path& Path() const { return path_; }
  std::filesystem::path operator/(const std::string& relative) const { return path_ / relative; }
  // Writes `content` to `relative`, making its folders; returns its path.
  std::filesystem::path Write(const std::string& relative, const std::string& content) const;
  // The names of the entries directly in the folder, sorted.
  std::vector<std::string> Names() const;

 private:
  std::filesystem::path path_;
};

// The whole file, or "" when it cannot be read.
std::string ReadFile(const std::filesystem::path& path);
// Writes `content` to `path`, making its folders.
void WriteFile(const std::filesystem::path& path, const std::string& content);

}  // namespace velmtest
