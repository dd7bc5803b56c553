// File routines on Windows: UTF-8 names inside, the wide (UTF-16) calls outside.
#include <windows.h>

#include <random>

#include "velmcommon/wide_text.h"
#include "velmkit/files.h"

namespace velmkit {
namespace {

bool HasAttributes(const std::string& path, bool folder) {
  const auto wide = velmcommon::WideFromUtf8(path);
  if (!wide || wide->empty()) return false;
  const DWORD attributes = GetFileAttributesW(wide->c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && ((attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) == folder;
}

std::wstring PartName(const std::wstring& target) {
  thread_local std::mt19937_64 random{std::random_device{}() ^ (std::uint64_t{std::random_device{}()} << 32)};
  return target + L".part-" + std::to_wstring(random());
}

}  // namespace

bool FileExists(const std::string& path) { return HasAttributes(path, false); }

bool DirectoryExists(const std::string& path) { return HasAttributes(path, true); }

bool CreateDir(const std::string& path) {
  const auto wide = velmcommon::WideFromUtf8(path);
  return wide && !wide->empty() && CreateDirectoryW(wide->c_str(), nullptr) != 0;
}

bool CopyFileNoOverwrite(const std::string& source, const std::string& target) {
  const auto from = velmcommon::WideFromUtf8(source);
  const auto to = velmcommon::WideFromUtf8(target);
  if (!from || !to || from->empty() || to->empty() || !FileExists(source)) return false;
  // CopyFileW with fail-if-exists copies onto a fresh name beside the target,
  // and the move without replacing refuses a target that exists or appeared
  // meanwhile; a copy that fails half-way never shows under the target name.
  for (int attempt = 0; attempt < 100; ++attempt) {
    const std::wstring part = PartName(*to);
    if (!CopyFileW(from->c_str(), part.c_str(), TRUE)) {
      if (GetLastError() == ERROR_FILE_EXISTS) continue;
      DeleteFileW(part.c_str());
      return false;
    }
    const bool moved = MoveFileExW(part.c_str(), to->c_str(), MOVEFILE_WRITE_THROUGH) != 0;
    if (!moved) DeleteFileW(part.c_str());
    return moved;
  }
  return false;
}

}  // namespace velmkit
