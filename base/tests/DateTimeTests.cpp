/*
 * Tests the DateTime value type, which counts 100-nanosecond ticks from the first day of year 1
 * and carries a kind beside them. The calendar parts, range checks, additions, differences and
 * text are each compared with values worked out in advance. Equality looks at the ticks alone, so
 * tests that care about the kind have to check it separately.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

#include "base/interface/DateTime.h"
#include "base/interface/Exceptions.h"

using namespace Kiro;
using namespace Kiro::KiroSystem;

TEST(DateTime, CalendarParts) {
    struct Case {
        int year, month, day, hour, minute, second;
        int dayOfYear, dayOfWeek;
    };
    // The rows sit around leap days. March 1 is day 61 in 2000 but day 60 in 1900, because a
    // century year is a leap year only when 400 divides it. Day of year starts at 1; for the
    // weekday, Monday is 1 and Saturday 6.
    const Case cases[] = {
        {1, 1, 1, 0, 0, 0, 1, 1},         {2019, 10, 7, 0, 0, 0, 280, 1},
        {2020, 2, 29, 12, 34, 56, 60, 6}, {2020, 12, 31, 23, 59, 59, 366, 4},
        {2021, 12, 31, 0, 0, 1, 365, 5},  {2000, 3, 1, 6, 0, 0, 61, 3},
        {1900, 3, 1, 0, 0, 0, 60, 4},     {9999, 12, 31, 23, 59, 59, 365, 5},
    };
    for (const Case& c : cases) {
        DateTime t(c.year, c.month, c.day, c.hour, c.minute, c.second, DateTimeKind::Utc);
        SCOPED_TRACE(t.ToString());
        EXPECT_EQ(t.Year(), c.year);
        EXPECT_EQ(t.Month(), c.month);
        EXPECT_EQ(t.Day(), c.day);
        EXPECT_EQ(t.Hour(), c.hour);
        EXPECT_EQ(t.Minute(), c.minute);
        EXPECT_EQ(t.Second(), c.second);
        EXPECT_EQ(t.DayOfYear(), c.dayOfYear);
        EXPECT_EQ(t.DayOfWeek(), c.dayOfWeek);
        // Date drops the time of day. The expected value is built without a kind, which equality
        // does not mind.
        EXPECT_EQ(t.Date(), DateTime(c.year, c.month, c.day));
        EXPECT_EQ(t.Kind(), DateTimeKind::Utc);
    }
}

TEST(DateTime, TicksCountFromTheFirstDayOfYearOne) {
    EXPECT_EQ(DateTime(1, 1, 1).Ticks(), 0);
    // 1970-01-01 and 2019-10-07 (Unix 1570406400) in 100-ns ticks.
    EXPECT_EQ(DateTime(1970, 1, 1).Ticks(), 621355968000000000LL);
    EXPECT_EQ(DateTime(2019, 10, 7).Ticks(), 637060032000000000LL);
    // A millisecond has 10000 ticks, so 9999 more after the last millisecond of year 9999 reach
    // the highest value allowed.
    EXPECT_EQ(DateTime(9999, 12, 31, 23, 59, 59, 999).AddTicks(9999).Ticks(), DateTime::MaxTicks);
    EXPECT_EQ(DateTime(2019, 1, 1, 1, 1, 1, 500).Millisecond(), 500);
}

// Most rows lie one step outside a limit: a day the month lacks, month 13, the years 0 and 10000,
// hour 24, minute 60, millisecond 1000. The constructor with a single number takes ticks, and both
// 0 and MaxTicks are still valid there.
TEST(DateTime, RejectsWhatIsNotOnTheCalendar) {
    EXPECT_THROW(DateTime(2021, 2, 29), ArgumentOutOfRangeException);
    EXPECT_THROW(DateTime(2021, 13, 1), ArgumentOutOfRangeException);
    EXPECT_THROW(DateTime(2021, 4, 31), ArgumentOutOfRangeException);
    EXPECT_THROW(DateTime(0, 1, 1), ArgumentOutOfRangeException);
    EXPECT_THROW(DateTime(10000, 1, 1), ArgumentOutOfRangeException);
    EXPECT_THROW(DateTime(2021, 1, 1, 24, 0, 0), ArgumentOutOfRangeException);
    EXPECT_THROW(DateTime(2021, 1, 1, 0, 60, 0), ArgumentOutOfRangeException);
    EXPECT_THROW(DateTime(2021, 1, 1, 0, 0, 0, 1000), ArgumentOutOfRangeException);
    EXPECT_THROW(DateTime(-1), ArgumentOutOfRangeException);
    EXPECT_THROW(DateTime(DateTime::MaxTicks + 1), ArgumentOutOfRangeException);
}

TEST(DateTime, AdditionsKeepTheKindAndRoundToTheMillisecond) {
    // Local is used so that a result which lost its kind would stand out.
    const DateTime start(2019, 12, 31, 23, 0, 0, DateTimeKind::Local);
    struct Case {
        DateTime result;
        DateTime expected;
    };
    // Fractions are rounded to whole milliseconds, with halves going away from zero: 0.4 ms adds
    // nothing, 0.5 ms adds 1 and -0.5 ms takes 1 away. The day rows cross the year's end and land
    // on February 29.
    const Case cases[] = {
        {start.AddHours(1), DateTime(2020, 1, 1)},
        {start.AddDays(-365), DateTime(2018, 12, 31, 23, 0, 0)},
        {start.AddMinutes(90), DateTime(2020, 1, 1, 0, 30, 0)},
        {start.AddMinutes(-0.5), DateTime(2019, 12, 31, 22, 59, 30)},
        {start.AddSeconds(0.0004), start},
        {start.AddMilliseconds(0.5), DateTime(2019, 12, 31, 23, 0, 0, 1)},
        {start.AddMilliseconds(-0.5), DateTime(2019, 12, 31, 22, 59, 59, 999)},
        {start.AddDays(0.5), DateTime(2020, 1, 1, 11, 0, 0)},
        {start + TimeSpan::FromDays(60), DateTime(2020, 2, 29, 23, 0, 0)},
        {start - TimeSpan::FromHours(23), DateTime(2019, 12, 31)},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.result, c.expected);
        // Needed beside the equality above, because the expected values carry no kind and would
        // match whatever kind the result had.
        EXPECT_EQ(c.result.Kind(), DateTimeKind::Local);
    }
    EXPECT_THROW(DateTime(9999, 12, 31).AddDays(1), ArgumentOutOfRangeException);
    EXPECT_THROW(DateTime(1, 1, 1).AddTicks(-1), ArgumentOutOfRangeException);
    // A huge factor and NaN have no meaningful tick count, so they must be caught before the
    // conversion to an integer.
    EXPECT_THROW(start.AddDays(1e300), ArgumentOutOfRangeException);
    EXPECT_THROW(start.AddHours(std::nan("")), ArgumentOutOfRangeException);
    // The start plus INT64_MAX does not fit into 64 bits, while the start plus INT64_MIN fits but
    // is below zero. Both have to end in the range error and not in a wrapped date.
    EXPECT_THROW(start.AddTicks(INT64_MAX), ArgumentOutOfRangeException);
    EXPECT_THROW(start.AddTicks(INT64_MIN), ArgumentOutOfRangeException);
}

TEST(DateTime, DifferencesAndComparisonsIgnoreTheKind) {
    const DateTime utc(2019, 10, 14, 0, 0, 0, DateTimeKind::Utc);
    const DateTime local(2019, 10, 14, 0, 0, 0, DateTimeKind::Local);
    EXPECT_EQ(utc, local);
    EXPECT_LT(DateTime(2019, 10, 7), utc);
    // Whole units come out exact, which week counting relies on.
    EXPECT_EQ((utc - DateTime(2019, 10, 7)).TotalDays(), 7.0);
    EXPECT_EQ((DateTime(2019, 10, 7) - utc).TotalDays(), -7.0);
    // 51 years of 365 days are 18615, and the 13 leap days from 2020 to 2068 make it 18628.
    EXPECT_EQ((DateTime(2070, 1, 1) - DateTime(2019, 1, 1)).TotalDays(), 18628.0);
    const TimeSpan span = DateTime(2021, 1, 1, 6, 30, 0) - DateTime(2021, 1, 1);
    EXPECT_EQ(span.TotalHours(), 6.5);
    EXPECT_EQ(span.TotalMinutes(), 390.0);
    EXPECT_EQ(span.TotalSeconds(), 23400.0);
    EXPECT_EQ(span.TotalMilliseconds(), 23400000.0);
    // 6.5 / 24 has no exact binary form, so this exact comparison requires TotalDays to round the
    // way one division does.
    EXPECT_EQ(span.TotalDays(), 6.5 / 24);
}

// UTC times end in Z. The fraction has seven digits, one per tick position, and is left out when
// it is zero: 89 ms become .0890000 and a single tick .0000001.
TEST(DateTime, Text) {
    EXPECT_EQ(DateTime(2019, 10, 7, 0, 0, 0, DateTimeKind::Utc).ToString(), "2019-10-07 00:00:00Z");
    EXPECT_EQ(DateTime(2020, 1, 2, 5, 6, 7, 89).ToString(), "2020-01-02 05:06:07.0890000");
    EXPECT_EQ(DateTime(1, 1, 1).AddTicks(1).ToString(), "0001-01-01 00:00:00.0000001");
}
