// The recycle bin on Windows, through the shell's file operation.
#include <windows.h>
// After windows.h, which it needs.
#include <shellapi.h>

#include <filesystem>

#include "velmcommon/wide_text.h"
#include "velmkit/files.h"

namespace velmkit {

// The shell keeps the recycle bin itself; it has no folder of ours.
std::string TrashFolder() { return ""; }

std::string TrashFolderFor(const std::string& /*path*/) { return ""; }

bool MoveToTrash(const std::string& path) {
  const auto wide = velmcommon::WideFromUtf8(path);
  if (!wide || wide->empty()) return false;
  // The shell wants a full path (a relative one is taken from its own current
  // folder) in a list ended by two zeros.
  std::error_code error;
  std::wstring full = std::filesystem::absolute(std::filesystem::path(*wide), error).lexically_normal().wstring();
  while (full.size() > 3 && (full.back() == L'\\' || full.back() == L'/')) full.pop_back();
  if (error || full.empty() || std::filesystem::path(full).filename().empty()) return false;
  if (GetFileAttributesW(full.c_str()) == INVALID_FILE_ATTRIBUTES) return false;
  full.append(2, L'\0');

  SHFILEOPSTRUCTW operation{};
  operation.wFunc = FO_DELETE;
  operation.pFrom = full.c_str();
  // FOF_ALLOWUNDO puts it into the recycle bin. The shell shows nothing and
  // asks nothing, except where a drive has no recycle bin: it would delete
  // for good there, and FOF_WANTNUKEWARNING has it ask the user first.
  operation.fFlags = FOF_ALLOWUNDO | FOF_NOCONFIRMATION | FOF_NOERRORUI | FOF_SILENT | FOF_WANTNUKEWARNING;
  return SHFileOperationW(&operation) == 0 && !operation.fAnyOperationsAborted;
}

}  // namespace velmkit
