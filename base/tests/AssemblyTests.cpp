/*
 * Checks the cached lookup of assemblies by name and the registry of classes beneath it. The
 * lookup tests load assemblies into the process-wide registry, call FindAssembly, then compare the
 * object's address, the number of cached entries and the captured log. The class tests mostly use
 * a local LoadedAssembly, which leaves the process registry untouched. Because process-wide
 * assemblies outlast a test, the choice between Load, which adds another assembly on each call,
 * and LoadOnce, which reuses one, matters throughout.
 */
#include <gtest/gtest.h>

#include <string>

#include "base/interface/Assembly.h"
#include "base/interface/AssemblyRegistry.h"
#include "base/interface/Dev.h"
#include "base/interface/Exceptions.h"

using namespace Kiro;
using namespace Kiro::KiroSystem;

namespace {

// The registry and the cache live for the process, so every test empties the
// cache and uses assembly names no other test loads twice.
class AssemblyLookup : public ::testing::Test {
protected:
    void SetUp() override { Assembly::ResetCacheForTests(); }
    void TearDown() override { Assembly::ResetCacheForTests(); }

    CapturingLogSink _log;
    // Declared after _log, so it is built on a finished sink and destroyed before that sink goes.
    ScopedLogSink _guard{_log};
};

}  // namespace

TEST_F(AssemblyLookup, FindsTheAssemblyByItsExactNameAndKeepsIt) {
    // LoadOnce, since another test here asks for the same name. A second Load would leave two
    // assemblies called AppPassive, and the lookup would fail as ambiguous.
    LoadedAssembly& app = AssemblyRegistry::Process().LoadOnce("AppPassive");
    EXPECT_EQ(&Assembly::FindAssembly("AppPassive"), &app);
    EXPECT_EQ(&SS::System::Assembly().FindAssembly(std::string("AppPassive")), &app);
    EXPECT_EQ(Assembly::CachedCountForTests(), 1u);
    EXPECT_TRUE(_log.Entries.empty());
}

TEST_F(AssemblyLookup, SecondLookupIsServedFromTheCacheWithoutScanning) {
    // A name of its own on every run, as the registry keeps what earlier runs loaded.
    static int s_run = 0;
    const std::string name = "CachedOnceProbe" + std::to_string(++s_run);
    LoadedAssembly& first = AssemblyRegistry::Process().Load(name);
    // ASSERT rather than EXPECT: the rest of the test means nothing unless this call has filled
    // the cache.
    ASSERT_EQ(&Assembly::FindAssembly(name), &first);
    // A scan would now see two assemblies of that name and fail.
    AssemblyRegistry::Process().Load(name);
    EXPECT_EQ(&Assembly::FindAssembly(name), &first);
    EXPECT_TRUE(_log.Entries.empty());
}

TEST_F(AssemblyLookup, AMissLogsTheNameAndThrowsEveryTime) {
    AssemblyRegistry::Process().LoadOnce("AppPassive");
    // The near misses differ from the loaded name only in case or by a trailing blank, so a lookup
    // that folded case or trimmed its input would find AppPassive and fail the test.
    for (const std::string name : {"appPassive", "APPPASSIVE", "AppPassive ", "", "NoSuchAssembly"}) {
        SCOPED_TRACE("name '" + name + "'");
        _log.Entries.clear();
        for (int attempt = 0; attempt < 2; ++attempt) {
            EXPECT_THROW(Assembly::FindAssembly(name), KeyNotFoundException);
        }
        // A miss is never cached: the second attempt scans and logs again.
        const LogEntry expected{LogLevel::Error, "Assembly " + name + " 을 찾지 못했다"};
        // Comparing the whole list shows that each attempt logs exactly one entry and that nothing
        // else is logged.
        EXPECT_EQ(_log.Entries, (std::vector<LogEntry>{expected, expected}));
    }
    EXPECT_EQ(Assembly::CachedCountForTests(), 0u);
}

TEST_F(AssemblyLookup, TwoAssembliesOfOneNameFailWithoutLoggingOrCaching) {
    AssemblyRegistry::Process().Load("TwinAssemblyProbe");
    AssemblyRegistry::Process().Load("TwinAssemblyProbe");
    EXPECT_THROW(Assembly::FindAssembly("TwinAssemblyProbe"), InvalidOperationException);
    // The repeat shows that the first failure left nothing behind in the cache that would let a
    // later call pick one of the twins.
    EXPECT_THROW(Assembly::FindAssembly("TwinAssemblyProbe"), InvalidOperationException);
    EXPECT_EQ(Assembly::CachedCountForTests(), 0u);
    EXPECT_TRUE(_log.Entries.empty());
}

TEST_F(AssemblyLookup, ANullNameIsAnArgumentErrorBeforeAnyLog) {
    // A typed variable, so that the call receives a null C string.
    const char* none = nullptr;
    EXPECT_THROW(Assembly::FindAssembly(none), ArgumentNullException);
    EXPECT_TRUE(_log.Entries.empty());
}

