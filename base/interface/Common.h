#pragma once

#include <array>
#include <charconv>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "base/interface/AssemblyRegistry.h"
#include "base/interface/DateTime.h"
#include "base/interface/Dev.h"
#include "base/interface/EnumNames.h"
#include "base/interface/Exceptions.h"
#include "base/interface/Format.h"
#include "base/interface/ProcessState.h"
#include "base/interface/Random.h"
#include "platform/interface/Color.h"
#include "platform/interface/GameObject.h"
#include "platform/interface/RandomSource.h"
#include "platform/interface/Scene.h"
#include "platform/interface/Vector2.h"
#include "platform/interface/Vector3.h"

#define KIRO_CONTAINER_MATCH_POLICY(X) X(All, 0) X(OnlyLhsOverflow, 1) X(OnlyRhsOverflow, 2)

namespace Kiro::KiroSystem {

// General operations the framework's layers share: list comparison,
// enumeration ranges, a one-per-scene component, enumeration parsing,
// shuffling, difference tests that accumulate into a flag, range checks that
// warn and correct, and calendar tests on Korea time (UTC+9) for daily and
// weekly rollovers and consecutive-day attendance.
class Common {
public:
    Common() = delete;

    template <class E>
    struct ContainerMatchResult {
        std::vector<E> LhsOverflow;
        std::vector<E> RhsOverflow;
        bool IsPerfectlyMatch() const { return LhsOverflow.empty() && RhsOverflow.empty(); }
    };

    enum class ContainerMatchPolicy : int32_t { KIRO_CONTAINER_MATCH_POLICY(KIRO_ENUM_MEMBER) };

    struct Range {
        int32_t Begin = 0;
        int32_t End = 0;
        friend bool operator==(const Range&, const Range&) = default;
    };

    // The runtime's value types: rectangle, quaternion, 2D, 3D and 4D vectors,
    // bounding box, float colour, 32-bit colour, ray.
    static const std::array<std::type_index, 9>& kUnitDefaultTypes();
    static bool IsUnityDefaultType(std::type_index type);

    // Entries of lhss missing from rhss (in order, with repeats), unless the
    // policy asks only for the right side; then entries of rhss missing from
    // lhss, unless it asks only for the left.
    template <class E>
    static ContainerMatchResult<E> ContainerMatch(const std::vector<E>& lhss, const std::vector<E>& rhss,
                                                  ContainerMatchPolicy policy) {
        ContainerMatchResult<E> result;
        if (policy != ContainerMatchPolicy::OnlyRhsOverflow) {
            for (const E& e : lhss) {
                if (!IsExist(rhss, e)) result.LhsOverflow.push_back(e);
            }
            if (policy == ContainerMatchPolicy::OnlyLhsOverflow) return result;
        }
        for (const E& e : rhss) {
            if (!IsExist(lhss, e)) result.RhsOverflow.push_back(e);
        }
        return result;
    }

    template <class E>
    static bool IsExist(const std::vector<E>& list, const E& value) {
        for (const E& e : list) {
            if (e == value) return true;
        }
        return false;
    }

    // The range of an enumeration's real rows from the legacy enumeration
    // registry (Kiro::TypeInfo). An enumeration it lacks is logged as
    // "<full name>은 등록 되지 않았다." and answers 0 and its number of members.
    static int32_t BeginEnum(const TypeInfo& type);
    static int32_t EndEnum(const TypeInfo& type);
    static Range EnumRange(const TypeInfo& type) { return {BeginEnum(type), EndEnum(type)}; }
    // The same for an enumeration by its C++ type, which an assembly must
    // register (InvalidOperationException otherwise).
    template <class E>
    static Range EnumRange() {
        return EnumRange(AssemblyRegistry::Process().RequireType(typeid(E)));
    }

