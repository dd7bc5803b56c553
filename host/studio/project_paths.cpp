/*
 * Checks request paths against the project folder and reads the files they name. ResolveInProject
 * refuses a path first as text, then rebuilds it part by part, and then resolves the symbolic
 * links of both the root and the result and compares the two. ReadProjectFile takes a path that
 * was resolved this way, opens it without following a link at the last step, and reads at most a
 * given number of bytes. Shown is used only to format paths for messages.
 */
#include "project_paths.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <sstream>

namespace velmhost {

namespace fs = std::filesystem;

namespace {

// A path for a message: control characters (a NUL would end the message)
// as \xNN.
std::string Shown(const std::string& path) {
  static const char kDigits[] = "0123456789abcdef";
  std::string shown;
  for (const unsigned char c : path) {
    if (c < 0x20 || c == 0x7f) {
      // The high and low halves of the byte index kDigits, so a line feed (byte 10) is shown as
      // \x0a.
      shown += std::string("\\x") + kDigits[c >> 4] + kDigits[c & 15];
    } else {
      shown += static_cast<char>(c);
    }
  }
  return shown;
}

}  // namespace

fs::path ResolveInProject(const fs::path& project, const std::string& relative) {
  if (relative.empty()) throw PathRefused("no path given");
  // Both are refused before the path is split, so neither reaches the file system.
  if (relative.find('\0') != std::string::npos || relative.find('\\') != std::string::npos)
    throw PathRefused("'" + Shown(relative) + "': backslashes and NUL are not allowed in a path");
  if (relative[0] == '/') throw PathRefused("'" + relative + "': absolute paths are refused");
  fs::path inside;
  std::stringstream parts(relative);
  std::string part;
  // Empty and "." parts are dropped, so "a//./b/" becomes a/b; ".." is refused anywhere, even
  // where it would stay inside the project.
  while (std::getline(parts, part, '/')) {
    if (part == "..") throw PathRefused("'" + relative + "': \"..\" is refused");
    if (part.empty() || part == ".") continue;
    inside /= part;
  }
  std::error_code error;
  // The root is resolved too, so that a project reached through a link still compares equal to the
  // resolved result.
  const fs::path root = fs::canonical(project, error);
  if (error) throw PathRefused(project.string() + ": " + error.message());
  // weakly_canonical resolves the links of the leading parts that exist and keeps the rest as
  // written, so a file that is not there yet still resolves.
  const fs::path real = fs::weakly_canonical(root / inside, error);
  if (error) throw PathRefused("'" + relative + "': " + error.message());
  const fs::path within = real.lexically_relative(root);
  // After the links are resolved, a result that starts with ".." lies outside the root.
  if (within.empty() || *within.begin() == "..")
    throw PathRefused("'" + relative + "' leads outside the project (through a symbolic link)");
  return real;
}

std::optional<FileContent> ReadProjectFile(const fs::path& file, std::uintmax_t limit) {
  // Non-blocking, so that a FIFO without a writer is refused, not waited on.
  const int fd = ::open(file.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  struct stat info {};
  // This refuses folders, devices and FIFOs, which the non-blocking open let through without
  // waiting.
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    ::close(fd);
    return std::nullopt;
  }
  FileContent content;
  content.size = static_cast<std::uintmax_t>(info.st_size);
  content.modifiedNs = static_cast<long long>(info.st_mtim.tv_sec) * 1000000000LL + info.st_mtim.tv_nsec;
  // The size still reports the whole file, while at most `limit` bytes are read.
  const std::uintmax_t wanted = std::min<std::uintmax_t>(content.size, limit);
  content.bytes.resize(static_cast<std::size_t>(wanted));
  std::size_t done = 0;
  while (done < content.bytes.size()) {
    const ssize_t got = ::read(fd, content.bytes.data() + done, content.bytes.size() - done);
    if (got < 0 && errno == EINTR) continue;
    // Zero means end of file, for example when the file shrank after fstat; on any other error the
    // loop keeps what it has read, and the resize below trims to it.
    if (got <= 0) break;
    done += static_cast<std::size_t>(got);
  }
  ::close(fd);
  content.bytes.resize(done);
  return content;
}

}  // namespace velmhost