TEST(SystemHolder, ServicesAreMadeOnceAndKept) {
    EXPECT_EQ(&SS::System::Assembly(), &SS::System::Assembly());
}

namespace {

// Three shapes of class for CreateInstance: one that can be made without arguments, one that is
// abstract, and one whose only ordinary constructor needs an argument.
class Plain : public Object {};
class Abstract : public Object {
public:
    virtual void Run() = 0;
};
class NeedsArgument : public Object {
public:
    explicit NeedsArgument(int) {}
};

}  // namespace

TEST(AssemblyRegistry, ClassesAreFoundByExactFullNameAndByCppType) {
    LoadedAssembly assm("RegistryProbe");
    // The reference is compared after three more classes have been added, so registering a class
    // must not move the earlier ones.
    TypeInfo& plain = assm.AddType<Plain>("Kiro.Test.Plain");
    assm.AddType<Abstract>("Kiro.Test.Abstract");
    assm.AddType<NeedsArgument>("Kiro.Test.NeedsArgument");
    // Registered by name alone, with no C++ type behind it; it can be found but not created.
    assm.AddType("Kiro.Test.StaticOnly");

    EXPECT_EQ(assm.FindType("Kiro.Test.Plain"), &plain);
    EXPECT_EQ(assm.FindType("kiro.test.plain"), nullptr);
    EXPECT_EQ(assm.FindType("Plain"), nullptr);
    EXPECT_EQ(assm.FindType(typeid(Plain)), &plain);
    EXPECT_EQ(assm.FindType(typeid(int)), nullptr);

    auto made = assm.CreateInstance("Kiro.Test.Plain");
    ASSERT_NE(made, nullptr);
    // Compares the dynamic type, as the result is handled through a pointer to a base.
    EXPECT_EQ(typeid(*made), typeid(Plain));
    // The first three are registered but cannot be made, the last is not registered at all. Both
    // cases give null rather than an exception.
    for (const char* uncreatable :
         {"Kiro.Test.Abstract", "Kiro.Test.NeedsArgument", "Kiro.Test.StaticOnly", "None"}) {
        SCOPED_TRACE(uncreatable);
        EXPECT_EQ(assm.CreateInstance(uncreatable), nullptr);
    }
    EXPECT_FALSE(assm.FindType("Kiro.Test.StaticOnly")->CanCreate());
}

TEST(AssemblyRegistry, ASecondClassOfTheSameNameIsRefused) {
    LoadedAssembly assm("RegistryProbe");
    TypeInfo& first = assm.AddType<Plain>("Kiro.Test.Plain");
    // The full name alone decides: this second entry has no C++ type, yet it collides with Plain.
    // The checks below show that the refused call changed nothing.
    EXPECT_THROW(assm.AddType("Kiro.Test.Plain"), DuplicateKeyException);
    EXPECT_EQ(assm.Types().size(), 1u);
    EXPECT_EQ(assm.FindType("Kiro.Test.Plain"), &first);
}

TEST(AssemblyRegistry, TypeTestsByName) {
    LoadedAssembly assm("RegistryProbe");
    // AddBase returns the type itself, which lets the calls chain and the result bind to the
    // reference.
    TypeInfo& type = assm.AddType<Plain>("Kiro.App.AppBehavior_Custom")
                         .AddBase("Kiro.App.IAppBehavior_Custom")
                         .AddBase("Kiro.App.IDynamicCompileCode");
    // A type counts as implementing its own name, beside the bases added to it.
    EXPECT_TRUE(type.Implements("Kiro.App.AppBehavior_Custom"));
    EXPECT_TRUE(type.Implements("Kiro.App.IDynamicCompileCode"));
    EXPECT_FALSE(type.Implements("Kiro.App.IAppBehaviorPassive"));
}

TEST(AssemblyRegistry, LoadOnceReturnsTheLoadedAssemblyAndObjectsFindTheirNewestClass) {
    AssemblyRegistry& registry = AssemblyRegistry::Process();
    LoadedAssembly& once = registry.LoadOnce("LoadOnceProbe");
    EXPECT_EQ(&registry.LoadOnce("LoadOnceProbe"), &once);

    // Local to this test, so no other test can have registered a class for this C++ type.
    struct Rebuilt : Object {};
    // Full names need to be unique only within one assembly, so the same class can be registered
    // in both builds. Load makes a fresh assembly on each run; with LoadOnce a repeated run would
    // add the class twice and throw.
    const TypeInfo& older = registry.Load("OlderBuildProbe").AddType<Rebuilt>("Kiro.Test.Rebuilt");
    const TypeInfo& newer = registry.Load("NewerBuildProbe").AddType<Rebuilt>("Kiro.Test.Rebuilt");
    Rebuilt obj;
    EXPECT_NE(&older, &newer);
    EXPECT_EQ(registry.FindTypeOf(obj), &newer);
    // Plain is registered only in the local assemblies of other tests, which the process registry
    // does not search.
    EXPECT_EQ(registry.FindTypeOf(Plain()), nullptr);
}
