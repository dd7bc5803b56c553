// The file routines that every platform shares: whole-file reads and
// crash-safe writes through the one shared implementation.
#include "velmkit/files.h"

#include "velmcommon/files.h"

namespace velmkit {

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
