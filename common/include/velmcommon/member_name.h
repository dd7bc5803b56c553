// Rules for relative file names that come from outside (template archive
// members, files to publish): forward-slash separated, valid UTF-8, and safe
// to create below a folder on both Windows and Linux.
#pragma once

#include <optional>
#include <string>

namespace velmcommon {

// The reason `name` is not an acceptable relative name, or nothing when it is.
std::optional<std::string> MemberNameProblem(const std::string& name);

}  // namespace velmcommon
