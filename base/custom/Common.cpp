/*
 * Gathers shared helpers for engine value types, random numbers, enum ranges and parsing, tolerant
 * comparison, range clamping and calendar rollovers. The groups are largely independent of one
 * another. The comparison overloads share an accumulating flag, both clamping overloads go through
 * one template, and the Korea-time day and week tests reduce to one function given a different
 * anchor and period. Those Korea-time tests take UTC input, with Korea nine hours ahead.
 */
#include "base/interface/Common.h"

#include <cmath>
#include <cstdlib>

#include "base/interface/TypeInfo.h"
#include "platform/interface/Bounds.h"
#include "platform/interface/Quaternion.h"
#include "platform/interface/Ray.h"
#include "platform/interface/Rect.h"
#include "platform/interface/Vector4.h"

namespace Kiro::KiroSystem {

KIRO_DEFINE_ENUM_NAME(Common::ContainerMatchPolicy, KIRO_CONTAINER_MATCH_POLICY)
KIRO_DEFINE_ENUM_MEMBERS(Common::ContainerMatchPolicy, KIRO_CONTAINER_MATCH_POLICY)

namespace {

constexpr float kTolerance = 0.0001f;

// A stream of its own, so the class's draws do not repeat the shared generator's.
constexpr uint64_t kCommonStream = 0x436F6D6D6F6EULL;

bool Differs(float a, float b) {
    return std::fabs(a - b) > kTolerance;
}

// The pattern of the Korea-time rollovers: anchor is the rollover of current's
// period (it may lie after current), period the time between two rollovers.
bool PassedRollover(DateTime previous, DateTime current, DateTime anchor, TimeSpan period) {
    // previous lies more than a full period before the anchor, so an earlier rollover separates it
    // from current even when current has not reached this anchor.
    if (previous < anchor - period) return true;
    if (previous >= anchor) return false;
    return current >= anchor;
}

// An attendance day runs from 09:00 to 09:00: 08:59 on the 10th belongs to the 9th.
DateTime AttendanceDay(DateTime time) {
    const DateTime day = time.Date();
    return time.Hour() < 9 ? day.AddDays(-1) : day;
}

// min is inclusive and max exclusive: with 0 and 10, -3 becomes 0 and 10 becomes 9. An empty or
// reversed range has nothing to clamp to, so cur goes back unchanged.
template <class I>
I CheckRange(std::string_view hint, I cur, I min, I max) {
    if (min >= max) {
        Dev::LogWarningFormat("{0} 최소값 {1}이 최대값{2} 보다 같거나 크다", hint, min, max);
        return cur;
    }
    if (cur < min) {
        Dev::LogWarningFormat("{0}의 값{1}은 최소값{2} 보다 작다", hint, cur, min);
        return min;
    }
    if (cur >= max) {
        Dev::LogWarningFormat("{0}의 값{1}은 최대값{2} 보다 크거나 같다", hint, cur, max);
        return max - 1;
    }
    return cur;
}

}  // namespace

const std::array<std::type_index, 9>& Common::kUnitDefaultTypes() {
    static const std::array<std::type_index, 9> s_types{
        typeid(::Platform::Rect),    typeid(::Platform::Quaternion), typeid(::Platform::Vector2),
        typeid(::Platform::Vector3), typeid(::Platform::Vector4),    typeid(::Platform::Bounds),
        typeid(::Platform::Color),   typeid(::Platform::Color32),    typeid(::Platform::Ray),
    };
    return s_types;
}

bool Common::IsUnityDefaultType(std::type_index type) {
    for (const std::type_index& t : kUnitDefaultTypes()) {
        if (t == type) return true;
    }
    return false;
}

// Starts empty. Generator fills the slot when it finds it empty and otherwise returns the same
// object, so its sequence continues from call to call.
std::optional<::Platform::RandomSource>& Common::GeneratorSlot() {
    static std::optional<::Platform::RandomSource> s_rng;
    return s_rng;
}

::Platform::RandomSource& Common::Generator() {
    if (!GeneratorSlot()) GeneratorSlot().emplace(::Platform::ProcessSeed(), kCommonStream);
    return *GeneratorSlot();
}

// An unregistered enum is logged as an error and starts at 0, while EndEnum falls back to the
// member count. That pair fits an enum numbered 0, 1, 2 without gaps.
int32_t Common::BeginEnum(const TypeInfo& type) {
    if (const Kiro::T::ClientEnumInfo* info = Kiro::TypeInfo::Find(type.HashCode())) return info->Begin;
    Dev::LogError(type.FullName() + "은 등록 되지 않았다.");
    return 0;
}

int32_t Common::EndEnum(const TypeInfo& type) {
    if (const Kiro::T::ClientEnumInfo* info = Kiro::TypeInfo::Find(type.HashCode())) return info->End;
    Dev::LogError(type.FullName() + "은 등록 되지 않았다.");
    return static_cast<int32_t>(type.EnumMembers().size());
}

// Takes a number or a member name, with blanks and tabs around it ignored. A number is not checked
// against the members: "7" gives 7 even if no member has that value. Names match without regard to
// ASCII case, and the first match wins.
int64_t Common::ParseEnumValue(std::span<const EnumMember> members, std::string_view text) {
    const std::string_view original = text;
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    if (text.empty()) {
        throw ArgumentException(
            "Must specify valid information for parsing in the string. (Parameter 'value')");
    }
    const char first = text.front();
    if ((first >= '0' && first <= '9') || first == '-' || first == '+') {
        // from_chars accepts a leading minus but no plus, so the plus is cut off first.
        std::string_view digits = first == '+' ? text.substr(1) : text;
        int64_t value = 0;
        auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
        // The whole text must be consumed: "12x", or a number beyond 64 bits, goes on to the
        // exception.
        if (ec == std::errc() && end == digits.data() + digits.size()) return value;
    } else {
        auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
        for (const EnumMember& m : members) {
            if (m.Name.size() != text.size()) continue;
            bool same = true;
            for (size_t i = 0; same && i < text.size(); ++i) same = lower(m.Name[i]) == lower(text[i]);
            if (same) return m.Value;
        }
    }
    throw ArgumentException("Requested value '" + std::string(original) + "' was not found.");
}

// A difference of at least 0.001 on one axis copies the whole vector. Smaller steps leave lhs as
// it was, so slow drift adds up against the old value until it crosses the threshold.
void Common::SetIfChanged(::Platform::Vector3& lhs, ::Platform::Vector3 rhs) {
    auto apart = [](float a, float b) { return std::fabs(a - b) >= 0.001f; };
    if (apart(lhs.X, rhs.X) || apart(lhs.Y, rhs.Y) || apart(lhs.Z, rhs.Z)) lhs = rhs;
}

// isDiff is sticky: once true, these overloads leave it true. A caller starts with false, passes
// the same flag through a series of fields and reads it at the end.
void Common::IsDifference(int32_t lhs, int32_t rhs, bool& isDiff) {
    if (!isDiff) isDiff = lhs != rhs;
}
void Common::IsDifference(int64_t lhs, int64_t rhs, bool& isDiff) {
    if (!isDiff) isDiff = lhs != rhs;
}
void Common::IsDifference(std::string_view lhs, std::string_view rhs, bool& isDiff) {
    if (!isDiff) isDiff = lhs != rhs;
}
void Common::IsDifference(const ::Platform::Color& lhs, const ::Platform::Color& rhs, bool& isDiff) {
    if (!isDiff)
        isDiff =
            Differs(lhs.R, rhs.R) || Differs(lhs.G, rhs.G) || Differs(lhs.B, rhs.B) || Differs(lhs.A, rhs.A);
}
void Common::IsDifference(float lhs, float rhs, bool& isDiff) {
    if (!isDiff) isDiff = Differs(lhs, rhs);
}
void Common::IsDifference(::Platform::Vector2 lhs, ::Platform::Vector2 rhs, bool& isDiff) {
    if (!isDiff) isDiff = Differs(lhs.X, rhs.X) || Differs(lhs.Y, rhs.Y);
}
void Common::IsDifference(::Platform::Vector3 lhs, ::Platform::Vector3 rhs, bool& isDiff) {
    if (!isDiff) isDiff = Differs(lhs.X, rhs.X) || Differs(lhs.Y, rhs.Y) || Differs(lhs.Z, rhs.Z);
}
void Common::IsDifference(double lhs, double rhs, bool& isDiff) {
    if (!isDiff) isDiff = std::fabs(lhs - rhs) > 0.0001;
}
void Common::IsDifference(bool lhs, bool rhs, bool& isDiff) {
    if (!isDiff) isDiff = lhs != rhs;
}

int32_t Common::CheckVaild(std::string_view hint, int32_t cur, int32_t min, int32_t max) {
    return CheckRange(hint, cur, min, max);
}
int64_t Common::CheckVaild(std::string_view hint, int64_t cur, int64_t min, int64_t max) {
    return CheckRange(hint, cur, min, max);
}

// 15:00 UTC is midnight in Korea. From 14:00 to 16:00 UTC on one date a new day has begun there;
// from 16:00 to 14:00 UTC on the next date it has not.
bool Common::KoreaTimeOneDayPassed(DateTime previous, DateTime current) {
    return PassedRollover(previous, current, current.Date().AddHours(15), TimeSpan::FromDays(1));
}

bool Common::KoreaTimeOneWeekPassed(DateTime previous, DateTime current) {
    // Back from current's UTC date to that week's Friday (0 is Sunday, 5 Friday).
    const int daysBack = (current.DayOfWeek() - 5 + 7) % 7;
    // Wednesday gives (3 - 5 + 7) % 7 = 5 days back. Friday gives 0, so before 15:00 UTC the
    // anchor lies ahead of current.
    const DateTime friday = current.Date().AddDays(-daysBack).AddHours(15);
    return PassedRollover(previous, current, friday, TimeSpan::FromDays(7));
}

// Compares with midnight, not elapsed time: 23:59 to 00:00 counts as a day passed.
bool Common::UtcTimeOneDayPassed(DateTime previous, DateTime current) {
    return previous < current.Date();
}

// The same or the next attendance day counts. After a visit on the 10th at 09:00, the 12th at
// 08:59 still belongs to the 11th and passes; at 09:00 it fails.
bool Common::IsContinuityAttendance(DateTime previous, DateTime current) {
    return AttendanceDay(current) - AttendanceDay(previous) <= TimeSpan::FromDays(1);
}

bool Common::KoreaTimeIsFriday(DateTime time) {
    return time.AddHours(9).DayOfWeek() == 5;
}

}  // namespace Kiro::KiroSystem
