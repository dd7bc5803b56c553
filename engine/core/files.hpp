#pragma once
// The engine's file access: the routines every part of the product shares,
// with their faults reported as qnet::Error like every other engine fault.
#include <string>

namespace qnet {

// The whole content as the new file, through a temporary file beside it that
// is synced and renamed into place: a reader never sees a half-written file
// and a failed write leaves the old file untouched. Throws qnet::Error.
void WriteFileAtomically(const std::string& path, const std::string& content);

// Reads a whole file; throws qnet::Error naming the file when it cannot.
std::string ReadWholeFile(const std::string& path);

}  // namespace qnet
