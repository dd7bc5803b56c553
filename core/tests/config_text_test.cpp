/*
 * Tests ConfigText, which holds config.py as lines and reads or replaces the value after a key
 * text. Value returns the rest of the first line that begins with the exact key text, without
 * trailing blanks. SetValue replaces that line or appends one, and ToBytes writes every line back
 * ending in CR LF. UTF-8 with or without a mark and UTF-16 in either byte order survive a round
 * trip byte for byte, and odd-length UTF-16 is refused with an error naming the file.
 */
#include "config_text.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace velmcore {
namespace {

// A byte string from a literal that holds NUL bytes.
template <size_t N>
std::string Bytes(const char (&literal)[N]) {
  // N - 1 drops only the terminating NUL, so embedded NULs stay: Bytes("a\0b") is three bytes,
  // while the const char* constructor would stop at "a".
  return std::string(literal, N - 1);
}

ConfigText Parse(const std::string& fileBytes) { return ConfigText::FromBytes(fileBytes, "config.py"); }

// The name becomes the test's suffix through the lambda that closes each suite.
struct ValueCase {
  const char* name;
  std::string file;
  std::string key;
  std::string expected;
};

class ConfigValueTest : public testing::TestWithParam<ValueCase> {};

TEST_P(ConfigValueTest, ReadsTheFirstLineThatStartsWithTheKeyText) {
  EXPECT_EQ(Parse(GetParam().file).Value(GetParam().key), GetParam().expected);
}

// The key text must open the line byte for byte, its " = " included: unspaced, indented or
// differently cased lines do not match, and neither does batch_size_2. A missing key and an empty
// value both read as empty. CR, LF and CR LF each end a line, and the last line needs no end.
INSTANTIATE_TEST_SUITE_P(
    Lines, ConfigValueTest,
    testing::Values(ValueCase{"plain", "img_height = 192\r\n", "img_height = ", "192"},
                    ValueCase{"no_blanks_around_equals", "img_height=192\r\n", "img_height = ", ""},
                    ValueCase{"leading_blank_line", "  img_height = 192\r\n", "img_height = ", ""},
                    ValueCase{"other_case", "IMG_HEIGHT = 192\r\n", "img_height = ", ""},
                    ValueCase{"first_of_two", "a = 1\r\na = 2\r\n", "a = ", "1"},
                    ValueCase{"trailing_blanks_and_tab", "a = 7  \t\r\n", "a = ", "7"},
                    ValueCase{"trailing_comment_kept", "a = 7 # seven\r\n", "a = ", "7 # seven"},
                    ValueCase{"quotes_kept", "p = \"images_cropped/train\"\r\n", "p = ", "\"images_cropped/train\""},
                    ValueCase{"lf_only", "x = 1\ny = 2\n", "y = ", "2"},
                    ValueCase{"cr_only", "x = 1\ry = 2\r", "y = ", "2"},
                    ValueCase{"mixed_line_ends", "x = 1\r\ny = 2\rz = 3\nw = 4", "z = ", "3"},
                    ValueCase{"last_line_without_end", "x = 1\r\ny = 2", "y = ", "2"},
                    ValueCase{"empty_file", "", "a = ", ""}, ValueCase{"empty_value", "a = \r\n", "a = ", ""},
                    ValueCase{"prefix_of_longer_key_does_not_match", "batch_size_2 = 4\r\n", "batch_size = ", ""},
                    ValueCase{"utf8_bom_before_first_key",
                              "\xEF\xBB\xBF"
                              "a = 5\r\n",
                              "a = ", "5"},
                    ValueCase{"utf16le",
                              Bytes("\xFF\xFE"
                                    "a\0 \0=\0 \0"
                                    "9\0\r\0\n\0"),
                              "a = ", "9"},
                    ValueCase{"utf16be",
                              Bytes("\xFE\xFF\0a\0 \0=\0 \0"
                                    "9\0\r\0\n"),
                              "a = ", "9"}),
    [](const testing::TestParamInfo<ValueCase>& param) { return std::string(param.param.name); });

struct SetCase {
  const char* name;
  std::string file;
  std::string key;
  std::string value;
  std::string expected;
};

class ConfigSetTest : public testing::TestWithParam<SetCase> {};

TEST_P(ConfigSetTest, RewritesTheWholeFileWithCrLf) {
  ConfigText config = Parse(GetParam().file);
  config.SetValue(GetParam().key, GetParam().value);
  // Whatever the input's line ends, every line comes back with CR LF, the last one too, and bytes
  // above 0x7F in a file without a mark are kept as they were.
  EXPECT_EQ(config.ToBytes(), GetParam().expected);
}

// Replacing keeps every other line, comments and blank lines included. A replaced line loses its
// trailing comment, only the first of two matches changes, and an unspaced a=1 does not count, so
// a new line is appended after it.
INSTANTIATE_TEST_SUITE_P(
    Lines, ConfigSetTest,
    testing::Values(SetCase{"replaces_in_place", "# c\r\na = 1\r\n\r\nb = 2\r\n", "a = ", "9",
                            "# c\r\na = 9\r\n\r\nb = 2\r\n"},
                    SetCase{"appends_when_missing", "b = 2\r\n", "a = ", "9", "b = 2\r\na = 9\r\n"},
                    SetCase{"appends_when_only_unspaced_line", "a=1\r\n", "a = ", "9", "a=1\r\na = 9\r\n"},
                    SetCase{"first_of_two_only", "a = 1\r\na = 2\r\n", "a = ", "3", "a = 3\r\na = 2\r\n"},
                    SetCase{"drops_trailing_comment", "a = 1 # one\r\n", "a = ", "2", "a = 2\r\n"},
                    SetCase{"empty_file_gets_one_line", "", "a = ", "1", "a = 1\r\n"},
                    SetCase{"lf_file_becomes_crlf", "x = 1\ny = 2", "y = ", "5", "x = 1\r\ny = 5\r\n"},
                    SetCase{"blank_lines_kept", "\n\nx = 1\n\n", "x = ", "2", "\r\n\r\nx = 2\r\n\r\n"},
                    SetCase{"eight_bit_bytes_kept", "# caf\xE9\r\na = 1\r\n", "a = ", "2", "# caf\xE9\r\na = 2\r\n"}),
    [](const testing::TestParamInfo<SetCase>& param) { return std::string(param.param.name); });

struct BomCase {
  const char* name;
  std::string original;  // CR LF throughout, so a round trip changes only the edited line
  std::string edited;
};

class ConfigBomTest : public testing::TestWithParam<BomCase> {};

// The first comparison shows that an unchanged round trip gives back the original bytes; the
// second, that an edit alters only the value.
TEST_P(ConfigBomTest, KeepsEncodingAndMarkByteForByte) {
  ConfigText config = Parse(GetParam().original);
  EXPECT_EQ(config.ToBytes(), GetParam().original);
  config.SetValue("a = ", "2");
  EXPECT_EQ(config.ToBytes(), GetParam().edited);
}

// The surrogate pair and lone surrogate cases show that UTF-16 units are kept as read, even when
// they do not pair up.
INSTANTIATE_TEST_SUITE_P(Encodings, ConfigBomTest,
                         testing::Values(BomCase{"utf8", "\xEF\xBB\xBF# \xC3\xA9t\xC3\xA9\r\na = 1\r\n",
                                                 "\xEF\xBB\xBF# \xC3\xA9t\xC3\xA9\r\na = 2\r\n"},
                                         BomCase{"utf16le",
                                                 Bytes("\xFF\xFE\xE9\0\r\0\n\0a\0 \0=\0 \0"
                                                       "1\0\r\0\n\0"),
                                                 Bytes("\xFF\xFE\xE9\0\r\0\n\0a\0 \0=\0 \0"
                                                       "2\0\r\0\n\0")},
                                         BomCase{"utf16be",
                                                 Bytes("\xFE\xFF\0\xE9\0\r\0\n\0a\0 \0=\0 \0"
                                                       "1\0\r\0\n"),
                                                 Bytes("\xFE\xFF\0\xE9\0\r\0\n\0a\0 \0=\0 \0"
                                                       "2\0\r\0\n")},
                                         BomCase{"utf16le_surrogate_pair",
                                                 Bytes("\xFF\xFE\x3D\xD8\x00\xDE\r\0\n\0a\0 \0=\0 \0"
                                                       "1\0\r\0\n\0"),
                                                 Bytes("\xFF\xFE\x3D\xD8\x00\xDE\r\0\n\0a\0 \0=\0 \0"
                                                       "2\0\r\0\n\0")},
                                         BomCase{"utf16le_lone_surrogate",
                                                 Bytes("\xFF\xFE\x3D\xD8\r\0\n\0a\0 \0=\0 \0"
                                                       "1\0\r\0\n\0"),
                                                 Bytes("\xFF\xFE\x3D\xD8\r\0\n\0a\0 \0=\0 \0"
                                                       "2\0\r\0\n\0")}),
                         [](const testing::TestParamInfo<BomCase>& param) { return std::string(param.param.name); });

// A file holding only a mark gets one line; the value, given as UTF-8, is written in the file's
// UTF-16, its two-byte character becoming one 16-bit unit.
TEST(ConfigText, Utf16ValueTypedAsUtf8IsEncodedAsUtf16) {
  ConfigText config = Parse(Bytes("\xFF\xFE"));
  config.SetValue("p = ", "\"caf\xC3\xA9\"");
  EXPECT_EQ(config.ToBytes(), Bytes("\xFF\xFEp\0 \0=\0 \0\"\0c\0a\0f\0\xE9\0\"\0\r\0\n\0"));
}

TEST(ConfigText, OddLengthUtf16IsRefusedWithTheFileName) {
  try {
    // Three bytes after the mark cannot form whole 16-bit units.
    ConfigText::FromBytes(Bytes("\xFF\xFE"
                                "a\0b"),
                          "/p/config.py");
    FAIL() << "expected an error";
  } catch (const std::runtime_error& error) {
    // Only std::runtime_error is caught, so any other exception type fails the test; the message
    // must contain the path passed to FromBytes.
    EXPECT_NE(std::string(error.what()).find("/p/config.py"), std::string::npos) << error.what();
  }
}

TEST(TrimBlanksAndControls, RemovesEverythingUpToBlankAtBothEndsOnly) {
  // Every byte up to blank (0x20) is removed from both ends, while control bytes inside and DEL
  // (0x7F) are kept; a string made only of such bytes becomes empty.
  EXPECT_EQ(TrimBlanksAndControls(" \t\x01"
                                  "a b\x1f \x7f"),
            "a b\x1f \x7f");
  EXPECT_EQ(TrimBlanksAndControls("\r\n \t"), "");
  EXPECT_EQ(TrimBlanksAndControls("x"), "x");
}

}  // namespace
}  // namespace velmcore
