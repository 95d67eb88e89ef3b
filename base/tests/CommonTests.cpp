/*
 * Exercises the Common helpers (container matching, range correction, difference flags, day and
 * week rollovers, shuffling, enum parsing, formatting, singletons) and the TypeInfo registry
 * behind the enum ranges. The fixture resets the state of both namespaces around a test and
 * collects log entries, so a test can compare a helper's return value and its warnings together.
 * The tests mostly run small tables of inputs, clearing the collected log wherever one step must
 * not see the entries of the step before. Enum ranges depend on call order: they give logged
 * fallbacks until StaticInit has filled the registry, and that call works once per reset.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "base/interface/Common.h"
#include "base/interface/Dev.h"
#include "base/interface/Exceptions.h"
#include "base/interface/ProcessState.h"
#include "base/interface/TypeInfo.h"
#include "base/tests/support/DeviceClockFixture.h"
#include "base/tests/support/FixtureAssembly.h"
#include "platform/interface/Bounds.h"
#include "platform/interface/Component.h"
#include "platform/interface/ProcessState.h"
#include "platform/interface/Ray.h"
#include "platform/interface/Rect.h"

using namespace Kiro::KiroSystem;
using Kiro::CapturingLogSink;
using Kiro::LogEntry;
using Kiro::LogLevel;
using Kiro::ScopedLogSink;
using Policy = Common::ContainerMatchPolicy;

namespace {

// Tests that use this fixture start from reset state in both namespaces and leave it reset, so
// registry contents, generator position and created objects from one test are not meant to reach
// the next.
class CommonTest : public testing::Test {
protected:
    void SetUp() override {
        ResetProcessState();
        ::Platform::ResetProcessState();
        // Registration follows both resets, so the fixture types are set up on the fresh state and
        // not on what an earlier test left behind.
        BaseFixture::Register();
    }
    void TearDown() override {
        ResetProcessState();
        ::Platform::ResetProcessState();
    }
    // Must stay declared before capture: members are built in this order and destroyed in reverse,
    // so the sink outlives the scope object that was given it.
    CapturingLogSink log;
    ScopedLogSink capture{log};
};

using BaseFixture::Utc;

}  // namespace

// Matching goes by presence and not by count. The single "b" on the right accounts for both on the
// left, so "a", "c", "a" remain, in their order and with the repeated "a". Only "d" is left over
// on the right.
TEST_F(CommonTest, ContainerMatchKeepsOrderAndRepeatsPerPolicy) {
    const std::vector<std::string> lhs{"a", "b", "b", "c", "a"};
    const std::vector<std::string> rhs{"b", "d"};
    struct Case {
        Policy policy;
        std::vector<std::string> left;
        std::vector<std::string> right;
    };
    // A one-sided policy leaves the other side's list empty, even though that side does have
    // unmatched elements.
    const Case cases[] = {
        {Policy::All, {"a", "c", "a"}, {"d"}},
        {Policy::OnlyLhsOverflow, {"a", "c", "a"}, {}},
        {Policy::OnlyRhsOverflow, {}, {"d"}},
    };
    for (const Case& c : cases) {
        auto result = Common::ContainerMatch(lhs, rhs, c.policy);
        EXPECT_EQ(result.LhsOverflow, c.left);
        EXPECT_EQ(result.RhsOverflow, c.right);
        EXPECT_FALSE(result.IsPerfectlyMatch());
    }
    // Order plays no part in a perfect match; {1, 2} and {2, 1} leave nothing over on either side.
    EXPECT_TRUE(Common::ContainerMatch<int>({1, 2}, {2, 1}, Policy::All).IsPerfectlyMatch());
    EXPECT_TRUE(Common::IsExist<int>({3, 4}, 4));
    EXPECT_FALSE(Common::IsExist<int>({}, 4));
}

// The accepted range is min <= value < max. A value below it becomes min, and one at or above max
// becomes max - 1, so 10 in 0..10 gives 9. When min is not below max there is no range to correct
// into: the value comes back unchanged and the single warning is about the limits.
TEST_F(CommonTest, CheckVaildCorrectsWithItsWarnings) {
    struct Case {
        int32_t cur, min, max, result;
        std::vector<LogEntry> log;
    };
    const Case cases[] = {
        {5, 0, 10, 5, {}},
        {-3, 0, 10, 0, {{LogLevel::Warning, "HP의 값-3은 최소값0 보다 작다"}}},
        {10, 0, 10, 9, {{LogLevel::Warning, "HP의 값10은 최대값10 보다 크거나 같다"}}},
        {5, 10, 10, 5, {{LogLevel::Warning, "HP 최소값 10이 최대값10 보다 같거나 크다"}}},
    };
    for (const Case& c : cases) {
        // The sink keeps adding entries, while the expected list of a row covers that row's call
        // alone.
        log.Entries.clear();
        EXPECT_EQ(Common::CheckVaild("HP", c.cur, c.min, c.max), c.result);
        EXPECT_EQ(log.Entries, c.log);
    }
    log.Entries.clear();
    // 1 << 40 needs more than 32 bits, so the exact number in the message shows that the 64-bit
    // value is not narrowed on its way to the check or the text.
    EXPECT_EQ(Common::CheckVaild("Gold", int64_t{1} << 40, int64_t{0}, int64_t{100}), 99);
    EXPECT_EQ(
        log.Entries,
        (std::vector<LogEntry>{{LogLevel::Warning, "Gold의 값1099511627776은 최대값100 보다 크거나 같다"}}));
}

// IsDifference only ever raises the flag. A caller can run several fields through one flag and
// read it at the end; equal values leave an earlier true in place, as the last two checks show.
TEST_F(CommonTest, IsDifferenceAccumulatesWithATolerance) {
    auto after = [](auto lhs, auto rhs, bool start) {
        bool flag = start;
        Common::IsDifference(lhs, rhs, flag);
        return flag;
    };
    // For float and double a gap of about 0.00001 counts as equal and one of about 0.001 as
    // different. Strings are compared exactly, including case.
    EXPECT_FALSE(after(1.00001f, 1.0f, false));
    EXPECT_TRUE(after(1.001f, 1.0f, false));
    EXPECT_FALSE(after(1.00001, 1.0, false));
    EXPECT_TRUE(after(1.001, 1.0, false));
    EXPECT_FALSE(after(std::string_view("hp"), std::string_view("hp"), false));
    EXPECT_TRUE(after(std::string_view("hp"), std::string_view("HP"), false));
    EXPECT_TRUE(after(1, 2, false));
    EXPECT_TRUE(after(int64_t{1}, int64_t{2}, false));
    EXPECT_TRUE(after(true, false, false));
    EXPECT_TRUE(after(::Platform::Vector2(0, 0), ::Platform::Vector2(0, 0.001f), false));
    EXPECT_FALSE(after(::Platform::Vector3(1, 2, 3), ::Platform::Vector3(1, 2, 3.00001f), false));
    EXPECT_TRUE(after(::Platform::Color{1, 1, 1, 1}, ::Platform::Color{1, 1, 1, 0.5f}, false));
    EXPECT_TRUE(after(1, 1, true));
    EXPECT_TRUE(after(std::string_view("a"), std::string_view("a"), true));
}

// Korea is nine hours ahead of UTC, so its day begins at 15:00 UTC. One minute from 14:59 to 15:00
// therefore passes a day, while the 23 hours 59 minutes from 15:00 to the next 14:59 do not.
TEST_F(CommonTest, KoreaTimeRolloversAndAttendance) {
    struct Case {
        DateTime previous, current;
        bool day, week;
    };
    // 2020-01-03 is a Friday; the weekly reset is Friday 15:00 UTC.
    const Case cases[] = {
        {Utc(2020, 1, 1, 14, 59), Utc(2020, 1, 1, 15), true, false},
        {Utc(2020, 1, 1, 15), Utc(2020, 1, 2, 14, 59), false, false},
        {Utc(2020, 1, 1, 10), Utc(2020, 1, 2, 3), true, false},
        {Utc(2020, 1, 3, 14, 59), Utc(2020, 1, 3, 15), true, true},
        {Utc(2020, 1, 3, 15), Utc(2020, 1, 10, 14, 59), true, false},
        {Utc(2019, 12, 20), Utc(2020, 1, 2), true, true},
        {Utc(2020, 1, 4), Utc(2020, 1, 3, 16), false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Common::KoreaTimeOneDayPassed(c.previous, c.current), c.day)
            << c.previous << " " << c.current;
        EXPECT_EQ(Common::KoreaTimeOneWeekPassed(c.previous, c.current), c.week)
            << c.previous << " " << c.current;
    }
    // The UTC variant turns over at 00:00 UTC instead, so one minute is enough here and 23 hours
    // within the same date are not.
    EXPECT_TRUE(Common::UtcTimeOneDayPassed(Utc(2020, 1, 1, 23, 59), Utc(2020, 1, 2)));
    EXPECT_FALSE(Common::UtcTimeOneDayPassed(Utc(2020, 1, 2), Utc(2020, 1, 2, 23)));

    // A gap of 22 hours continues the attendance. Gaps of 47 and of 25 hours break it, the latter
    // although its two dates are consecutive. A current time before the previous one counts as
    // continuous.
    EXPECT_TRUE(Common::IsContinuityAttendance(Utc(2020, 1, 1, 10), Utc(2020, 1, 2, 8)));
    EXPECT_FALSE(Common::IsContinuityAttendance(Utc(2020, 1, 1, 10), Utc(2020, 1, 3, 9)));
    EXPECT_FALSE(Common::IsContinuityAttendance(Utc(2020, 1, 1, 8), Utc(2020, 1, 2, 9)));
    EXPECT_TRUE(Common::IsContinuityAttendance(Utc(2020, 1, 5), Utc(2020, 1, 1)));

    // Thursday 16:00 UTC is already Friday 01:00 in Korea, and Friday 15:00 UTC is Saturday 00:00
    // there, so the UTC weekday gives the wrong answer in both checks.
    EXPECT_TRUE(Common::KoreaTimeIsFriday(Utc(2020, 1, 2, 16)));
    EXPECT_FALSE(Common::KoreaTimeIsFriday(Utc(2020, 1, 3, 15)));
}

TEST_F(CommonTest, ShuffleIsAPermutationAndShortListsDrawNothing) {
    std::vector<int> empty;
    std::vector<int> one{7};
    Common::Shuffle(empty);
    Common::Shuffle(one);
    EXPECT_EQ(one, std::vector<int>{7});

    // Nothing was drawn: the class's generator gives what a fresh one gives.
    std::vector<int> a{1, 2, 3, 4, 5, 6, 7, 8};
    // Two short lists were shuffled before this one, but only one comes before b after the reset.
    // If a short list used up a random number, the two generators would be at different positions
    // and the orders could differ.
    Common::Shuffle(a);
    ResetProcessState();
    std::vector<int> b{1, 2, 3, 4, 5, 6, 7, 8};
    std::vector<int> none;
    Common::Shuffle(none);
    Common::Shuffle(b);
    EXPECT_EQ(a, b);
    // Sorting destroys the shuffled order, so it has to wait until a has been compared with b.
    std::sort(a.begin(), a.end());
    EXPECT_EQ(a, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
}

// Surrounding spaces are dropped and case is ignored. A number is taken as the underlying value
// and need not belong to an enumerator, hence -7 passes.
TEST_F(CommonTest, ParseEnumByNameInAnyCaseOrByNumber) {
    using BaseFixture::Grade;
    EXPECT_EQ(Common::ParseEnum<Grade>("silver"), Grade::Silver);
    EXPECT_EQ(Common::ParseEnum<Grade>(" GOLD "), Grade::Gold);
    EXPECT_EQ(Common::ParseEnum<Grade>("2"), Grade::Silver);
    EXPECT_EQ(Common::ParseEnum<Grade>("-7"), static_cast<Grade>(-7));
    // Rejected are unknown names, blank text, digits with trailing characters, a sign without
    // digits, and a comma-separated list of names.
    for (const char* bad : {"Platinum", "", " ", "2x", "-", "Gold,Silver"})
        EXPECT_THROW(Common::ParseEnum<Grade>(bad), Kiro::ArgumentException) << bad;
}

// The order of kUnitDefaultTypes is fixed by position, not just by content. SetIfChanged has its
// own tolerance: a change of 0.0009 in one component leaves the vector untouched, 0.002 replaces
// it.
TEST_F(CommonTest, RuntimeValueTypesAndTheVectorUpdate) {
    EXPECT_EQ(Common::kUnitDefaultTypes()[0], std::type_index(typeid(::Platform::Rect)));
    EXPECT_EQ(Common::kUnitDefaultTypes()[8], std::type_index(typeid(::Platform::Ray)));
    EXPECT_TRUE(Common::IsUnityDefaultType(typeid(::Platform::Bounds)));
    EXPECT_TRUE(Common::IsUnityDefaultType(typeid(::Platform::Color32)));
    EXPECT_FALSE(Common::IsUnityDefaultType(typeid(float)));

    ::Platform::Vector3 v(1, 2, 3);
    Common::SetIfChanged(v, {1, 2, 3.0009f});
    EXPECT_EQ(v, ::Platform::Vector3(1, 2, 3));
    Common::SetIfChanged(v, {1, 2.002f, 3});
    EXPECT_EQ(v, ::Platform::Vector3(1, 2.002f, 3));

    // D2 pads 5 to two digits and a bool prints with a capital letter. Placeholders count from
    // zero, so {1} with a single argument refers past the end and throws.
    EXPECT_EQ(Common::StringFormat("{0}:{1:D2} {2}", "t", 5, true), "t:05 True");
    EXPECT_THROW(Common::StringFormat("{1}", 1), Kiro::FormatException);
}

TEST_F(CommonTest, InitSingletonAddsTheComponentToItsParent) {
    struct Manager : ::Platform::Component {};
    ::Platform::GameObject* root = ::Platform::GameObject::Create("Root");
    Manager* first = Common::InitSingleton<Manager>(root);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(root->GetComponent<Manager>(), first);
    // A second one is asserted against, which does not stop the call.
    ::Platform::GameObject* other = ::Platform::GameObject::Create("Other");
    EXPECT_NE(Common::InitSingleton<Manager>(other), nullptr);
    // The assertion for the second singleton does not go through this log, so an empty list is no
    // sign that it did not fire.
    EXPECT_TRUE(log.Entries.empty());
    EXPECT_THROW(Common::InitSingleton<Manager>(nullptr), Kiro::NullReferenceException);
}

// One EnumRange call looks up the beginning and the end separately, which is why a single
// unregistered type logs its error twice. Grade shows that a fallback can differ from the
// registered range: 0 to 5 before StaticInit, 1 to 4 after it.
TEST_F(CommonTest, LegacyRangesComeFromTheLegacyModule) {
    const TypeInfo& grade = BaseFixture::TypeOf("T.Grade");
    const TypeInfo& tab = BaseFixture::TypeOf("MainUI.Tab");
    const TypeInfo& choice = BaseFixture::TypeOf("ForemostUI.Choice");
    const TypeInfo& mode = BaseFixture::TypeOf("Game.Mode");

    // Before StaticInit nothing is registered: logged, and the fallbacks.
    EXPECT_EQ(Common::EnumRange<BaseFixture::Grade>(), (Common::Range{0, 5}));
    EXPECT_EQ(log.Entries, (std::vector<LogEntry>{{LogLevel::Error, "T.Grade은 등록 되지 않았다."},
                                                  {LogLevel::Error, "T.Grade은 등록 되지 않았다."}}));

    Kiro::TypeInfo::StaticInit();
    // Drops the two errors from above, so that the emptiness check below speaks for the lookups of
    // registered types.
    log.Entries.clear();
    EXPECT_EQ(Common::EnumRange(grade), (Common::Range{1, 4}));
    EXPECT_EQ(Common::EnumRange(tab), (Common::Range{0, 2}));
    EXPECT_EQ(Common::EnumRange<BaseFixture::Choice>(), (Common::Range{1, 3}));
    EXPECT_TRUE(log.Entries.empty());
    EXPECT_EQ(Kiro::TypeInfo::gClientEnumInfo().size(), 3u);
    EXPECT_EQ(Kiro::TypeInfo::Find(choice.HashCode())->Type, &choice);
    EXPECT_EQ(Kiro::TypeInfo::Find(BaseFixture::TypeOf("T.Data").HashCode()), nullptr);

    // Game.Mode is not among the three registered enums, so even after StaticInit it gets the
    // fallbacks, with one error per call.
    EXPECT_EQ(Common::BeginEnum(mode), 0);
    EXPECT_EQ(Common::EndEnum(mode), 3);
    EXPECT_EQ(log.Entries, (std::vector<LogEntry>{{LogLevel::Error, "Game.Mode은 등록 되지 않았다."},
                                                  {LogLevel::Error, "Game.Mode은 등록 되지 않았다."}}));

    // A second StaticInit adds its first key again.
    EXPECT_THROW(Kiro::TypeInfo::StaticInit(), Kiro::DuplicateKeyException);
    // The failed second call leaves the three entries as they were.
    EXPECT_EQ(Kiro::TypeInfo::gClientEnumInfo().size(), 3u);
}

// TypeInfo::Find looks types up by this hash alone, so two types with the same value could not be
// told apart. This test does not use the fixture and has to register the types itself.
TEST(TypeHashCode, EveryRegisteredTypeHasItsOwnKey) {
    BaseFixture::Register();
    std::vector<int32_t> keys;
    for (const auto& type : BaseFixture::Assembly().Types()) keys.push_back(type->HashCode());
    // Sorting brings equal keys next to each other, which adjacent_find needs in order to find a
    // duplicate.
    std::sort(keys.begin(), keys.end());
    EXPECT_EQ(std::adjacent_find(keys.begin(), keys.end()), keys.end());
    EXPECT_EQ(BaseFixture::TypeOf("T.Grade").HashCode(), BaseFixture::TypeOf("T.Grade").HashCode());
}
