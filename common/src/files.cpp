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
  // Names are UTF-8 on every platform; Windows would read a plain narrow
  // name in the system code page.
  const auto file = std::filesystem::u8path(path);
  std::error_code error;
  const auto status = std::filesystem::status(file, error);
  if (error) throw FileError(path + ": cannot open: " + error.message());
  if (!std::filesystem::is_regular_file(status)) throw FileError(path + ": not a file");
  std::ifstream in(file, std::ios::binary);
  if (!in) throw FileError(path + ": cannot open");
  std::string content((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) throw FileError(path + ": cannot read");
  return content;
}

}  // namespace velmcommon
