/*
 * Binds functions of a registered assembly by class name, function name and flags, then checks
 * which requested signatures give a usable callable. TableAssembly registers a small constant
 * table and a set of procedures, and the tests look them up through the static Reflection calls
 * and the ReflectionNew service. A class or function that cannot be found, or a name with two
 * overloads, throws, while a found function of another signature gives an empty callable. Called
 * procedures leave their trace in s_calls, which the fixture clears before each test.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/interface/Assembly.h"
#include "base/interface/AssemblyRegistry.h"
#include "base/interface/Dev.h"
#include "base/interface/Exceptions.h"
#include "base/interface/Reflection.h"
#include "base/interface/ReflectionNew.h"

using namespace Kiro;
using namespace Kiro::KiroSystem;

namespace {

// The shape of a generated constant table: a row enumeration and the static
// lookups of its Impl class.
namespace Table {
// The underlying type is int32_t, yet binding must keep the enumeration apart from plain integers.
// None is what the lookups return for an unknown key.
enum class E : int32_t { None = -1, Watched = 0, Skipped = 1 };

E GetByIndex(int32_t i) {
    return i == 0 || i == 1 ? static_cast<E>(i) : E::None;
}
E GetByHash32(int32_t hash) {
    return hash == 1234 ? E::Skipped : E::None;
}
E GetByName(std::string_view name) {
    return name == "Watched" ? E::Watched : name == "Skipped" ? E::Skipped : E::None;
}
bool IsValid(E e) {
    return e != E::None;
}
int32_t Index(E e) {
    return static_cast<int32_t>(e);
}
std::string ToString(E e) {
    return e == E::Watched ? "Watched" : e == E::Skipped ? "Skipped" : "None";
}
}  // namespace Table

std::vector<int> s_calls;
void Record(int value) {
    s_calls.push_back(value);
}
// Packing both arguments into one number shows their order: 2 and 3 give 23, and swapped they
// would give 32.
void RecordTwo(int a, int b) {
    s_calls.push_back(a * 10 + b);
}
void Tick() {
    s_calls.push_back(-1);
}
int Overload(int v) {
    return v;
}
int Hidden() {
    return 1;
}

constexpr const char* kTable = "Kiro.K.App.RewardAdsResultImpl";
constexpr int kBind = Static | Public;

// The static local runs the registration on the first call and hands the same object to later
// callers, so the tests may run in any order or alone without adding the types twice.
const LoadedAssembly& TableAssembly() {
    static const LoadedAssembly& assm = []() -> const LoadedAssembly& {
        LoadedAssembly& a = AssemblyRegistry::Process().Load("BindingProbePassive");
        a.AddType(kTable)
            .AddStaticFunc("GetByIndex", &Table::GetByIndex)
            .AddStaticFunc("GetByHash32", &Table::GetByHash32)
            .AddStaticFunc("GetByName", &Table::GetByName)
            .AddStaticFunc("IsValid", &Table::IsValid)
            .AddStaticFunc("Index", &Table::Index)
            .AddStaticFunc("ToString", &Table::ToString);
        // Overload goes in twice to make its name ambiguous. Hidden and Member carry flags that
        // differ from the other entries, so the flag filter has something to reject.
        a.AddType("Kiro.Test.Procedures")
            .AddStaticFunc("Record", &Record)
            .AddStaticFunc("RecordTwo", &RecordTwo)
            .AddStaticFunc("Tick", &Tick)
            .AddStaticFunc("Overload", &Overload)
            .AddStaticFunc<int(int, int)>("Overload", [](int x, int y) { return x + y; })
            .AddStaticFunc("Hidden", &Hidden, Static | NonPublic)
            .AddStaticFunc<int()>(
                "Member", [] { return 2; }, Instance | Public);
        return a;
    }();
    return assm;
}

class Binding : public ::testing::Test {
protected:
    void SetUp() override { s_calls.clear(); }
    // Members are built in declaration order and destroyed in reverse, so _log has to stand before
    // the guard that is constructed from it.
    CapturingLogSink _log;
    ScopedLogSink _guard{_log};
};

}  // namespace

TEST_F(Binding, BindsTheSixTableLookupsThroughTheFoundAssembly) {
    const LoadedAssembly& registered = TableAssembly();
    Assembly::ResetCacheForTests();
    const LoadedAssembly* assm = &SS::System::Assembly().FindAssembly("BindingProbePassive");
    // Comparing addresses proves that the lookup returns the registered object itself and not a
    // copy.
    ASSERT_EQ(assm, &registered);
    ReflectionNew& reflection = SS::System::Reflection();

    auto getByIndex = reflection.FindStaticFunc<Table::E(int32_t)>(assm, kTable, "GetByIndex", kBind);
    auto getByHash = reflection.FindStaticFunc<Table::E(int32_t)>(assm, kTable, "GetByHash32", kBind);
    auto getByName = reflection.FindStaticFunc<Table::E(std::string_view)>(assm, kTable, "GetByName", kBind);
    auto isValid = reflection.FindStaticFunc<bool(Table::E)>(assm, kTable, "IsValid", kBind);
    auto index = reflection.FindStaticFunc<int32_t(Table::E)>(assm, kTable, "Index", kBind);
    auto toString = Reflection::FindStaticFunc<std::string(Table::E)>(assm, kTable, "ToString", kBind);
    // An ASSERT is needed because the calls below would otherwise run on empty callables.
    ASSERT_TRUE(getByIndex && getByHash && getByName && isValid && index && toString);

    EXPECT_EQ(getByIndex(1), Table::E::Skipped);
    EXPECT_EQ(getByIndex(5), Table::E::None);
    EXPECT_EQ(getByHash(1234), Table::E::Skipped);
    EXPECT_EQ(getByName("Watched"), Table::E::Watched);
    EXPECT_FALSE(isValid(Table::E::None));
    EXPECT_EQ(index(Table::E::Skipped), 1);
    EXPECT_EQ(toString(Table::E::Watched), "Watched");
    EXPECT_TRUE(_log.Entries.empty());
    Assembly::ResetCacheForTests();
}

TEST_F(Binding, ASignatureThatDoesNotFitGivesAnEmptyCallable) {
    const LoadedAssembly* assm = &TableAssembly();
    // Rows and integers are distinct types, so int -> row and row -> int never stand in for each other.
    EXPECT_FALSE(Reflection::FindStaticFunc<Table::E(int32_t)>(assm, kTable, "GetByName", kBind));
    EXPECT_FALSE(Reflection::FindStaticFunc<Table::E(int32_t)>(assm, kTable, "Index", kBind));
    EXPECT_FALSE(Reflection::FindStaticFunc<int32_t(Table::E)>(assm, kTable, "GetByIndex", kBind));
    EXPECT_FALSE(Reflection::FindStaticFunc<bool(int32_t)>(assm, kTable, "IsValid", kBind));
    // Signatures must match exactly: a std::string argument would convert to the registered
    // std::string_view, but the binding is still refused.
    EXPECT_FALSE(Reflection::FindStaticFunc<Table::E(const std::string&)>(assm, kTable, "GetByName", kBind));
    EXPECT_FALSE(Reflection::FindStaticFunc<std::string(Table::E, int)>(assm, kTable, "ToString", kBind));
    // An action stands for a void function, so the bool result of IsValid rules it out even though
    // the parameter fits.
    EXPECT_FALSE(Reflection::FindStaticAction<Table::E>(assm, kTable, "IsValid", kBind));
    EXPECT_TRUE(_log.Entries.empty());
}

TEST_F(Binding, FailuresOfTheLookupReachTheCallerUnlogged) {
    const LoadedAssembly* assm = &TableAssembly();
    using Sig = Table::E(int32_t);
    EXPECT_THROW(Reflection::FindStaticFunc<Sig>(nullptr, kTable, "GetByIndex", kBind),
                 NullReferenceException);
    // A class that is not found reports a null reference, and a function missing from a found
    // class reports a bad argument. Names are compared with case, and the class needs its full
    // namespace.
    EXPECT_THROW(Reflection::FindStaticFunc<Sig>(assm, "Kiro.K.App.NoSuchImpl", "GetByIndex", kBind),
                 NullReferenceException);
    EXPECT_THROW(Reflection::FindStaticFunc<Sig>(assm, "kiro.k.app.rewardadsresultimpl", "GetByIndex", kBind),
                 NullReferenceException);
    EXPECT_THROW(Reflection::FindStaticFunc<Sig>(assm, "RewardAdsResultImpl", "GetByIndex", kBind),
                 NullReferenceException);
    EXPECT_THROW(Reflection::FindStaticFunc<Sig>(assm, kTable, "GetByOrder", kBind), ArgumentException);
    EXPECT_THROW(Reflection::FindStaticFunc<Sig>(assm, kTable, "getByIndex", kBind), ArgumentException);
    // The name is resolved before the signature, so asking for int(int) does not pick the one
    // overload that fits.
    EXPECT_THROW(Reflection::FindStaticFunc<int(int)>(assm, "Kiro.Test.Procedures", "Overload", kBind),
                 AmbiguousMatchException);
    EXPECT_TRUE(_log.Entries.empty());
}

TEST_F(Binding, AFunctionIsFoundOnlyWhenBothOfItsKindsAreRequested) {
    const LoadedAssembly* assm = &TableAssembly();
    const char* cls = "Kiro.Test.Procedures";
    struct Case {
        const char* name;
        int flags;
        bool found;
    };
    // The flags need a match for Static or Instance and another for Public or NonPublic, so Static
    // alone finds nothing. Extra flags do no harm: Tick is found with both visibilities requested.
    // Member shows that the lookup goes by the flags and finds an instance entry despite the
    // method's name.
    const Case cases[] = {
        {"Hidden", Static | Public, false},          {"Hidden", Static | NonPublic, true},
        {"Hidden", Instance | NonPublic, false},     {"Hidden", Static, false},
        {"Member", Static | Public, false},          {"Member", Instance | Public, true},
        {"Tick", Static | Public | NonPublic, true}, {"Tick", Public, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " flags " + std::to_string(c.flags));
        if (c.found) {
            EXPECT_NO_THROW(Reflection::FindStaticFunctionInfo(assm, cls, c.name, c.flags));
        } else {
            EXPECT_THROW(Reflection::FindStaticFunctionInfo(assm, cls, c.name, c.flags), ArgumentException);
        }
    }
    auto hidden = Reflection::FindStaticFunc<int()>(assm, cls, "Hidden", Static | NonPublic);
    ASSERT_TRUE(hidden);
    EXPECT_EQ(hidden(), 1);
}

TEST_F(Binding, ProceduresBindAsActionsOnBothFacades) {
    const LoadedAssembly* assm = &TableAssembly();
    const char* cls = "Kiro.Test.Procedures";
    auto tick = Reflection::FindStaticAction<>(assm, cls, "Tick", kBind);
    auto record = SS::System::Reflection().FindStaticAction<int>(assm, cls, "Record", kBind);
    auto recordTwo = Reflection::FindStaticAction<int, int>(assm, cls, "RecordTwo", kBind);
    ASSERT_TRUE(tick && record && recordTwo);
    tick();
    record(4);
    recordTwo(2, 3);
    EXPECT_EQ(s_calls, (std::vector<int>{-1, 4, 23}));
    // Neither a wider parameter type nor a result that the function does not have is accepted, and
    // both refusals come back as empty callables.
    EXPECT_FALSE(Reflection::FindStaticAction<int64_t>(assm, cls, "Record", kBind));
    EXPECT_FALSE(SS::System::Reflection().FindStaticFunc<int(int)>(assm, cls, "Record", kBind));
}
