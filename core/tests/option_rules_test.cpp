/*
 * Tests two option rules with Google Test. StoredValueOf turns a tag and the edit text into the
 * text written to storage, or refuses it. PathValueIsMissing and PathShownFromStored read a stored
 * path back. Each StoredCase row becomes one instantiation of a single parameterized test, so a
 * new case is added as a row.
 */
#include "option_rules.h"

#include <gtest/gtest.h>

namespace velmcore {
namespace {

// One row of the table: name becomes the test's suffix, and stored is the expected result, with
// std::nullopt meaning the text is refused.
struct StoredCase {
  const char* name;
  int tag;
  std::string editText;
  std::optional<std::string> stored;
};

class StoredValueTest : public testing::TestWithParam<StoredCase> {};

TEST_P(StoredValueTest, MapsEditTextToTheWrittenValue) {
  EXPECT_EQ(StoredValueOf(GetParam().tag, GetParam().editText), GetParam().stored);
}

// The rows show tags 10 to 12 stored quoted, trimmed and with backslashes turned to slashes, and
// tags 13 and 16 stored bare. Tags 16 and 17 refuse empty, non-digit or negative text, and tags 0,
// 9 and 18 give nothing. Google Test needs each name to be unique and made only of letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Tags, StoredValueTest,
                         testing::Values(StoredCase{"path_quoted", 10, "images/train", "\"images/train\""},
                                         StoredCase{"path_backslashes_become_forward", 11, "images_cropped\\test",
                                                    "\"images_cropped/test\""},
                                         StoredCase{"path_trimmed", 12, " model\t", "\"model\""},
                                         StoredCase{"path_with_quote_refused", 10, "a\"b", std::nullopt},
                                         StoredCase{"path_with_inner_newline_refused", 10, "a\nb", std::nullopt},
                                         StoredCase{"path_empty_stores_empty_quotes", 10, "", "\"\""},
                                         StoredCase{"number_bare", 13, "192", "192"},
                                         StoredCase{"epoch_bare_trimmed", 16, " 60 ", "60"},
                                         StoredCase{"epoch_empty_refused", 17, "", std::nullopt},
                                         StoredCase{"epoch_not_digits_refused", 17, "6o", std::nullopt},
                                         StoredCase{"epoch_negative_refused", 16, "-1", std::nullopt},
                                         StoredCase{"publishing_tag_zero", 0, "host.example", std::nullopt},
                                         StoredCase{"unknown_tag", 18, "5", std::nullopt},
                                         StoredCase{"tag_below_paths", 9, "5", std::nullopt}),
                         [](const testing::TestParamInfo<StoredCase>& param) { return std::string(param.param.name); });

// PathShownFromStored drops the first and last character whatever they are, so "model" shows as
// "ode". An empty value and a bare pair of quotes both count as missing.
TEST(PathShown, QuotesAreCutWithoutCheckingThem) {
  EXPECT_FALSE(PathValueIsMissing("\"ab\""));
  EXPECT_TRUE(PathValueIsMissing("\"\""));
  EXPECT_TRUE(PathValueIsMissing(""));
  EXPECT_EQ(PathShownFromStored("\"images_cropped/train\""), "images_cropped/train");
  EXPECT_EQ(PathShownFromStored("model"), "ode");
  EXPECT_EQ(PathShownFromStored("abc"), "b");
}

}  // namespace
}  // namespace velmcore
