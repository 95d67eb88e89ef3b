/*
 * Exercises the static TimeOld functions on a virtual device clock, which the tests set with At
 * and move between time zones with AtOffset. Calendar questions are answered in device local time,
 * while the reset times stay on UTC. State and time scale are shared by the process and drive the
 * platform's frame clock, so the order of calls matters in the pause test. UserTime is checked by
 * itself, without the fixture.
 */
#include <gtest/gtest.h>

#include "base/interface/ProcessState.h"
#include "base/interface/System.h"
#include "base/interface/Time.h"
#include "base/interface/TimeOld.h"
#include "base/tests/support/DeviceClockFixture.h"
#include "platform/interface/FrameClock.h"
#include "platform/interface/ProcessState.h"

using namespace Kiro;
using namespace Kiro::KiroSystem;

namespace {

using BaseFixture::Utc;
using TimeOldTest = BaseFixture::DeviceClockTest;

// UTC itself, a whole-hour offset and a half-hour one.
constexpr int32_t kOffsets[] = {0, 9 * 60, 5 * 60 + 30};

}  // namespace

TEST_F(TimeOldTest, ConstantsAndClockOnEachOffset) {
    EXPECT_EQ(TimeOld::C::KoreaUtcTime, 9);
    EXPECT_EQ(TimeOld::C::UtcAddTime, 15);
    EXPECT_EQ(TimeOld::C::NormUtcTime, 4);
    EXPECT_EQ(TimeOld::C::OneWeekSecond, 604800);
    EXPECT_EQ(TimeOld::C::PVPStartTime, Utc(2019, 10, 7));
    EXPECT_EQ(TimeOld::AddHour, 0);

    struct Case {
        int32_t offset;
        DateTime local;
        int32_t hours;
    };
    // The whole-hour difference rounds halves to the even number: 5:30 gives 6, but 4:30 gives 4.
    const Case cases[] = {
        {0, DateTime(2020, 1, 1, 20, 0, 0), 0},
        {9 * 60, DateTime(2020, 1, 2, 5, 0, 0), 9},
        {5 * 60 + 30, DateTime(2020, 1, 2, 1, 30, 0), 6},
        {4 * 60 + 30, DateTime(2020, 1, 2, 0, 30, 0), 4},
    };
    const Time& time = SS::System::Time();
    for (const Case& c : cases) {
        AtOffset(c.offset);
        At(Utc(2020, 1, 1, 20));
        EXPECT_EQ(TimeOld::UtcNow(), Utc(2020, 1, 1, 20));
        EXPECT_EQ(TimeOld::UtcNow().Kind(), DateTimeKind::Utc);
        EXPECT_EQ(TimeOld::Now(), c.local);
        EXPECT_EQ(TimeOld::Now().Kind(), DateTimeKind::Local);
        // The -12 has no effect; the device offset alone decides.
        EXPECT_EQ(TimeOld::ToLocalTime(-12, Utc(2020, 1, 1, 20)), c.local);
        EXPECT_EQ(TimeOld::NormNow(), c.local);
        EXPECT_EQ(TimeOld::UtcLocalTimeDifHour(), c.hours);
        // The newer service reads the same clock.
        EXPECT_EQ(time.Now(), TimeOld::Now());
        EXPECT_EQ(time.UtcNow(), TimeOld::UtcNow());
    }
}

// The calendar rules are the newer service's too (its tests hold them); here
// the half-hour offset, where a local day turns at half past a UTC hour.
TEST_F(TimeOldTest, CalendarTestsAtAHalfHourOffset) {
    AtOffset(5 * 60 + 30);
    // Local midnight is 18:30 UTC at this offset, so the two times are 23:30 and 00:00 of the next
    // day.
    EXPECT_TRUE(TimeOld::IsDayPassed(Utc(2020, 1, 1, 18), Utc(2020, 1, 1, 18, 30)));
    // 18:29 and 10:00 UTC are 23:59 and 15:30 of one local day.
    EXPECT_FALSE(TimeOld::IsDayPassed(3, Utc(2020, 1, 1, 18, 29), Utc(2020, 1, 1, 10)));
    // Session 0 starts on 7 October 2019. Session 1 starts at local midnight of the 14th, which is
    // 18:30 UTC on the 13th.
    EXPECT_EQ(TimeOld::GetWeekSession(Utc(2019, 10, 13, 18, 29)), 0);
    EXPECT_EQ(TimeOld::GetWeekSession(Utc(2019, 10, 13, 18, 30)), 1);
    EXPECT_TRUE(TimeOld::IsWeekPassed(Utc(2019, 10, 13, 18, 29), Utc(2019, 10, 13, 18, 30)));
    EXPECT_TRUE(TimeOld::IsMonthPassed(Utc(2021, 1, 31, 18, 29), Utc(2021, 1, 31, 18, 30)));
    // The start of a session is not shifted by the offset: two weeks after 7 October is the 21st,
    // at midnight UTC.
    EXPECT_EQ(TimeOld::GetSessionStartTime(2), Utc(2019, 10, 21));
    At(Utc(2019, 10, 13, 18, 30));
    EXPECT_EQ(TimeOld::CurrentWeekSession(), 1);
}

