#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>

namespace Kiro::KiroSystem {

// A signed duration in 100-ns ticks.
class TimeSpan {
public:
    static constexpr int64_t TicksPerMillisecond = 10'000;
    static constexpr int64_t TicksPerSecond = 1'000 * TicksPerMillisecond;
    static constexpr int64_t TicksPerMinute = 60 * TicksPerSecond;
    static constexpr int64_t TicksPerHour = 60 * TicksPerMinute;
    static constexpr int64_t TicksPerDay = 24 * TicksPerHour;

    constexpr TimeSpan() = default;
    constexpr explicit TimeSpan(int64_t ticks) : _ticks(ticks) {}

    // Whole-unit spans; the counts must fit the tick range.
    static constexpr TimeSpan FromDays(int64_t days) { return TimeSpan(days * TicksPerDay); }
    static constexpr TimeSpan FromHours(int64_t hours) { return TimeSpan(hours * TicksPerHour); }
    static constexpr TimeSpan FromMinutes(int64_t minutes) { return TimeSpan(minutes * TicksPerMinute); }
    static constexpr TimeSpan FromSeconds(int64_t seconds) { return TimeSpan(seconds * TicksPerSecond); }
    static constexpr TimeSpan FromMilliseconds(int64_t ms) { return TimeSpan(ms * TicksPerMillisecond); }

    constexpr int64_t Ticks() const { return _ticks; }
    // Divided rather than multiplied by a reciprocal, so whole units come out
    // exact: seven days is 7.0, never 6.999999999999999.
    constexpr double TotalDays() const { return static_cast<double>(_ticks) / TicksPerDay; }
    constexpr double TotalHours() const { return static_cast<double>(_ticks) / TicksPerHour; }
    constexpr double TotalMinutes() const { return static_cast<double>(_ticks) / TicksPerMinute; }
    constexpr double TotalSeconds() const { return static_cast<double>(_ticks) / TicksPerSecond; }
    constexpr double TotalMilliseconds() const { return static_cast<double>(_ticks) / TicksPerMillisecond; }

    constexpr TimeSpan operator-() const { return TimeSpan(-_ticks); }
    friend constexpr TimeSpan operator+(TimeSpan a, TimeSpan b) { return TimeSpan(a._ticks + b._ticks); }
    friend constexpr TimeSpan operator-(TimeSpan a, TimeSpan b) { return TimeSpan(a._ticks - b._ticks); }
    friend constexpr auto operator<=>(TimeSpan, TimeSpan) = default;

private:
    int64_t _ticks = 0;
};

enum class DateTimeKind : int32_t { Unspecified = 0, Utc = 1, Local = 2 };

// A calendar date and time of day: 100-ns ticks since 0001-01-01 00:00:00 on
// the proleptic Gregorian calendar, up to the end of 9999-12-31, with a flag
// telling whether it is UTC, the device's local time or unspecified.
// Comparison and subtraction look at the ticks only, never at the kind.
// Anything that would leave the range throws ArgumentOutOfRangeException.
class DateTime {
public:
    static constexpr int64_t MaxTicks = 3'155'378'975'999'999'999LL;

    constexpr DateTime() = default;
    explicit DateTime(int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);
    DateTime(int year, int month, int day, DateTimeKind kind = DateTimeKind::Unspecified);
    DateTime(int year, int month, int day, int hour, int minute, int second,
             DateTimeKind kind = DateTimeKind::Unspecified);
    DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond,
             DateTimeKind kind = DateTimeKind::Unspecified);

    static DateTime SpecifyKind(DateTime value, DateTimeKind kind) { return DateTime(value._ticks, kind); }

    constexpr int64_t Ticks() const { return _ticks; }
    constexpr DateTimeKind Kind() const { return _kind; }

    int Year() const;
    int Month() const;
    int Day() const;
    // 1 for the first of January, up to 366 in a leap year.
    int DayOfYear() const;
    // 0 for Sunday to 6 for Saturday.
    int DayOfWeek() const;
    int Hour() const { return static_cast<int>(TimeOfDay().Ticks() / TimeSpan::TicksPerHour); }
    int Minute() const { return static_cast<int>(TimeOfDay().Ticks() / TimeSpan::TicksPerMinute % 60); }
    int Second() const { return static_cast<int>(TimeOfDay().Ticks() / TimeSpan::TicksPerSecond % 60); }
    int Millisecond() const {
        return static_cast<int>(TimeOfDay().Ticks() / TimeSpan::TicksPerMillisecond % 1000);
    }
    // Midnight of the same day, same kind.
    DateTime Date() const { return DateTime(_ticks - _ticks % TimeSpan::TicksPerDay, _kind); }
    TimeSpan TimeOfDay() const { return TimeSpan(_ticks % TimeSpan::TicksPerDay); }

    // Keep the kind. The fractional forms round to the nearest millisecond,
    // halves away from zero.
    DateTime Add(TimeSpan span) const { return AddTicks(span.Ticks()); }
    DateTime AddTicks(int64_t ticks) const;
    DateTime AddMilliseconds(double ms) const;
    DateTime AddSeconds(double seconds) const;
    DateTime AddMinutes(double minutes) const;
    DateTime AddHours(double hours) const;
    DateTime AddDays(double days) const;

    friend DateTime operator+(DateTime time, TimeSpan span) { return time.Add(span); }
    friend DateTime operator-(DateTime time, TimeSpan span) { return time.Add(-span); }
    friend constexpr TimeSpan operator-(DateTime a, DateTime b) { return TimeSpan(a._ticks - b._ticks); }
    friend constexpr bool operator==(DateTime a, DateTime b) { return a._ticks == b._ticks; }
    friend constexpr auto operator<=>(DateTime a, DateTime b) { return a._ticks <=> b._ticks; }

    // "yyyy-MM-dd HH:mm:ss", with ".fffffff" when there is a fraction of a second
    // and a trailing "Z" for UTC.
    std::string ToString() const;

private:
    DateTime AddScaled(double value, int64_t ticksPerUnit) const;

    int64_t _ticks = 0;
    DateTimeKind _kind = DateTimeKind::Unspecified;
};

std::ostream& operator<<(std::ostream& out, DateTime value);

}  // namespace Kiro::KiroSystem
