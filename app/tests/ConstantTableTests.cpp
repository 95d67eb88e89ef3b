/*
 * Checks the constant tables through the calls other code makes: rows found by index, by 32-bit
 * hash and by name, and the way back through Index, IsValid and ToString. The fixture's tests
 * first register the application's assemblies, then compare answers, round trips, stored names and
 * the lists of registered types and functions. The last two tests use tables whose binding is
 * incomplete, one without its assembly and one with a function of another signature, and check
 * which calls throw. They all work on the one registry of the process, so what a test registers is
 * still there for the next.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "app/generated/AppPassive.h"
#include "app/generated/AppTables.h"
#include "app/generated/Localization.h"
#include "app/interface/AppAssemblies.h"
#include "app/tests/generated/Shapes.h"
#include "app/tests/generated/ShapesImpl.h"
#include "app/tests/support/ShapeAssemblies.h"
#include "base/interface/Assembly.h"
#include "base/interface/AssemblyRegistry.h"
#include "base/interface/LogSink.h"

namespace {

using namespace Kiro;
using K::App::CommunityCallingTime;
using K::App::PuzzleDifficulty;
using K::App::RewardAdsPlatform;
using K::App::RewardAdsResult;

class ConstantTableTest : public ::testing::Test {
protected:
    // Runs before each test of this fixture on the same process-wide registry, so from the second
    // test on the assemblies are already there and registering has to put up with that.
    void SetUp() override { App::RegisterAppAssemblies(KiroSystem::AssemblyRegistry::Process()); }
};

// Gives an enumeration value as its plain number, so that rows of different tables fit one list of
// cases. A value without an enumerator keeps its number, such as 7.
template <class E>
int32_t N(E e) {
    return static_cast<int32_t>(e);
}

// The answers the rest of the system relies on, one line each.
TEST_F(ConstantTableTest, KnownAnswers) {
    struct Case {
        const char* What;
        // Holds the call, not its result: the lookup runs in the loop below, and tables of
        // different enumeration types share one signature.
        std::function<int32_t()> Got;
        int32_t Expected;
    };
    using R = RewardAdsResult::E;
    // A hash or name without a row gives -1, the number of None, and does not throw; the empty and
    // the null name do the same. Names are compared with case, so "Skipped" is found and "skipped"
    // is not, and "None" is no row's name although the enumerator exists. Hashes are signed, hence
    // the negative ones.
    const Case cases[] = {
        {"GetByIndex(7) is the value 7", [] { return N(RewardAdsResult::GetByIndex(7)); }, 7},
        {"GetByIndex(-1) is None", [] { return N(RewardAdsResult::GetByIndex(-1)); }, -1},
        {"hash of Success", [] { return N(RewardAdsResult::GetByHash32(1607308902)); }, N(R::Success)},
        {"hash of Skipped", [] { return N(RewardAdsResult::GetByHash32(-503544807)); }, N(R::Skipped)},
        {"hash of NotLoaded", [] { return N(RewardAdsResult::GetByHash32(1096281793)); }, 3},
        {"hash 0", [] { return N(RewardAdsResult::GetByHash32(0)); }, -1},
        {"name Skipped", [] { return N(RewardAdsResult::GetByName("Skipped")); }, N(R::Skipped)},
        {"name skipped", [] { return N(RewardAdsResult::GetByName("skipped")); }, -1},
        {"empty name", [] { return N(RewardAdsResult::GetByName("")); }, -1},
        {"name None", [] { return N(RewardAdsResult::GetByName("None")); }, -1},
        {"null name", [] { return N(RewardAdsResult::GetByName(static_cast<const char*>(nullptr))); }, -1},
        {"Index(NotLoaded)", [] { return RewardAdsResult_Extention::Index(R::NotLoaded); }, 3},
        {"GetByIndex(3)", [] { return N(RewardAdsResult::GetByIndex(3)); }, N(R::NotLoaded)},
        {"name AfterUpdate",
         [] { return CommunityCallingTime_Extention::Index(CommunityCallingTime::GetByName("AfterUpdate")); },
         1},
        {"Index(BeforeUpdate)",
         [] { return CommunityCallingTime_Extention::Index(CommunityCallingTime::E::BeforeUpdate); }, 0},
        {"hash of Unity", [] { return N(RewardAdsPlatform::GetByHash32(1362971972)); },
         N(RewardAdsPlatform::E::Unity)},
        {"hash of Google", [] { return N(RewardAdsPlatform::GetByHash32(-1608510466)); }, 0},
        {"hash of FaceBook", [] { return N(RewardAdsPlatform::GetByHash32(1489478561)); }, 1},
        {"platform GetByIndex(3)", [] { return N(RewardAdsPlatform::GetByIndex(3)); }, 3},
        {"name Normal", [] { return N(PuzzleDifficulty::GetByName("Normal")); },
         N(PuzzleDifficulty::E::Normal)},
        {"name NORMAL", [] { return N(PuzzleDifficulty::GetByName("NORMAL")); }, -1},
        {"hash of Hard", [] { return N(PuzzleDifficulty::GetByHash32(1203222124)); }, 2},
    };
    for (const Case& c : cases) EXPECT_EQ(c.Got(), c.Expected) << c.What;

    // GetByIndex hands back a number that has no row: 7 comes back as 7 and platform 3 as 3. A
    // caller with a number from outside has to ask IsValid before using the result as a row.
    EXPECT_FALSE(RewardAdsResult_Extention::IsValid(RewardAdsResult::GetByIndex(7)));
    EXPECT_FALSE(RewardAdsPlatform_Extention::IsValid(RewardAdsPlatform::GetByIndex(3)));
    EXPECT_FALSE(RewardAdsResult_Extention::IsValid(R::None));
    // The valid rows run from Begin up to, but not including, End, so End is refused and End - 1
    // accepted.
    EXPECT_FALSE(RewardAdsResult_Extention::IsValid(static_cast<R>(RewardAdsResult::End)));
    EXPECT_TRUE(RewardAdsResult_Extention::IsValid(static_cast<R>(RewardAdsResult::Begin)));
    EXPECT_TRUE(RewardAdsResult_Extention::IsValid(static_cast<R>(RewardAdsResult::End - 1)));
}

// Rows travel as plain numbers (advertisement outcomes through a callback,
// networks tried in row order with wrap-around), so GetByIndex and Index
// undo each other over every row.
TEST_F(ConstantTableTest, RowsRoundTripThroughTheirNumbers) {
    for (RewardAdsResult::E e : RewardAdsResult::Kinds)
        EXPECT_EQ(RewardAdsResult::GetByIndex(RewardAdsResult_Extention::Index(e)), e);
    // The modulo by End makes the step from the last row lead to the first. Google is 0, FaceBook
    // 1 and Unity 2, so Unity gives (2 + 1) % 3 = 0, which is Google again.
    auto next = [](RewardAdsPlatform::E e) {
        return RewardAdsPlatform::GetByIndex((RewardAdsPlatform_Extention::Index(e) + 1) %
                                             RewardAdsPlatform::End);
    };
    EXPECT_EQ(next(RewardAdsPlatform::E::Google), RewardAdsPlatform::E::FaceBook);
    EXPECT_EQ(next(RewardAdsPlatform::E::Unity), RewardAdsPlatform::E::Google);
}

TEST_F(ConstantTableTest, ToStringMakesEachNameOnceAndRefusesWhatIsNoRow) {
    // Kept as a reference, because the address is what the next checks compare: a second call must
    // return the same stored string, not an equal copy.
    const std::string& unknown = RewardAdsResult_Extention::ToString(RewardAdsResult::E::Unknown);
    EXPECT_EQ(unknown, "Unknown");
    EXPECT_EQ(&RewardAdsResult_Extention::ToString(RewardAdsResult::E::Unknown), &unknown);
    // None is -1 and lies below the first row, and 5 is no row of this table either. For
    // CommunityCallingTime, with rows 0 and 1, 2 is the first number past the end. ToString throws
    // for each of them instead of giving an empty text.
    EXPECT_THROW(RewardAdsResult_Extention::ToString(RewardAdsResult::E::None), IndexOutOfRangeException);
    EXPECT_THROW(RewardAdsResult_Extention::ToString(static_cast<RewardAdsResult::E>(5)),
                 IndexOutOfRangeException);
    EXPECT_THROW(CommunityCallingTime_Extention::ToString(static_cast<CommunityCallingTime::E>(2)),
                 IndexOutOfRangeException);
    // A failed call stores nothing: the real rows are unaffected.
    EXPECT_EQ(&RewardAdsResult_Extention::ToString(RewardAdsResult::E::Unknown), &unknown);
}

TEST_F(ConstantTableTest, RegistrationAddsEachClassOnceWithItsFunctionsInBindingOrder) {
    KiroSystem::AssemblyRegistry& registry = KiroSystem::AssemblyRegistry::Process();
    // Registering again after the fixture's set-up must neither throw nor add a class twice; the
    // counts of 8 and 4 below would grow if it did.
    EXPECT_NO_THROW(Generated::RegisterAppPassive(registry));
    EXPECT_NO_THROW(Generated::RegisterLocalization(registry));
    const KiroSystem::LoadedAssembly& passive = KiroSystem::Assembly::FindAssembly("AppPassive");
    // The assembly holds the split components' generated halves and the bus classes too; the tables are the
    // Impl classes of the generated namespace.
    std::vector<const KiroSystem::TypeInfo*> tables;
    for (const auto& type : passive.Types()) {
        if (type->FullName().starts_with("Kiro.K.") && type->FullName().ends_with("Impl"))
            tables.push_back(type.get());
    }
    ASSERT_EQ(tables.size(), 8u);
    for (const KiroSystem::TypeInfo* type : tables) {
        // The order is part of the check: vectors compare element by element, so the same six
        // names in another order fail.
        std::vector<std::string> functions;
        for (const KiroSystem::StaticFunctionInfo& f : type->Functions()) functions.push_back(f.Name);
        EXPECT_EQ(functions, (std::vector<std::string>{"GetByIndex", "GetByHash32", "GetByName", "IsValid",
                                                       "Index", "ToString"}))
            << type->FullName();
    }
    const KiroSystem::LoadedAssembly& stores = KiroSystem::Assembly::FindAssembly("Localization");
    ASSERT_EQ(stores.Types().size(), 4u);
    for (const auto& type : stores.Types()) {
        // The interface is asked for by its full name as text, so renaming it or its namespace
        // breaks this check without a compile error.
        EXPECT_TRUE(type->Implements("Kiro.KiroSystem.ILocalization")) << type->FullName();
        EXPECT_TRUE(type->CanCreate()) << type->FullName();
    }
}

// A table whose generated assembly is not loaded fails at every use, each
// time logging which assembly it looked for.
TEST(ConstantTableBinding, AMissingAssemblyIsLoggedAndFailsEveryUse) {
    Testing::RegisterShapeAssemblies();
    CapturingLogSink log;
    // Declared after log and so destroyed before it, which means the scope never outlives the sink
    // it was given.
    ScopedLogSink scope(log);
    using Lost = K::App::Shapes::Lost;
    EXPECT_THROW(Lost::GetByIndex(0), KeyNotFoundException);
    EXPECT_THROW(Shapes__Lost_Extention::ToString(Lost::E::Only), KeyNotFoundException);
    // Two uses, two entries: the failed search is not remembered, so the second call searches and
    // logs again.
    ASSERT_EQ(log.Entries.size(), 2u);
    for (const LogEntry& entry : log.Entries) {
        EXPECT_EQ(entry.Level, LogLevel::Error);
        // The Korean text says that the assembly MissingPassive could not be found.
        EXPECT_EQ(entry.Message, "Assembly MissingPassive 을 찾지 못했다");
    }
}

// A function registered with another signature binds to an empty callable:
// the table works, and only the calls through that callable fail.
TEST(ConstantTableBinding, AFunctionOfAnotherSignatureFailsOnlyWhenCalled) {
    using Impl = K::App::Shapes::BrokenImpl;
    using Broken = K::App::Shapes::Broken;
    KiroSystem::LoadedAssembly& assembly = KiroSystem::AssemblyRegistry::Process().LoadOnce("BrokenPassive");
    // The registry outlives the test, so a repeated run in the same process finds the class
    // already there and must not add it again.
    if (assembly.FindType("Kiro.K.App.Shapes.BrokenImpl") == nullptr) {
        // GetByName alone goes in through a lambda that takes const std::string&, which is not the
        // signature the table binds with. Its callable therefore stays empty, while the other five
        // bind as usual.
        assembly.AddType<Impl>("Kiro.K.App.Shapes.BrokenImpl")
            .AddStaticFunc("GetByIndex", &Impl::GetByIndex)
            .AddStaticFunc("GetByHash32", &Impl::GetByHash32)
            .AddStaticFunc<Broken::E(const std::string&)>(
                "GetByName", [](const std::string& name) { return Impl::GetByName(name); })
            .AddStaticFunc("IsValid", &Impl::IsValid)
            .AddStaticFunc("Index", &Impl::Index)
            .AddStaticFunc("ToString", &Impl::ToString);
    }
    EXPECT_EQ(Broken::GetByIndex(0), Broken::E::Only);
    // The empty callable shows only here, as a NullReferenceException, unlike the
    // KeyNotFoundException of a missing assembly. The calls before and after it still answer.
    EXPECT_THROW(Broken::GetByName("Only"), NullReferenceException);
    EXPECT_EQ(Shapes__Broken_Extention::ToString(Broken::E::Only), "Only");
}

}  // namespace