TEST_F(TimeOldTest, ResetTimesFollowTheUtcClock) {
    struct Case {
        DateTime now, reset, ads;
    };
    // The reset time moves to the next day only from 16:00. During the hour from 15:00 it stays at
    // today's 15:00, even though that has passed. The ads time is simply the next UTC midnight,
    // and both roll over the end of a year.
    const Case cases[] = {
        {Utc(2020, 3, 4, 10), Utc(2020, 3, 4, 15), Utc(2020, 3, 5)},
        {Utc(2020, 3, 4, 15, 30), Utc(2020, 3, 4, 15), Utc(2020, 3, 5)},
        {Utc(2020, 3, 4, 16), Utc(2020, 3, 5, 15), Utc(2020, 3, 5)},
        {Utc(2020, 3, 4, 23, 59), Utc(2020, 3, 5, 15), Utc(2020, 3, 5)},
        {Utc(2020, 12, 31, 16), Utc(2021, 1, 1, 15), Utc(2021, 1, 1)},
    };
    // The expected times are the same for each offset, since the device's time zone plays no part.
    for (int32_t offset : kOffsets) {
        AtOffset(offset);
        for (const Case& c : cases) {
            At(c.now);
            EXPECT_EQ(TimeOld::ResetTime(), c.reset) << c.now;
            EXPECT_EQ(TimeOld::AdsResetTime(), c.ads) << c.now;
        }
    }
}

TEST_F(TimeOldTest, PauseStopsThePlatformClockUntilTheStateOrAScaleIsSet) {
    ::Platform::Frame().SetTimeScale(0.5f);
    ::Platform::Frame().BeginFrame(0.1f);
    EXPECT_EQ(TimeOld::CurrentTimeScale(), 0.5f);  // the platform's at the first use
    EXPECT_EQ(TimeOld::GetState(), K::TimeState::Default);
    // A frame of 0.1 seconds at scale 0.5 gives 0.05.
    EXPECT_FLOAT_EQ(TimeOld::DeltaTime(K::TimeType::Default), 0.05f);

    // Pausing sets the platform's scale to 0 but remembers 0.5, which the return to Default puts
    // back.
    TimeOld::SetState(K::TimeState::Pause);
    EXPECT_EQ(::Platform::Frame().TimeScale(), 0.0f);
    EXPECT_EQ(TimeOld::DeltaTime(K::TimeType::Default), 0.0f);
    EXPECT_EQ(TimeOld::DeltaTime(K::TimeType::DependanceAnimation), ::Platform::Frame().DeltaTime());

    TimeOld::SetState(K::TimeState::Default);
    EXPECT_EQ(::Platform::Frame().TimeScale(), 0.5f);

    TimeOld::SetState(K::TimeState::Pause);
    // Setting a scale during a pause starts the platform clock again, yet the state still reads
    // Pause. A caller cannot tell from the state alone whether time stands still.
    TimeOld::SetTimeScale(2.0f);
    EXPECT_EQ(::Platform::Frame().TimeScale(), 2.0f);
    EXPECT_EQ(TimeOld::GetState(), K::TimeState::Pause);
    EXPECT_EQ(TimeOld::CurrentTimeScale(), 2.0f);

    ResetProcessState();
    ::Platform::Frame().SetTimeScale(1.0f);
    EXPECT_EQ(TimeOld::GetState(), K::TimeState::Default);
    // The reset forgets the 2.0 set earlier, and the platform's current 1.0 is picked up afresh.
    EXPECT_EQ(TimeOld::CurrentTimeScale(), 1.0f);
}

TEST(UserTime, TenthsOfASecondFromTheBeginTimeHeldInside32Bits) {
    struct Case {
        DateTime time;
        uint32_t raw;
        DateTime back;
    };
    // The raw value counts tenths of a second from 2019-01-01 01:01:01, so one second later is 10.
    // Earlier times are held at 0, later ones at 4294967295, which is 429496729.5 seconds and ends
    // in August 2032. Fractions are cut, not rounded: 199 milliseconds count as 1 and come back as
    // 100.
    const Case cases[] = {
        {Utc(2019, 1, 1, 1, 1, 2), 10, Utc(2019, 1, 1, 1, 1, 2)},
        {Utc(2018, 6, 1), 0, Utc(2019, 1, 1, 1, 1, 1)},
        {Utc(2040, 1, 1), 4294967295u, Utc(2032, 8, 11, 1, 39, 50).AddMilliseconds(500)},
        {Utc(2032, 8, 11, 1, 39, 50).AddMilliseconds(500), 4294967295u,
         Utc(2032, 8, 11, 1, 39, 50).AddMilliseconds(500)},
        {Utc(2019, 1, 1, 1, 1, 1).AddMilliseconds(199), 1, Utc(2019, 1, 1, 1, 1, 1).AddMilliseconds(100)},
    };
    for (const Case& c : cases) {
        const TimeOld::UserTime user(c.time);
        EXPECT_EQ(user.RawValue, c.raw) << c.time;
        EXPECT_EQ(user.ToUTC(), c.back) << c.time;
    }
    EXPECT_EQ(TimeOld::UserTime().RawValue, 0u);
}
