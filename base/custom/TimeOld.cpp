/*
 * Derives shifted clock readings and calendar rules from the device clock, and keeps the time
 * state and scale. The day, week and month tests turn both times into device local time before
 * they compare. The changeable state sits in one slot, filled on first use and emptied by Reset,
 * which also ends references taken from D or InnerD. SetState and SetTimeScale pass the scale on
 * to the platform's frame clock.
 */
#include "base/interface/TimeOld.h"

#include <optional>

#include "platform/interface/DeviceClock.h"
#include "platform/interface/FrameClock.h"

namespace Kiro::KiroSystem {

struct TimeOld::State {
    T::TimeInnerData InnerD;
    T::TimeData D;
    float s_TimeScale = ::Platform::Frame().TimeScale();
};

namespace {

int32_t DeviceOffsetMinutes() {
    return ::Platform::DeviceClock().UtcOffsetMinutes();
}

DateTime DeviceUtc() {
    return DateTime(::Platform::DeviceClock().UtcNowTicks(), DateTimeKind::Utc);
}

}  // namespace

std::optional<TimeOld::State>& TimeOld::Slot() {
    static std::optional<State> s_state;
    return s_state;
}

TimeOld::State& TimeOld::Current() {
    if (!Slot()) Slot().emplace();
    return *Slot();
}

T::TimeInnerData& TimeOld::InnerD() {
    return Current().InnerD;
}

T::TimeData& TimeOld::D() {
    return Current().D;
}

void TimeOld::Reset() {
    // The next use makes the state afresh and reads the platform's scale again.
    Slot().reset();
}

DateTime TimeOld::UtcNow() {
    return DeviceUtc().AddHours(AddHour);
}

DateTime TimeOld::Now() {
    return DateTime::SpecifyKind(DeviceUtc().AddMinutes(DeviceOffsetMinutes()), DateTimeKind::Local)
        .AddHours(AddHour);
}

// Rounds to the nearest hour, with halves going to the even one: 330 minutes give 6, 270 give 4.
int32_t TimeOld::UtcLocalTimeDifHour() {
    // In whole minutes, so the half hours are exact.
    const int32_t minutes = DeviceOffsetMinutes();
    int32_t hours = minutes / 60;
    int32_t rest = minutes % 60;
    // Division truncates toward zero, so -210 gives -3 and -30. This makes it -4 and 30, and the
    // rounding below can count on a rest of 0 to 59.
    if (rest < 0) {
        hours -= 1;
        rest += 60;
    }
    if (rest > 30 || (rest == 30 && hours % 2 != 0)) ++hours;
    return hours;
}

DateTime TimeOld::ToLocalTime(int32_t /*utcOffset*/, DateTime utcTime) {
    return DateTime::SpecifyKind(utcTime.AddMinutes(DeviceOffsetMinutes()), DateTimeKind::Local);
}

int32_t TimeOld::GetWeekSession(DateTime utcTime) {
    const double days = (ToLocalTime(0, utcTime) - C::PVPStartTime).TotalDays();
    const auto session = static_cast<int32_t>(days / 7);
    // 13.9 days are session 1; times before PVPStartTime fall into session 0.
    return session < 0 ? 0 : session;
}

DateTime TimeOld::GetSessionStartTime(int32_t week) {
    return C::PVPStartTime.AddDays(7.0 * week);
}

bool TimeOld::IsDayPassed(DateTime previous, DateTime current) {
    const DateTime a = ToLocalTime(0, previous);
    const DateTime b = ToLocalTime(0, current);
    // Dates are compared, not elapsed time: 23:59 to 00:01 counts. The year test catches the same
    // day number a year apart.
    return a.DayOfYear() != b.DayOfYear() || a.Year() != b.Year();
}

bool TimeOld::IsDayPassed(int32_t /*utcOffset*/, DateTime previous, DateTime current) {
    return IsDayPassed(previous, current);
}

bool TimeOld::IsWeekPassed(DateTime previous, DateTime current) {
    return GetWeekSession(previous) != GetWeekSession(current);
}

bool TimeOld::IsMonthPassed(DateTime previous, DateTime current) {
    const DateTime a = ToLocalTime(0, previous);
    const DateTime b = ToLocalTime(0, current);
    // Two days of one month are less than 31 days apart, so this catches the same month of a later
    // year.
    if ((b - a).TotalDays() > 40) return true;
    return a.Month() != b.Month();
}

void TimeOld::SetState(K::TimeState state) {
    State& s = Current();
    // A pause leaves the stored scale alone, so that the next other state brings it back.
    s.D.State = state;
    ::Platform::Frame().SetTimeScale(state == K::TimeState::Pause ? 0.0f : s.s_TimeScale);
}

float TimeOld::CurrentTimeScale() {
    return Current().s_TimeScale;
}

void TimeOld::SetTimeScale(float scale) {
    Current().s_TimeScale = scale;
    ::Platform::Frame().SetTimeScale(scale);
}

float TimeOld::DeltaTime(K::TimeType type) {
    if (type == K::TimeType::DependanceAnimation || GetState() == K::TimeState::Default)
        return ::Platform::Frame().DeltaTime();
    return 0;
}

DateTime TimeOld::AdsResetTime() {
    return UtcNow().Date().AddDays(1);
}

DateTime TimeOld::ResetTime() {
    const DateTime now = UtcNow();
    const DateTime today = now.Date().AddHours(C::UtcAddTime);
    return now.Hour() < 16 ? today : today.AddDays(1);
}

TimeOld::UserTime::UserTime(DateTime time) {
    constexpr int64_t ticksPerTenth = 100 * TimeSpan::TicksPerMillisecond;
    const DateTime clamped = time < C::BeginTime ? C::BeginTime : time > C::EndTime ? C::EndTime : time;
    // Counts tenths of a second and drops the rest: 1.25 s after BeginTime is kept as 12, and
    // ToUTC gives 1.2 s. The clamp above keeps the count from going negative before the unsigned
    // cast.
    const int64_t tenths = (clamped - C::BeginTime).Ticks() / ticksPerTenth;
    RawValue = tenths > int64_t{UINT32_MAX} ? UINT32_MAX : static_cast<uint32_t>(tenths);
}

DateTime TimeOld::UserTime::ToUTC() const {
    // Widened first, so that the product is taken in 64 bits.
    return C::BeginTime.AddTicks(static_cast<int64_t>(RawValue) * 100 * TimeSpan::TicksPerMillisecond);
}

}  // namespace Kiro::KiroSystem
