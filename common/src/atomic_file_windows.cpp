// AtomicFile on Windows: a temporary file created new (never opened if it
// exists) beside the target, flushed, then moved over the target with
// write-through, which returns only once the move is on the disk.
//
// Windows keeps no permission bits: the new file takes the folder's inherited
// access rules, as any new file there. A read-only target refuses to be
// replaced, and the error says so.
#include <windows.h>

#include <random>

#include "velmcommon/files.h"
#include "velmcommon/wide_text.h"

namespace velmcommon {
namespace {

HANDLE AsHandle(std::intptr_t handle) { return reinterpret_cast<HANDLE>(handle); }
const std::intptr_t kNoHandle = reinterpret_cast<std::intptr_t>(INVALID_HANDLE_VALUE);

std::string FolderOf(const std::string& target) {
  const size_t slash = target.find_last_of("/\\");
  return slash == std::string::npos ? "." : target.substr(0, slash);
}

// Beside the target under a name no one can guess, so that nothing can be
// planted there in advance.
std::string TemporaryName(const std::string& target) {
  thread_local std::mt19937_64 random{std::random_device{}() ^ (std::uint64_t{std::random_device{}()} << 32)};
  static const char kHex[] = "0123456789abcdef";
  std::string suffix;
  for (std::uint64_t bits = random(); suffix.size() < 16; bits >>= 4) suffix += kHex[bits & 0xF];
  return target + ".tmp-" + suffix;
}

}  // namespace

AtomicFile::AtomicFile(std::string target) : target_(std::move(target)), handle_(kNoHandle) {
  for (int attempt = 0; attempt < 100 && handle_ == kNoHandle; ++attempt) {
    std::string name = TemporaryName(target_);
    const auto wide = WideFromUtf8(name);
    if (!wide) throw FileError(target_ + ": the name is not UTF-8");
    // CREATE_NEW refuses any existing entry, a link included.
    HANDLE file = CreateFileW(wide->c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file != INVALID_HANDLE_VALUE) {
      handle_ = reinterpret_cast<std::intptr_t>(file);
      temporary_ = std::move(name);
    } else if (GetLastError() != ERROR_FILE_EXISTS && GetLastError() != ERROR_ALREADY_EXISTS) {
      throw FileError(target_ + ": cannot write into " + FolderOf(target_) + ": " + WindowsErrorText(GetLastError()));
    }
  }
  if (handle_ == kNoHandle) throw FileError(target_ + ": no free temporary name in " + FolderOf(target_));
}

AtomicFile::~AtomicFile() {
  if (!done_) Discard();
}

void AtomicFile::Write(std::string_view bytes) {
  if (handle_ == kNoHandle) throw FileError(target_ + ": written after it was closed");
  const char* data = bytes.data();
  std::size_t left = bytes.size();
  while (left > 0) {
    const DWORD chunk = left > 0x40000000 ? 0x40000000 : static_cast<DWORD>(left);
    DWORD written = 0;
    if (!WriteFile(AsHandle(handle_), data, chunk, &written, nullptr)) {
      Fail("cannot write", static_cast<int>(GetLastError()));
    }
    data += written;
    left -= written;
  }
}

void AtomicFile::FlushAndClose() {
  if (handle_ == kNoHandle) throw FileError(target_ + ": committed after it was closed");
  HANDLE file = AsHandle(handle_);
  if (!FlushFileBuffers(file)) Fail("cannot write to the disk", static_cast<int>(GetLastError()));
  handle_ = kNoHandle;
  if (!CloseHandle(file)) Fail("cannot write", static_cast<int>(GetLastError()));
}

void AtomicFile::Commit() {
  FlushAndClose();
  const auto from = WideFromUtf8(temporary_);
  const auto to = WideFromUtf8(target_);
  if (!MoveFileExW(from->c_str(), to->c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
    Fail("cannot replace", static_cast<int>(GetLastError()));
  }
  done_ = true;
}

bool AtomicFile::CommitIfAbsent() {
  FlushAndClose();
  const auto from = WideFromUtf8(temporary_);
  const auto to = WideFromUtf8(target_);
  // Without MOVEFILE_REPLACE_EXISTING the move refuses an existing name,
  // whenever it appeared.
  if (!MoveFileExW(from->c_str(), to->c_str(), MOVEFILE_WRITE_THROUGH)) {
    const DWORD error = GetLastError();
    if (error != ERROR_ALREADY_EXISTS && error != ERROR_FILE_EXISTS) Fail("cannot create", static_cast<int>(error));
    Discard();
    return false;
  }
  done_ = true;
  return true;
}

void AtomicFile::Discard() noexcept {
  if (handle_ != kNoHandle) CloseHandle(AsHandle(handle_));
  handle_ = kNoHandle;
  if (!temporary_.empty()) {
    if (const auto wide = WideFromUtf8(temporary_)) DeleteFileW(wide->c_str());
  }
  done_ = true;
}

void AtomicFile::Fail(const std::string& what, int error) {
  Discard();
  throw FileError(target_ + ": " + what + ": " + WindowsErrorText(static_cast<unsigned long>(error)));
}

}  // namespace velmcommon
