/*
 * Checks ClassNameProblem in both directions: each refused name must give a non-empty reason, and
 * each accepted one an empty string. Refused names include blank and dot-only names, separators,
 * reserved characters, device names, a trailing dot or blank, 256 characters and malformed UTF-8.
 * A leading or inner dot, con1 and 255 characters pass.
 */
#include "class_name_check.h"

#include <gtest/gtest.h>

namespace velmcore {
namespace {

class RefusedClassName : public testing::TestWithParam<std::string> {};

TEST_P(RefusedClassName, GivesAReason) { EXPECT_NE(ClassNameProblem(GetParam()), "") << GetParam(); }

INSTANTIATE_TEST_SUITE_P(Names, RefusedClassName,
                         testing::Values("", " ", "   ", ".", "..", "...", " . ", "../x", "a/b", "a\\b", "/abs", "a\tb",
                                         std::string("a\0b", 3), "a:b", "a*", "what?", "a|b", "<a>", "cats.", "cats ",
                                         "CON", "nul", "com1.txt", std::string(256, 'a'), "caf\xE9", "\xC3", "\xC0\xAF",
                                         "\xED\xA0\x80"));

class AcceptedClassName : public testing::TestWithParam<std::string> {};

TEST_P(AcceptedClassName, HasNoProblem) { EXPECT_EQ(ClassNameProblem(GetParam()), "") << GetParam(); }

INSTANTIATE_TEST_SUITE_P(Names, AcceptedClassName,
                         testing::Values("cats", "class_a", "Smile 2", ".hidden", "a..b", "con1", "console",
                                         "caf\xC3\xA9", std::string(255, 'a')));

}  // namespace
}  // namespace velmcore
