/*
 * Checks a relative name from outside against a fixed order of rules and returns the reason for
 * the first rule it breaks: empty, not UTF-8, a slash at either end, a forbidden byte, then each
 * slash-separated component.
 */
#include "velmcommon/member_name.h"

#include "velmcommon/utf8.h"

namespace velmcommon {

std::optional<std::string> MemberNameProblem(const std::string& name) {
  if (name.empty()) return "empty name";
  if (!IsValidUtf8(name)) return "name is not valid UTF-8";
  if (name.front() == '/') return "name has a leading slash";
  if (name.back() == '/') return "directory entry";
  for (unsigned char c : name) {
    if (c == '\\') return "name contains a backslash";
    if (c < 0x20 || c == 0x7F) return "name contains a control character";
    if (c == ':') return "name contains a colon";
  }
  // With slashes at both ends already refused, an empty component can only come from a doubled
  // slash: "a//b" stops at its second part.
  std::size_t start = 0;
  while (start <= name.size()) {
    const std::size_t end = name.find('/', start);
    const std::string part = name.substr(start, end == std::string::npos ? std::string::npos : end - start);
    if (part.empty()) return "name has an empty path component";
    if (part == "." || part == "..") return "name has a '" + part + "' component";
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return std::nullopt;
}

}  // namespace velmcommon
