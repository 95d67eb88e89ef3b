#pragma once

#include <cstdint>

#include "base/interface/DateTime.h"
#include "base/interface/SystemEnums.h"

namespace Kiro::KiroSystem {

// The device clock with a fixed hour shift, the frame's delta time and the time
// scale, calendar tests and numbered week sessions. Local times everywhere use
// the device's offset from UTC at the moment of the call, not at the date in
// question.
class Time {
public:
    const int32_t KoreaUtcTime = 9;
    const int32_t UtcAddTime = 24 - KoreaUtcTime;
    const int32_t NormUtcTime = 4;
    const int32_t OneWeekSecond = 604800;
    const int32_t AddHour = 0;
    // The dates stored records may hold.
    const DateTime BeginTime{2019, 1, 1, 1, 1, 1, DateTimeKind::Utc};
    const DateTime EndTime{2070, 1, 1, 1, 1, 1, DateTimeKind::Utc};
    // The start of week session 0.
    const DateTime PVPStartTime{2019, 10, 7, 0, 0, 0, DateTimeKind::Utc};

    // The device's UTC clock plus AddHour hours, marked UTC.
    DateTime UtcNow() const;
    // The device's local clock plus AddHour hours, marked local.
    DateTime Now() const;
    // The device's offset from UTC in whole hours, halves to the even hour.
    int32_t UtcLocalTimeDifHour() const;
    // utcTime shifted by the device's current offset, marked local. The
    // utcOffset argument is not consulted.
    DateTime ToLocalTime(int32_t utcOffset, DateTime utcTime) const;
    DateTime ToLocalTime(DateTime utcTime) const { return ToLocalTime(0, utcTime); }
    DateTime NormNow() const { return ToLocalTime(0, UtcNow()); }

    // Whole weeks of local time since PVPStartTime; 0 before it.
    int32_t GetWeekSession(DateTime utcTime) const;
    int32_t CurrentWeekSession() const { return GetWeekSession(UtcNow()); }
    DateTime GetSessionStartTime(int32_t session) const;

    // The local calendar day (day of year or year) differs.
    bool IsDayPassed(DateTime previous, DateTime current) const;
    // The same; the offset is not consulted.
    bool IsDayPassed(int32_t utcOffset, DateTime previous, DateTime current) const;
    bool IsWeekPassed(DateTime previous, DateTime current) const;
    // More than 40 days later, or another local month number.
    bool IsMonthPassed(DateTime previous, DateTime current) const;

    // The frame's delta in seconds, already scaled; type makes no difference.
    float DeltaTime(K::TimeType type) const;
    float CurrentTimeScale() const { return s_TimeScale; }
    // Stores scale and hands it to the frame clock.
    void SetTimeScale(float scale);

private:
    friend void ResetProcessState();
    static inline float s_TimeScale = 1;
};

}  // namespace Kiro::KiroSystem
