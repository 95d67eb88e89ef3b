#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/interface/DateTime.h"
#include "base/interface/ProcessState.h"
#include "base/interface/SystemEnums.h"

namespace Kiro::KiroSystem {

namespace T {

struct TimeInnerData {};

struct TimeData {
    K::TimeState State = K::TimeState::Default;
    // Names of time zones, for tools that show several clocks.
    std::vector<std::string> TimeZoneInfos;
};

}  // namespace T

// The older, static time service: the device clock with a fixed hour shift,
// the calendar tests, numbered weeks, a pause state that stops the platform's
// frame clock, the daily reset times and a 32-bit user timestamp. Local times
// use the device's offset from UTC at the moment of the call. The newer
// service, SS::System::Time(), reads the clock and follows the calendar rules
// through this one.
class TimeOld {
public:
    TimeOld() = delete;

    struct C {
        static constexpr int32_t KoreaUtcTime = 9;
        static constexpr int32_t UtcAddTime = 15;
        static constexpr int32_t NormUtcTime = 4;
        static constexpr int32_t OneWeekSecond = 604800;
        static inline const DateTime BeginTime{2019, 1, 1, 1, 1, 1, DateTimeKind::Utc};
        static inline const DateTime EndTime{2070, 1, 1, 1, 1, 1, DateTimeKind::Utc};
        // The start of week number 0.
        static inline const DateTime PVPStartTime{2019, 10, 7, 0, 0, 0, DateTimeKind::Utc};
    };

    static constexpr int32_t AddHour = 0;

    static T::TimeInnerData& InnerD();
    static T::TimeData& D();

    // The device's local clock plus AddHour hours, marked local.
    static DateTime Now();
    // The device's UTC clock plus AddHour hours, marked UTC.
    static DateTime UtcNow();
    // Now minus UtcNow in whole hours, halves to the even hour (5:30 gives 6, 4:30 gives 4).
    static int32_t UtcLocalTimeDifHour();
    // utcTime plus the device's current offset, marked local; utcOffset is not consulted.
    static DateTime ToLocalTime(int32_t utcOffset, DateTime utcTime);
    static DateTime NormNow() { return ToLocalTime(0, UtcNow()); }

    // Whole weeks of local time since PVPStartTime; 0 before it.
    static int32_t GetWeekSession(DateTime utcTime);
    static int32_t CurrentWeekSession() { return GetWeekSession(UtcNow()); }
    static DateTime GetSessionStartTime(int32_t week);

    // The local day of the year, or the year, differs.
    static bool IsDayPassed(DateTime previous, DateTime current);
    // The same; the offset is not consulted.
    static bool IsDayPassed(int32_t utcOffset, DateTime previous, DateTime current);
    static bool IsWeekPassed(DateTime previous, DateTime current);
    // More than 40 days apart, or another local month number.
    static bool IsMonthPassed(DateTime previous, DateTime current);

    static K::TimeState GetState() { return D().State; }
    // Pause stops the platform's frame clock (time scale 0); any other state
    // gives it CurrentTimeScale again.
    static void SetState(K::TimeState state);
    // The scale the frame clock runs at outside a pause: the platform's at the
    // first use of this class until SetTimeScale.
    static float CurrentTimeScale();
    // Stores the scale and hands it to the frame clock at once, during a pause
    // too (which then no longer stops the clock while the state stays Pause).
    static void SetTimeScale(float scale);
    // The frame's delta, already scaled; 0 for Default while paused.
    static float DeltaTime(K::TimeType type);

    // The next UTC midnight after UtcNow.
    static DateTime AdsResetTime();
    // 15:00 UTC (midnight in Korea) of today until 16:00 UTC, of tomorrow after.
    static DateTime ResetTime();

    // A date in 32 bits: tenths of a second since BeginTime, up to
    // 2032-08-11 01:39:50.5 UTC, where it stays at its largest value.
    struct UserTime {
        uint32_t RawValue = 0;

        UserTime() = default;
        // Clamped to BeginTime .. EndTime first.
        explicit UserTime(DateTime time);
        DateTime ToUTC() const;
    };

private:
    friend void ResetProcessState();
    struct State;
    // Empty until the class is first used after start or a reset.
    static std::optional<State>& Slot();
    static State& Current();
    static void Reset();
};

}  // namespace Kiro::KiroSystem
