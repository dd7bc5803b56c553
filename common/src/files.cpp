// The parts of the file routines that every platform shares.
#include <filesystem>
#include <fstream>
#include <iterator>

#include "velmcommon/files.h"

namespace velmcommon {

void WriteFileAtomically(const std::string& target, std::string_view content) {
  AtomicFile file(target);
  file.Write(content);
  file.Commit();
}

std::string ReadWholeFile(const std::string& path) {
  std::error_code error;
  const auto status = std::filesystem::status(path, error);
  if (error) throw FileError(path + ": cannot open: " + error.message());
  if (!std::filesystem::is_regular_file(status)) throw FileError(path + ": not a file");
  std::ifstream in(path, std::ios::binary);
  if (!in) throw FileError(path + ": cannot open");
  std::string content((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) throw FileError(path + ": cannot read");
  return content;
}

}  // namespace velmcommon
