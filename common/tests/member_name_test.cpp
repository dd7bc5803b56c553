/*
 * Checks MemberNameProblem: relative forward-slash names, including UTF-8 text and names where
 * ".." is only part of a component, give no problem, while each refused name must give a message
 * that contains its expected reason text.
 */
#include "velmcommon/member_name.h"

#include <gtest/gtest.h>

namespace velmcommon {
namespace {

TEST(MemberName, AcceptsRelativeForwardSlashNames) {
  for (const char* name : {"pwa.pwa", "images/train/class_a/thumbnail.JPG", "static/js/2.ab12.chunk.js.LICENSE.txt",
                           "data/caf\xC3\xA9.wav", "..hidden", "a..b/c"}) {
    EXPECT_EQ(MemberNameProblem(name), std::nullopt) << name;
  }
}

TEST(MemberName, RefusesUnsafeNames) {
  // Each pair is a name and a text expected inside its message; the last four names are malformed
  // UTF-8 byte sequences.
  const std::pair<const char*, const char*> cases[] = {
      {"", "empty name"},
      {"/etc/passwd", "leading slash"},
      {"images/", "directory entry"},
      {"images\\train", "backslash"},
      {"../outside", "'..' component"},
      {"a/./b", "'.' component"},
      {"a//b", "empty path component"},
      {"C:/windows", "colon"},
      {"a\nb", "control character"},
      {"caf\xE9", "not valid UTF-8"},
      {"\xC0\xAF", "not valid UTF-8"},          // overlong '/'
      {"\xED\xA0\x80", "not valid UTF-8"},      // surrogate
      {"\xF4\x90\x80\x80", "not valid UTF-8"},  // beyond U+10FFFF
      {"ab\xC3", "not valid UTF-8"},            // cut short
  };
  for (const auto& [name, reason] : cases) {
    const auto problem = MemberNameProblem(name);
    ASSERT_TRUE(problem.has_value()) << name;
    EXPECT_NE(problem->find(reason), std::string::npos) << name << ": " << *problem;
  }
}

}  // namespace
}  // namespace velmcommon
