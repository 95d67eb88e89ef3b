/*
 * Represents a moment as a count of ticks from 0001-01-01 plus a kind. The constructors here end
 * in the one that checks the range, so their values stay inside the calendar, and the date fields
 * are worked out from the ticks on each call. The scaled Add methods round to milliseconds,
 * convert to ticks and go through AddTicks, which returns a new value of the same kind.
 */
#include "base/interface/DateTime.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <ostream>

#include "base/interface/Exceptions.h"

namespace Kiro::KiroSystem {
namespace {

namespace chr = std::chrono;

// Days from 0001-01-01 to 1970-01-01, the epoch of the standard calendar types.
constexpr int64_t kDaysToUnixEpoch = 719'162;
// Milliseconds from 0001-01-01 to 10000-01-01: no addition may reach that far.
constexpr double kMaxMillis = 315'537'897'600'000.0;

// The division drops the time of day, and the epoch offset gives the day number that std::chrono
// expects: tick 0 becomes day -719,162, which is 0001-01-01.
chr::year_month_day CalendarDate(int64_t ticks) {
    return chr::year_month_day{chr::sys_days{chr::days{ticks / TimeSpan::TicksPerDay - kDaysToUnixEpoch}}};
}

int64_t DateTicks(int year, int month, int day) {
    // These limits come before the conversion because chr::month and chr::day do not keep values
    // above 255 reliably.
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > 31) {
        throw ArgumentOutOfRangeException("year, month or day is outside the calendar");
    }
    const chr::year_month_day date{chr::year{year}, chr::month{static_cast<unsigned>(month)},
                                   chr::day{static_cast<unsigned>(day)}};
    // Catches days that pass the range test but are missing from that month, such as 29 February
    // 2023.
    if (!date.ok()) throw ArgumentOutOfRangeException("the month has no such day");
    const int64_t days = chr::sys_days{date}.time_since_epoch().count() + kDaysToUnixEpoch;
    return days * TimeSpan::TicksPerDay;
}

// Hour 24 and second 60 are refused, so the sum stays below one day and cannot carry into the
// date.
int64_t TimeTicks(int hour, int minute, int second, int millisecond) {
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59 || millisecond < 0 ||
        millisecond > 999) {
        throw ArgumentOutOfRangeException("hour, minute, second or millisecond is out of range");
    }
    return hour * TimeSpan::TicksPerHour + minute * TimeSpan::TicksPerMinute +
           second * TimeSpan::TicksPerSecond + millisecond * TimeSpan::TicksPerMillisecond;
}

}  // namespace

DateTime::DateTime(int64_t ticks, DateTimeKind kind) : _ticks(ticks), _kind(kind) {
    if (ticks < 0 || ticks > MaxTicks) throw ArgumentOutOfRangeException("ticks are outside the calendar");
}

DateTime::DateTime(int year, int month, int day, DateTimeKind kind)
    : DateTime(DateTicks(year, month, day), kind) {}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind)
    : DateTime(year, month, day, hour, minute, second, 0, kind) {}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond,
                   DateTimeKind kind)
    : DateTime(DateTicks(year, month, day) + TimeTicks(hour, minute, second, millisecond), kind) {}

int DateTime::Year() const {
    return static_cast<int>(CalendarDate(_ticks).year());
}

int DateTime::Month() const {
    return static_cast<int>(static_cast<unsigned>(CalendarDate(_ticks).month()));
}

int DateTime::Day() const {
    return static_cast<int>(static_cast<unsigned>(CalendarDate(_ticks).day()));
}

int DateTime::DayOfYear() const {
    const int64_t firstOfYear = DateTicks(Year(), 1, 1);
    // Counts whole days since 1 January, which itself is day 1: 1 February gives 31 + 1 = 32.
    return static_cast<int>((_ticks - firstOfYear) / TimeSpan::TicksPerDay) + 1;
}

// Sunday is 0. For 1970-01-01, (719,162 + 1) % 7 = 4, a Thursday.
int DateTime::DayOfWeek() const {
    // 0001-01-01 was a Monday.
    return static_cast<int>((_ticks / TimeSpan::TicksPerDay + 1) % 7);
}

DateTime DateTime::AddTicks(int64_t ticks) const {
    // Checked before adding, so an extreme argument cannot overflow.
    if (ticks > MaxTicks - _ticks || ticks < -_ticks) {
        throw ArgumentOutOfRangeException("the result is outside the calendar");
    }
    return DateTime(_ticks + ticks, _kind);
}

// Rounds to whole milliseconds, halves away from zero, by adding 0.5 and letting the cast cut the
// fraction. 1.0006 seconds is 1000.6 + 0.5 = 1001.1, so 1001 ms are added; -1.5 ms becomes -2.
DateTime DateTime::AddScaled(double value, int64_t ticksPerUnit) const {
    const double millis =
        value * static_cast<double>(ticksPerUnit / TimeSpan::TicksPerMillisecond) + (value >= 0 ? 0.5 : -0.5);
    // The negated comparison refuses NaN too. It must precede the cast, since converting a double
    // outside the int64_t range is undefined.
    if (!(std::fabs(millis) < kMaxMillis))
        throw ArgumentOutOfRangeException("the result is outside the calendar");
    return AddTicks(static_cast<int64_t>(millis) * TimeSpan::TicksPerMillisecond);
}

DateTime DateTime::AddMilliseconds(double ms) const {
    return AddScaled(ms, TimeSpan::TicksPerMillisecond);
}
DateTime DateTime::AddSeconds(double seconds) const {
    return AddScaled(seconds, TimeSpan::TicksPerSecond);
}
DateTime DateTime::AddMinutes(double minutes) const {
    return AddScaled(minutes, TimeSpan::TicksPerMinute);
}
DateTime DateTime::AddHours(double hours) const {
    return AddScaled(hours, TimeSpan::TicksPerHour);
}
DateTime DateTime::AddDays(double days) const {
    return AddScaled(days, TimeSpan::TicksPerDay);
}

std::string DateTime::ToString() const {
    char text[40];
    const int fraction = static_cast<int>(_ticks % TimeSpan::TicksPerSecond);
    int length = std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", Year(), Month(), Day(),
                               Hour(), Minute(), Second());
    // Seven digits cover the ticks of one second, and the leading zeros hold the place value: 5 ms
    // is 50,000 ticks and prints as ".0050000". A whole second prints no fraction.
    if (fraction != 0) length += std::snprintf(text + length, sizeof text - length, ".%07d", fraction);
    std::string result(text, static_cast<size_t>(length));
    // Other kinds get no suffix, so the text does not tell them apart.
    if (_kind == DateTimeKind::Utc) result += 'Z';
    return result;
}

std::ostream& operator<<(std::ostream& out, DateTime value) {
    return out << value.ToString();
}

}  // namespace Kiro::KiroSystem
