/*
 * Tests which folder is chosen as the resource root when several places may hold a pack. The
 * fixture builds a scratch tree with one folder per place, and a test turns some of them into
 * packs by adding an R subfolder. It then passes the places as sources to the resolver and
 * compares the chosen folder and the captured warnings. The last test uses the real process
 * environment and executable instead. The log writer, working folder and environment variable are
 * process-wide, so they are saved and put back.
 */
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/interface/PlatformLog.h"
#include "platform/interface/ResourceRoot.h"

using namespace Platform;
namespace fs = std::filesystem;

namespace {

// A scratch tree with one folder per place the pack may live:
//   given/  env/  prefix/bin/resources/  prefix/share/brewvale/resources/  build/
class ResourceRootTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and the test name keep runs that happen at the same time out of each
        // other's tree.
        _root = fs::temp_directory_path() / ("kiro-resource-root-" + std::to_string(::getpid()) + "-" +
                                             ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears what an interrupted run with the same name may have left, since a stale pack
        // would change the outcome.
        fs::remove_all(_root);
        fs::create_directories(Bin());
        _previousWriter = SetLogWriter([this](LogSeverity severity, std::string_view message) {
            // Other severities are dropped, so the tests can count warnings exactly.
            if (severity == LogSeverity::Warning) Warnings.emplace_back(message);
        });
    }

    void TearDown() override {
        // The installed writer captures `this`, so it has to be replaced before the fixture is
        // destroyed.
        SetLogWriter(_previousWriter);
        std::error_code error;
        // The overload with an error code does not throw, so a folder that cannot be deleted does
        // not fail the test.
        fs::remove_all(_root, error);
    }

    fs::path Given() const { return _root / "given"; }
    fs::path Env() const { return _root / "env"; }
    fs::path Bin() const { return _root / "prefix" / "bin"; }
    fs::path BesideExe() const { return Bin() / "resources"; }
    fs::path Installed() const { return _root / "prefix" / "share" / "brewvale" / "resources"; }
    fs::path Build() const { return _root / "build"; }

    enum class Place { Given, Env, BesideExe, Installed, Build };
    fs::path Folder(Place place) const {
        switch (place) {
            case Place::Given:
                return Given();
            case Place::Env:
                return Env();
            case Place::BesideExe:
                return BesideExe();
            case Place::Installed:
                return Installed();
            case Place::Build:
                return Build();
        }
        // Reached only by a value outside the enumerators, as each of them returns above.
        return {};
    }

    // An R subfolder is what makes a folder count as a pack; the missing parents are created along
    // with it.
    static void MakePack(const fs::path& folder) { fs::create_directories(folder / "R"); }

    // Four sources stand for five places: the folder beside the executable and the installed one
    // are both derived from ExecutableDirectory.
    ResourceRootSources AllSources() const {
        ResourceRootSources sources;
        sources.Override = Given();
        sources.Environment = Env();
        sources.ExecutableDirectory = Bin();
        sources.BuiltIn = Build();
        return sources;
    }

    std::vector<std::string> Warnings;

private:
    fs::path _root;
    LogWriter _previousWriter;
};

TEST_F(ResourceRootTest, TheFirstFolderThatHoldsAPackWinsInOrderOfPrecedence) {
    struct Case {
        const char* Name;
        std::vector<Place> Present;
        Place Expected;
    };
    const Case cases[] = {
        {"all present",
         {Place::Given, Place::Env, Place::BesideExe, Place::Installed, Place::Build},
         Place::Given},
        {"no override", {Place::Env, Place::BesideExe, Place::Installed, Place::Build}, Place::Env},
        {"beside the executable", {Place::BesideExe, Place::Installed, Place::Build}, Place::BesideExe},
        {"install tree", {Place::Installed, Place::Build}, Place::Installed},
        {"build tree only", {Place::Build}, Place::Build},
        {"override and build tree", {Place::Given, Place::Build}, Place::Given},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // Packs from the previous case would otherwise still be there and could win. Bin() itself
        // is not removed, only the resources folder in it.
        for (Place place : {Place::Given, Place::Env, Place::BesideExe, Place::Installed, Place::Build})
            fs::remove_all(Folder(place));
        for (Place place : c.Present) MakePack(Folder(place));
        // Paths compare element by element, so both sides must be free of "..", which the
        // installed candidate contains before it is normalized.
        EXPECT_EQ(ResolveResourceRoot(AllSources()), Folder(c.Expected).lexically_normal());
    }
}

