/*
 * Checks the Time service on a virtual device clock whose UTC time and offset each test chooses.
 * Instants go in as UTC, and the day, week and month rules convert them to device local time
 * first, so many cases put one instant under several offsets. Time scale and delta time pass
 * through the platform's frame clock and are shared between instances. The last test covers how
 * enum values appear in formatted text.
 */
#include <gtest/gtest.h>

#include "base/interface/Exceptions.h"
#include "base/interface/Format.h"
#include "base/interface/ProcessState.h"
#include "base/interface/System.h"
#include "base/interface/Time.h"
#include "platform/interface/DeviceClock.h"
#include "platform/interface/FrameClock.h"
#include "platform/interface/ProcessState.h"

using namespace Kiro;
using namespace Kiro::KiroSystem;

namespace {

DateTime Utc(int y, int mo, int d, int h = 0, int mi = 0, int s = 0) {
    return DateTime(y, mo, d, h, mi, s, DateTimeKind::Utc);
}

// A device at a chosen offset from UTC, installed for one test.
class TimeTest : public testing::Test {
protected:
    // The clock is installed last, after both resets, so that neither can undo it.
    void SetUp() override {
        KiroSystem::ResetProcessState();
        ::Platform::ResetProcessState();
        ::Platform::SetDeviceClock(&_clock);
    }
    // Runs while the clock member still exists, so the platform is reset before the object it
    // points to goes away.
    void TearDown() override {
        KiroSystem::ResetProcessState();
        ::Platform::ResetProcessState();
    }
    void AtOffset(int32_t minutes) { _clock.SetOffsetMinutes(minutes); }
    void At(DateTime utc) { _clock.SetUtcTicks(utc.Ticks()); }

    // A separate instance from the one SS::System::Time() returns, which lets a test show what the
    // two share.
    KiroSystem::Time time;

private:
    ::Platform::VirtualDeviceClock _clock;
};

}  // namespace

TEST_F(TimeTest, Constants) {
    EXPECT_EQ(time.KoreaUtcTime, 9);
    EXPECT_EQ(time.UtcAddTime, 15);
    EXPECT_EQ(time.NormUtcTime, 4);
    EXPECT_EQ(time.OneWeekSecond, 604800);
    EXPECT_EQ(time.AddHour, 0);
    EXPECT_EQ(time.BeginTime, Utc(2019, 1, 1, 1, 1, 1));
    EXPECT_EQ(time.EndTime, Utc(2070, 1, 1, 1, 1, 1));
    EXPECT_EQ(time.PVPStartTime, Utc(2019, 10, 7));
    EXPECT_EQ(time.BeginTime.Kind(), DateTimeKind::Utc);
    EXPECT_EQ(time.PVPStartTime.Kind(), DateTimeKind::Utc);
    EXPECT_EQ(time.CurrentTimeScale(), 1.0f);
}

TEST_F(TimeTest, ClockReadsFollowTheDevice) {
    AtOffset(9 * 60);
    At(Utc(2020, 1, 1, 20, 0, 0).AddMilliseconds(250));
    EXPECT_EQ(time.UtcNow(), Utc(2020, 1, 1, 20, 0, 0).AddMilliseconds(250));
    EXPECT_EQ(time.UtcNow().Kind(), DateTimeKind::Utc);
    // 20:00 UTC plus nine hours is 05:00 on the next day, and the milliseconds are kept.
    EXPECT_EQ(time.Now(), DateTime(2020, 1, 2, 5, 0, 0).AddMilliseconds(250));
    EXPECT_EQ(time.Now().Kind(), DateTimeKind::Local);
    EXPECT_EQ(time.NormNow(), time.Now());
    // From 7 October 2019 to 2 January 2020 are 87 days, which makes 12 full weeks.
    EXPECT_EQ(time.CurrentWeekSession(), 12);
    EXPECT_EQ(&SS::System::Time(), &SS::System::Time());
}

