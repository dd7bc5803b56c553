/*
 * Writes a file by filling a temporary file beside it, named after the path and the process id,
 * then syncing it and renaming it over the target. Because of the rename, the target holds either
 * the old or the complete new content. ReadWholeFile reads a file back byte for byte. Each failure
 * throws Error naming the path.
 */
#include "atomic_file.hpp"

#include <unistd.h>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>

#include "error.hpp"

namespace qnet {

namespace {

std::string SystemReason() { return std::strerror(errno); }

}  // namespace

void WriteFileAtomically(const std::string& path, const std::string& content) {
  std::string temp = path + ".tmp" + std::to_string(::getpid());
  std::FILE* file = std::fopen(temp.c_str(), "wb");
  if (!file) throw Error(path + ": cannot write: " + SystemReason());
  bool written = std::fwrite(content.data(), 1, content.size(), file) == content.size();
  // Each call comes before `&& written`, so flush, sync and close still run after an earlier
  // failure and the file is always closed.
  written = (std::fflush(file) == 0) && written;
  written = (::fsync(::fileno(file)) == 0) && written;
  std::string reason = SystemReason();
  written = (std::fclose(file) == 0) && written;
  if (!written) {
    std::remove(temp.c_str());
    throw Error(path + ": cannot write: " + reason);
  }
  // The temporary file is removed on every failure path, so no partial file is left beside the
  // target.
  if (std::rename(temp.c_str(), path.c_str()) != 0) {
    reason = SystemReason();
    std::remove(temp.c_str());
    throw Error(path + ": cannot replace: " + reason);
  }
}

std::string ReadWholeFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw Error(path + ": cannot open: " + SystemReason());
  std::ostringstream buffer;
  buffer << in.rdbuf();
  if (in.bad()) throw Error(path + ": cannot read");
  return buffer.str();
}

}  // namespace qnet
