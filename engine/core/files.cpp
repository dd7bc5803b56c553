/*
 * Passes atomic whole-file writes and whole-file reads through to velmcommon, rethrowing its
 * FileError as qnet::Error with the same message so callers catch one error type.
 */
#include "files.hpp"

#include "error.hpp"
#include "velmcommon/files.h"

namespace qnet {

void WriteFileAtomically(const std::string& path, const std::string& content) {
  try {
    velmcommon::WriteFileAtomically(path, content);
  } catch (const velmcommon::FileError& error) {
    throw Error(error.what());
  }
}

std::string ReadWholeFile(const std::string& path) {
  try {
    return velmcommon::ReadWholeFile(path);
  } catch (const velmcommon::FileError& error) {
    throw Error(error.what());
  }
}

}  // namespace qnet