TEST_F(TimeTest, ToLocalTimeUsesTheDeviceOffsetNotTheArgument) {
    struct Case {
        int32_t offsetMinutes;
        DateTime expected;
    };
    // The last two rows cover offsets with a half hour, one of them west of UTC, where the local
    // time is earlier than the UTC time.
    const Case cases[] = {
        {0, DateTime(2020, 1, 1, 20, 0, 0)},
        {9 * 60, DateTime(2020, 1, 2, 5, 0, 0)},
        {5 * 60 + 30, DateTime(2020, 1, 2, 1, 30, 0)},
        {-(3 * 60 + 30), DateTime(2020, 1, 1, 16, 30, 0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.offsetMinutes);
        AtOffset(c.offsetMinutes);
        // Whatever the first argument says, the result must be the same.
        for (int32_t ignored : {0, 3, -12}) {
            DateTime local = time.ToLocalTime(ignored, Utc(2020, 1, 1, 20));
            EXPECT_EQ(local, c.expected);
            EXPECT_EQ(local.Kind(), DateTimeKind::Local);
        }
    }
}

TEST_F(TimeTest, OffsetInWholeHoursRoundsHalvesToEven) {
    struct Case {
        int32_t offsetMinutes;
        int32_t hours;
    };
    // 270 minutes are 4.5 hours and give 4, while 330 are 5.5 and give 6. Negative offsets mirror
    // this: -150 gives -2 and -210 gives -4. Only exact halves follow the even rule, so 29 gives 0
    // and 31 gives 1.
    const Case cases[] = {
        {0, 0},     {9 * 60, 9},    {330, 6},   {270, 4},   {-210, -4}, {-150, -2},
        {345, 6},   {-345, -6},     {29, 0},    {31, 1},    {-31, -1},  {-30, 0},
        {90, 2},    {14 * 60, 14},  {-12 * 60, -12},
    };
    for (const Case& c : cases) {
        AtOffset(c.offsetMinutes);
        EXPECT_EQ(time.UtcLocalTimeDifHour(), c.hours) << c.offsetMinutes << " minutes";
    }
}

TEST_F(TimeTest, WeekSessions) {
    struct Case {
        int32_t offsetMinutes;
        DateTime utc;
        int32_t session;
    };
    // A session turns at local midnight, a week after 7 October. At UTC+9 that is 15:00 UTC on the
    // 13th, at UTC-5 05:00 on the 14th. The first session also starts by local date, so at UTC+9
    // it begins at 15:00 UTC on 6 October.
    const Case cases[] = {
        {0, Utc(2019, 10, 7), 0},
        {0, Utc(2019, 10, 13, 23), 0},
        {0, Utc(2019, 10, 13, 23, 59, 59), 0},
        {0, Utc(2019, 10, 14), 1},
        {0, Utc(2019, 10, 21), 2},
        {9 * 60, Utc(2019, 10, 13, 14, 59, 59), 0},
        {9 * 60, Utc(2019, 10, 13, 15), 1},
        {-5 * 60, Utc(2019, 10, 14, 4, 59, 59), 0},
        {-5 * 60, Utc(2019, 10, 14, 5), 1},
        // Before the start: nothing negative, even far back or just short of a week.
        {0, Utc(2019, 10, 6, 23, 59, 59), 0},
        {0, Utc(2019, 9, 29), 0},
        {0, Utc(2019, 1, 1), 0},
        {0, DateTime(0, DateTimeKind::Utc), 0},
        {9 * 60, Utc(2019, 10, 6, 15), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(FormatComposite("{0} at {1} minutes", {c.utc.ToString(), c.offsetMinutes}));
        AtOffset(c.offsetMinutes);
        EXPECT_EQ(time.GetWeekSession(c.utc), c.session);
    }
}

TEST_F(TimeTest, SessionStartTimes) {
    EXPECT_EQ(time.GetSessionStartTime(0), time.PVPStartTime);
    EXPECT_EQ(time.GetSessionStartTime(2), Utc(2019, 10, 21));
    // Negative sessions are allowed here and count back in weeks, whereas GetWeekSession never
    // goes below 0.
    EXPECT_EQ(time.GetSessionStartTime(-1), Utc(2019, 9, 30));
    EXPECT_EQ(time.GetSessionStartTime(2).Kind(), DateTimeKind::Utc);
    for (int32_t session : {0, 1, 52, 1000}) {
        // The two functions undo each other for sessions from 0 upwards.
        EXPECT_EQ(time.GetWeekSession(time.GetSessionStartTime(session)), session);
    }
    // That many weeks lie beyond the last date a DateTime can hold, and this raises an error
    // instead of wrapping round.
    EXPECT_THROW(time.GetSessionStartTime(INT32_MAX), ArgumentOutOfRangeException);
}

TEST_F(TimeTest, DayWeekAndMonthPassed) {
    struct Case {
        int32_t offsetMinutes;
        DateTime previous, current;
        bool day, week, month;
    };
    // The three flags stand for day, week and month. 5 May 2019 and 4 May 2020 are both day 125 of
    // their year, so comparing day numbers without the year would miss the change. Weeks run from
    // Monday to Sunday: 13 to 14 October 2019 crosses one, 7 to 13 October does not.
    const Case cases[] = {
        // Local 23:00 and 01:00 of the next day at UTC+9; the same day at UTC+0.
        {9 * 60, Utc(2020, 1, 1, 14), Utc(2020, 1, 1, 16), true, false, false},
        {0, Utc(2020, 1, 1, 14), Utc(2020, 1, 1, 16), false, false, false},
        // The same day of the year in another year (2020 is a leap year).
        {0, Utc(2019, 5, 5), Utc(2020, 5, 4), true, true, true},
        {0, Utc(2021, 1, 31), Utc(2021, 2, 1), true, true, true},
        {0, Utc(2021, 1, 1), Utc(2021, 1, 31), true, true, false},
        {0, Utc(2021, 1, 1), Utc(2022, 1, 2), true, true, true},
        // The month turns locally at UTC+9 only.
        {9 * 60, Utc(2021, 1, 31, 14), Utc(2021, 1, 31, 16), true, true, true},
        {0, Utc(2021, 1, 31, 14), Utc(2021, 1, 31, 16), false, false, false},
        // Going back in time: only the month numbers count.
        {0, Utc(2021, 3, 1), Utc(2021, 1, 15), true, true, true},
        {0, Utc(2021, 3, 20), Utc(2021, 3, 1), true, true, false},
        {0, Utc(2019, 10, 13, 23), Utc(2019, 10, 14), true, true, false},
        {0, Utc(2019, 10, 7), Utc(2019, 10, 13, 23, 59, 59), true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(FormatComposite("{0} -> {1} at {2} minutes",
                                     {c.previous.ToString(), c.current.ToString(), c.offsetMinutes}));
        AtOffset(c.offsetMinutes);
        EXPECT_EQ(time.IsDayPassed(c.previous, c.current), c.day);
        // The extra first argument must not change the answer.
        EXPECT_EQ(time.IsDayPassed(-7, c.previous, c.current), c.day);
        EXPECT_EQ(time.IsWeekPassed(c.previous, c.current), c.week);
        EXPECT_EQ(time.IsMonthPassed(c.previous, c.current), c.month);
    }
}

TEST_F(TimeTest, DeltaTimeAndTimeScaleGoThroughTheFrameClock) {
    ::Platform::Frame().BeginFrame(0.05f);
    EXPECT_FLOAT_EQ(time.DeltaTime(K::TimeType::Default), 0.05f);

    time.SetTimeScale(2);
    EXPECT_EQ(time.CurrentTimeScale(), 2.0f);
    EXPECT_EQ(::Platform::Frame().TimeScale(), 2.0f);
    // The new scale applies to the current frame at once: 0.05 becomes 0.1 without another
    // BeginFrame.
    EXPECT_FLOAT_EQ(time.DeltaTime(K::TimeType::Default), 0.1f);
    EXPECT_FLOAT_EQ(time.DeltaTime(K::TimeType::DependanceAnimation), 0.1f);

    // The scale is the service's, shared by every instance.
    EXPECT_EQ(SS::System::Time().CurrentTimeScale(), 2.0f);
    // Zero is accepted as a scale and makes the delta time exactly 0.
    time.SetTimeScale(0);
    EXPECT_EQ(time.DeltaTime(K::TimeType::Default), 0.0f);
}

TEST(SystemEnums, ShowByNameInFormattedText) {
    EXPECT_EQ(FormatComposite("{0} {1} {2} {3} {4}",
                              {K::KiroSystem::Platform::iOS, K::KiroSystem::Assembly::None,
                               K::KiroSystem::Publisher::QuorrelStudio, K::TimeType::DependanceAnimation,
                               K::TimeState::Pause}),
              "iOS None QuorrelStudio DependanceAnimation Pause");
    // These checks pin the numbers behind the names, so reordering the enumerators or adding one
    // in between shows up here.
    EXPECT_EQ(static_cast<int32_t>(K::KiroSystem::Platform::None), -1);
    EXPECT_EQ(static_cast<int32_t>(K::KiroSystem::Platform::Unknown), 2);
    EXPECT_EQ(static_cast<int32_t>(K::KiroSystem::Publisher::Ostrel), 2);
    // A value without a name shows its number, and two of them in one text stay apart.
    EXPECT_EQ(FormatComposite("{0},{1}", {static_cast<K::KiroSystem::Platform>(7),
                                          static_cast<K::KiroSystem::Platform>(-8)}),
              "7,-8");
}