    // Adds a new C to parent and returns it; there is meant to be none in the
    // scene yet, which is asserted (and, as every assertion, not acted on).
    template <class C>
    static C* InitSingleton(::Platform::GameObject* parent) {
        if (parent == nullptr) throw NullReferenceException("InitSingleton: parent is null");
        const ::Platform::Scene& scene = parent->OwnerScene();
        C* existing = nullptr;
        for (size_t i = 0; existing == nullptr && i < scene.RootCount(); ++i)
            existing = scene.Root(i)->GetComponentInChildren<C>();
        Dev::Assert(existing == nullptr, "이미 존재 한다.");
        return parent->AddComponent<C>();
    }

    // The member named by text, in any case, or the value a decimal number
    // gives; blanks around it are ignored. Anything else throws ArgumentException.
    template <EnumWithMembers E>
    static E ParseEnum(std::string_view text) {
        return static_cast<E>(ParseEnumValue(EnumMembers(E{}), text));
    }

    // Fisher-Yates from the end with the class's own generator.
    template <class E>
    static void Shuffle(std::vector<E>& list) {
        Random::ShuffleWith(list, Generator());
    }

    // Overwrites lhs with rhs when they differ by 0.001 or more in x, y or z.
    static void SetIfChanged(::Platform::Vector3& lhs, ::Platform::Vector3 rhs);

    // Sets isDiff when the values differ and leaves it otherwise; a flag that is
    // already set stays set without comparing. Floating-point values, colours
    // and vectors differ by more than 0.0001 in a part.
    static void IsDifference(int32_t lhs, int32_t rhs, bool& isDiff);
    static void IsDifference(int64_t lhs, int64_t rhs, bool& isDiff);
    static void IsDifference(std::string_view lhs, std::string_view rhs, bool& isDiff);
    static void IsDifference(const ::Platform::Color& lhs, const ::Platform::Color& rhs, bool& isDiff);
    static void IsDifference(float lhs, float rhs, bool& isDiff);
    static void IsDifference(::Platform::Vector2 lhs, ::Platform::Vector2 rhs, bool& isDiff);
    static void IsDifference(::Platform::Vector3 lhs, ::Platform::Vector3 rhs, bool& isDiff);
    static void IsDifference(double lhs, double rhs, bool& isDiff);
    static void IsDifference(bool lhs, bool rhs, bool& isDiff);

    // cur kept inside min .. max - 1 with a warning when it is not; min >= max
    // is warned about and cur comes back unchanged.
    static int32_t CheckVaild(std::string_view hint, int32_t cur, int32_t min, int32_t max);
    static int64_t CheckVaild(std::string_view hint, int64_t cur, int64_t min, int64_t max);

    // previous lies before the last Korea-time midnight (15:00 UTC) at or before current.
    static bool KoreaTimeOneDayPassed(DateTime previous, DateTime current);
    // previous lies before the last weekly reset at Saturday 00:00 Korea time
    // (Friday 15:00 UTC) at or before current.
    static bool KoreaTimeOneWeekPassed(DateTime previous, DateTime current);
    // previous lies before 00:00 of current's UTC date.
    static bool UtcTimeOneDayPassed(DateTime previous, DateTime current);
    // The attendance day (the date as given, one day earlier before 09:00) of
    // current is at most one day after that of previous, or earlier.
    static bool IsContinuityAttendance(DateTime previous, DateTime current);
    // It is Friday in Korea.
    static bool KoreaTimeIsFriday(DateTime time);

    template <class... Args>
    static std::string StringFormat(std::string_view format, const Args&... args) {
        return FormatComposite(format, {FormatArg(args)...});
    }

private:
    friend void ResetProcessState();
    static ::Platform::RandomSource& Generator();
    static std::optional<::Platform::RandomSource>& GeneratorSlot();
    static int64_t ParseEnumValue(std::span<const EnumMember> members, std::string_view text);
};

std::string_view EnumName(Common::ContainerMatchPolicy value);
std::span<const EnumMember> EnumMembers(Common::ContainerMatchPolicy value);

}  // namespace Kiro::KiroSystem
