/*
 * Tests DecodeUtf8At and IsValidUtf8 on the smallest and largest code point of each sequence
 * length, on sequences that are not well formed, and on decoding at offsets inside a string.
 */
#include "velmcommon/utf8.h"

#include <gtest/gtest.h>

#include <string>

namespace velmcommon {
namespace {

TEST(Utf8, DecodesEveryLengthAtItsLimits) {
  // The pairs sit on each length boundary and around the surrogate gap: 0x7F is the top one-byte
  // value, 0x80 the first two-byte one, and 0xD7FF and 0xE000 lie on either side of the
  // surrogates.
  const std::pair<std::string, char32_t> cases[] = {
      {std::string(1, '\0'), 0},
      {"\x7F", 0x7F},
      {"\xC2\x80", 0x80},
      {"\xDF\xBF", 0x7FF},
      {"\xE0\xA0\x80", 0x800},
      {"\xED\x9F\xBF", 0xD7FF},
      {"\xEE\x80\x80", 0xE000},
      {"\xEF\xBF\xBF", 0xFFFF},
      {"\xF0\x90\x80\x80", 0x10000},
      {"\xF4\x8F\xBF\xBF", 0x10FFFF},
  };
  for (const auto& [bytes, code] : cases) {
    const auto decoded = DecodeUtf8At(bytes, 0);
    ASSERT_TRUE(decoded.has_value()) << std::hex << code;
    EXPECT_EQ(decoded->code, code);
    EXPECT_EQ(decoded->length, bytes.size());
    EXPECT_TRUE(IsValidUtf8(bytes));
  }
}

TEST(Utf8, RefusesWhatIsNotWellFormed) {
  for (const std::string bytes : {
           "\x80",              // continuation byte without a lead
           "\xC3",              // cut short
           "\xE2\x82",          // cut short
           "\xC3\x28",          // second byte no continuation
           "\xC0\xAF",          // overlong '/'
           "\xC1\xBF",          // overlong
           "\xE0\x9F\xBF",      // overlong U+07FF
           "\xF0\x8F\xBF\xBF",  // overlong U+FFFF
           "\xED\xA0\x80",      // surrogate U+D800
           "\xED\xBF\xBF",      // surrogate U+DFFF
           "\xF4\x90\x80\x80",  // beyond U+10FFFF
           "\xF8\x88\x80\x80\x80",
           "\xFE",
           "\xFF",
       }) {
    EXPECT_FALSE(DecodeUtf8At(bytes, 0).has_value()) << testing::PrintToString(bytes);
    // Wrapping the bad bytes in valid text checks that IsValidUtf8 finds them in the middle of a
    // string, not only at its start.
    EXPECT_FALSE(IsValidUtf8("ok " + bytes + " ok")) << testing::PrintToString(bytes);
  }
}

TEST(Utf8, DecodesFromTheGivenOffsetAndRefusesOffsetsPastTheEnd) {
  // Offset 0 is 'a', offsets 1 and 2 hold the two-byte U+00E9, and offset 3 is 'z'; offset 2 is a
  // continuation byte, and offset 4 equals the size.
  const std::string text = "a\xC3\xA9z";
  EXPECT_EQ(DecodeUtf8At(text, 1)->code, 0xE9u);
  EXPECT_EQ(DecodeUtf8At(text, 3)->code, U'z');
  EXPECT_FALSE(DecodeUtf8At(text, 2).has_value()) << "the middle of a sequence";
  EXPECT_FALSE(DecodeUtf8At(text, 4).has_value());
  EXPECT_TRUE(IsValidUtf8(""));
}

}  // namespace
}  // namespace velmcommon
