/*
 * Test scaffolding on POSIX. The constructor makes a uniquely named folder with mkdtemp, and the
 * destructor removes it recursively. Write, Names and the free helpers work on paths below it, and
 * writes create any missing parent folders.
 */
#include "velmtest/temp_folder.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace velmtest {

namespace fs = std::filesystem;

TempFolder::TempFolder(const fs::path& under) {
  // mkdtemp replaces the six X's in place, so the pattern must be a writable string. That string
  // then becomes the path.
  std::string pattern = ((under.empty() ? fs::temp_directory_path() : under) / "velm-test-XXXXXX").string();
  if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot make a temporary folder");
  path_ = pattern;
}

// Errors go to an error_code so that the destructor never throws, for example while a failed test
// unwinds.
TempFolder::~TempFolder() {
  std::error_code ignored;
  fs::remove_all(path_, ignored);
}

fs::path TempFolder::Write(const std::string& relative, const std::string& content) const {
  const fs::path file = path_ / relative;
  WriteFile(file, content);
  return file;
}

std::vector<std::string> TempFolder::Names() const {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(path_)) names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  // A missing or unreadable file leaves the stream failed, and the iterators then yield nothing,
  // giving "".
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteFile(const fs::path& path, const std::string& content) {
  if (path.has_parent_path()) fs::create_directories(path.parent_path());
  std::ofstream out(path, std::ios::binary);
  out << content;
  if (!out.flush()) throw std::runtime_error("cannot write " + path.string());
}

}  // namespace velmtest
