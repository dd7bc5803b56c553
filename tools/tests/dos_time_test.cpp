/*
 * Tests the conversion from time_t to a DOS date and time pair, and the validity check on such
 * pairs. The expected values are built from the bit layout: the year since 1980, the month and the
 * day in the date word, and the hour, the minute and half the seconds in the time word.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

#include "dos_time.h"

namespace velmtools {
namespace {

class DosTimeInUtc : public ::testing::Test {
 protected:
  void SetUp() override {
    ::setenv("TZ", "UTC", 1);
    ::tzset();
  }
};

struct TimeCase {
  std::time_t when;
  int year, month, day, hour, minute, second;
};

TEST_F(DosTimeInUtc, EncodesLocalTimeWithTwoSecondSteps) {
  // Times outside the DOS range are clamped to its first or last moment rather than refused.
  const TimeCase cases[] = {
      {1614834368, 2021, 3, 4, 5, 6, 8},       // 2021-03-04 05:06:08
      {1614834369, 2021, 3, 4, 5, 6, 8},       // odd seconds round down
      {315532800, 1980, 1, 1, 0, 0, 0},        // first DOS day
      {0, 1980, 1, 1, 0, 0, 0},                // before 1980: clamped
      {4354819200, 2107, 12, 31, 23, 59, 58},  // 2108: clamped to the last DOS moment
  };
  for (const auto& c : cases) {
    const DosTimestamp stamp = ToDosTimestamp(c.when);
    // For 2021-03-04 this is (41 << 9) | (3 << 5) | 4 = 21092.
    EXPECT_EQ(stamp.date, ((c.year - 1980) << 9) | (c.month << 5) | c.day) << c.when;
    // For 05:06:08 this is (5 << 11) | (6 << 5) | 4 = 10436. An odd second such as 09 also gives
    // 4, since 9 / 2 = 4.
    EXPECT_EQ(stamp.time, (c.hour << 11) | (c.minute << 5) | (c.second / 2)) << c.when;
    EXPECT_TRUE(IsValidDosTimestamp(stamp));
  }
}

TEST(DosTime, RejectsImpossibleFields) {
  EXPECT_FALSE(IsValidDosTimestamp({0, 0}));                          // day 0, month 0
  EXPECT_FALSE(IsValidDosTimestamp({(24 << 11), 0x5221}));            // hour 24
  EXPECT_FALSE(IsValidDosTimestamp({(60 << 5), 0x5221}));             // minute 60
  // A time word of 30 puts 30 in the seconds field, which stands for 60 seconds.
  EXPECT_FALSE(IsValidDosTimestamp({30, 0x5221}));                    // second 60
  EXPECT_FALSE(IsValidDosTimestamp({0, (41 << 9) | (13 << 5) | 1}));  // month 13
}

}  // namespace
}  // namespace velmtools
