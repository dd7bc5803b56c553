// The file routines that every platform shares: whole-file reads and
// crash-safe writes through the one shared implementation.
#include "velmkit/files.h"

#include <atomic>

#include "velmcommon/files.h"

namespace velmkit {

namespace {

std::atomic<bool> copiesCancelled{false};
// A signal handler may touch it only when no lock guards it.
static_assert(std::atomic<bool>::is_always_lock_free);

}  // namespace

void CancelFileCopies(bool cancel) noexcept { copiesCancelled.store(cancel); }

bool FileCopiesCancelled() noexcept { return copiesCancelled.load(); }

bool ReadWholeFile(const std::string& path, std::string& content) {
  try {
    content = velmcommon::ReadWholeFile(path);
    return true;
  } catch (const velmcommon::FileError&) {
    return false;
  }
}

bool WriteFileAtomically(const std::string& path, const std::string& content) {
  try {
    velmcommon::WriteFileAtomically(path, content);
    return true;
  } catch (const velmcommon::FileError&) {
    return false;
  }
}

}  // namespace velmkit
