#include "base/interface/Time.h"

#include "base/interface/System.h"
#include "platform/interface/DeviceClock.h"
#include "platform/interface/FrameClock.h"

namespace Kiro::KiroSystem {
namespace {

int32_t DeviceOffsetMinutes() {
    return ::Platform::DeviceClock().UtcOffsetMinutes();
}

}  // namespace

DateTime Time::UtcNow() const {
    return DateTime(::Platform::DeviceClock().UtcNowTicks(), DateTimeKind::Utc).AddHours(AddHour);
}

DateTime Time::Now() const {
    const DateTime utc(::Platform::DeviceClock().UtcNowTicks(), DateTimeKind::Utc);
    return DateTime::SpecifyKind(utc.AddMinutes(DeviceOffsetMinutes()), DateTimeKind::Local)
        .AddHours(AddHour);
}

int32_t Time::UtcLocalTimeDifHour() const {
    // In whole minutes, so the half hours are exact: 5:30 gives 6, 4:30 gives 4.
    const int32_t minutes = DeviceOffsetMinutes();
    int32_t hours = minutes / 60;
    int32_t rest = minutes % 60;
    if (rest < 0) {
        hours -= 1;
        rest += 60;
    }
    if (rest > 30 || (rest == 30 && hours % 2 != 0)) ++hours;
    return hours;
}

DateTime Time::ToLocalTime(int32_t /*utcOffset*/, DateTime utcTime) const {
    return DateTime::SpecifyKind(utcTime.AddMinutes(DeviceOffsetMinutes()), DateTimeKind::Local);
}

int32_t Time::GetWeekSession(DateTime utcTime) const {
    const double days = (ToLocalTime(0, utcTime) - PVPStartTime).TotalDays();
    const auto session = static_cast<int32_t>(days / 7);
    return session < 0 ? 0 : session;
}

DateTime Time::GetSessionStartTime(int32_t session) const {
    return PVPStartTime.AddDays(7.0 * session);
}

bool Time::IsDayPassed(DateTime previous, DateTime current) const {
    const DateTime a = ToLocalTime(0, previous);
    const DateTime b = ToLocalTime(0, current);
    return a.DayOfYear() != b.DayOfYear() || a.Year() != b.Year();
}

bool Time::IsDayPassed(int32_t /*utcOffset*/, DateTime previous, DateTime current) const {
    return IsDayPassed(previous, current);
}

bool Time::IsWeekPassed(DateTime previous, DateTime current) const {
    return GetWeekSession(previous) != GetWeekSession(current);
}

bool Time::IsMonthPassed(DateTime previous, DateTime current) const {
    const DateTime a = ToLocalTime(0, previous);
    const DateTime b = ToLocalTime(0, current);
    if ((b - a).TotalDays() > 40) return true;
    return a.Month() != b.Month();
}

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
