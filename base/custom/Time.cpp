/*
 * Puts an instance interface over TimeOld for clock readings and calendar rules, adding its own
 * hour shift, and goes straight to the platform's frame clock for frame time and scale.
 * System::Time hands out one shared instance, made on the first call.
 */
#include "base/interface/Time.h"

#include "base/interface/System.h"
#include "base/interface/TimeOld.h"
#include "platform/interface/FrameClock.h"

namespace Kiro::KiroSystem {

// The clock and the calendar rules are the older service's; both read the one
// device clock of the platform.

DateTime Time::UtcNow() const {
    // TimeOld has already added its own AddHour, so only the difference is added: with 2 there and
    // 5 here, device time 10:00 arrives as 12:00 and leaves as 15:00.
    return TimeOld::UtcNow().AddHours(AddHour - TimeOld::AddHour);
}

DateTime Time::Now() const {
    return TimeOld::Now().AddHours(AddHour - TimeOld::AddHour);
}

int32_t Time::UtcLocalTimeDifHour() const {
    return TimeOld::UtcLocalTimeDifHour();
}

DateTime Time::ToLocalTime(int32_t utcOffset, DateTime utcTime) const {
    return TimeOld::ToLocalTime(utcOffset, utcTime);
}

int32_t Time::GetWeekSession(DateTime utcTime) const {
    return TimeOld::GetWeekSession(utcTime);
}

DateTime Time::GetSessionStartTime(int32_t session) const {
    return TimeOld::GetSessionStartTime(session);
}

bool Time::IsDayPassed(DateTime previous, DateTime current) const {
    return TimeOld::IsDayPassed(previous, current);
}

bool Time::IsDayPassed(int32_t utcOffset, DateTime previous, DateTime current) const {
    return TimeOld::IsDayPassed(utcOffset, previous, current);
}

bool Time::IsWeekPassed(DateTime previous, DateTime current) const {
    return TimeOld::IsWeekPassed(previous, current);
}

bool Time::IsMonthPassed(DateTime previous, DateTime current) const {
    return TimeOld::IsMonthPassed(previous, current);
}

// The type has no effect here, whereas TimeOld::DeltaTime weighs it against the time state.
float Time::DeltaTime(K::TimeType /*type*/) const {
    return ::Platform::Frame().DeltaTime();
}

void Time::SetTimeScale(float scale) {
    s_TimeScale = scale;
    ::Platform::Frame().SetTimeScale(scale);
}

}  // namespace Kiro::KiroSystem

namespace Kiro::SS {

KiroSystem::Time& System::Time() {
    static KiroSystem::Time s_time;
    return s_time;
}

}  // namespace Kiro::SS