TEST_F(ResourceRootTest, FoldersThatAreMissingOrHoldNoPackAreSkippedAndTheUserIsTold) {
    fs::create_directories(Given());  // exists, but no R/ inside
    fs::create_directories(Env().parent_path());
    MakePack(Installed());
    MakePack(Build());

    EXPECT_EQ(ResolveResourceRoot(AllSources()), Installed().lexically_normal());
    // Three places are passed over but two warnings come: the folder beside the executable is
    // missing too, yet it is skipped silently because nobody named it.
    ASSERT_EQ(Warnings.size(), 2u);
    EXPECT_NE(Warnings[0].find(Given().string()), std::string::npos);
    EXPECT_NE(Warnings[0].find("command line"), std::string::npos);
    EXPECT_NE(Warnings[1].find(Env().string()), std::string::npos);
    EXPECT_NE(Warnings[1].find("BREWVALE_RESOURCES"), std::string::npos);
}

TEST_F(ResourceRootTest, EmptyValuesCountAsNotGivenAndStaySilent) {
    MakePack(Build());
    ResourceRootSources sources = AllSources();
    sources.Override = fs::path();
    sources.Environment = fs::path();
    EXPECT_EQ(ResolveResourceRoot(sources), Build().lexically_normal());
    EXPECT_TRUE(Warnings.empty());
    // The candidates are listed as they were built, with ".." still in the installed one;
    // normalizing happens when the root is resolved.
    EXPECT_EQ(
        ResourceRootCandidates(sources),
        (std::vector<fs::path>{BesideExe(), Bin() / ".." / "share" / "brewvale" / "resources", Build()}));
}

TEST_F(ResourceRootTest, WithNoPackAnywhereTheLastCandidateIsReturnedWithAWarning) {
    EXPECT_EQ(ResolveResourceRoot(AllSources()), Build().lexically_normal());
    ASSERT_FALSE(Warnings.empty());
    // The last warning is checked because the given and environment folders may have added their
    // own before it.
    EXPECT_NE(Warnings.back().find("every resource will be missing"), std::string::npos);

    Warnings.clear();
    // With no sources there is no last candidate to fall back on, so the result is an empty path,
    // still with one warning.
    EXPECT_EQ(ResolveResourceRoot(ResourceRootSources{}), fs::path());
    EXPECT_EQ(Warnings.size(), 1u);
}

TEST_F(ResourceRootTest, ARelativeFolderIsAnchoredAtTheWorkingFolderOfTheLookup) {
    MakePack(Given());
    fs::path previous = fs::current_path();
    fs::current_path(Given().parent_path());
    ResourceRootSources sources;
    sources.Override = fs::path("given");
    fs::path found = ResolveResourceRoot(sources);
    // Put back before the checks, which also shows that the result no longer depends on the
    // working folder.
    fs::current_path(previous);
    EXPECT_TRUE(found.is_absolute());
    EXPECT_EQ(found, Given().lexically_normal());
}

TEST_F(ResourceRootTest, TheProcessLookupReadsTheOverrideTheEnvironmentAndTheExecutable) {
    EXPECT_TRUE(fs::exists(ExecutableDirectory() / "platform_tests"));
    EXPECT_EQ(BuiltInResourceRoot().filename(), "resources") << "the build names no pack folder";

    MakePack(Given());
    MakePack(Env());
    const char* saved = std::getenv(ResourceRootVariable);
    // Copied because setenv may invalidate the text that getenv returned. Afterwards `saved`
    // serves just to tell whether the variable was set.
    std::string savedValue = saved ? saved : "";
    ::setenv(ResourceRootVariable, Env().c_str(), 1);
    // Both folders hold a pack, so the argument must outrank the variable; the next call, without
    // an argument, falls through to it.
    EXPECT_EQ(ResolveResourceRoot(Given().string()), Given().lexically_normal());
    EXPECT_EQ(ResolveResourceRoot(), Env().lexically_normal());
    // An unset variable is removed again and not left behind as an empty one.
    if (saved)
        ::setenv(ResourceRootVariable, savedValue.c_str(), 1);
    else
        ::unsetenv(ResourceRootVariable);
}

}  // namespace
