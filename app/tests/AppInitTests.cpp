/*
 * Tests how start-up chooses the language and builds the application's parts. A stored preference
 * comes first, then the system language, then US, and the system language itself is derived from
 * locale names in the environment. The first group calls those steps directly against an in-memory
 * preference store, without starting the application. The second group runs the whole start-up and
 * inspects the stored components, their objects in the scene and the log, including scenes where
 * an object of the expected name exists beforehand.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <optional>
#include <string>

#include "app/interface/AppInit.h"
#include "app/interface/InnerApp.h"
#include "app/interface/ProcessState.h"
#include "app/tests/AppRuntimeFixture.h"
#include "base/interface/Disk.h"
#include "platform/interface/PreferenceStore.h"
#include "platform/interface/ProcessState.h"

namespace {

using Kiro::K::KiroSystem::Localization;
using Kiro::SS::Inner::Init::AppInit;
using Kiro::SS::Inner::Init::SystemLanguage;

// Sets or clears environment variables for one test and puts the old values back.
class ScopedEnvironment {
public:
    void Set(const char* name, const char* value) {
        // Saves a value on the first change of each name. A later Set() of the same name would
        // otherwise record the test's own value as the old one.
        if (!_saved.count(name)) {
            const char* old = std::getenv(name);
            // An unset variable is saved as nullopt and an empty one as an empty string, so each
            // is put back as it was. The text is copied because getenv's pointer may not survive a
            // later change to the environment.
            _saved[name] = old ? std::optional<std::string>(old) : std::nullopt;
        }
        if (value)
            ::setenv(name, value, 1);
        else
            ::unsetenv(name);
    }
    // Runs however the test's scope is left, so a failed assertion does not carry the changed
    // locale into later tests.
    ~ScopedEnvironment() {
        for (const auto& [name, value] : _saved) {
            if (value)
                ::setenv(name.c_str(), value->c_str(), 1);
            else
                ::unsetenv(name.c_str());
        }
    }

private:
    std::map<std::string, std::optional<std::string>> _saved;
};

class AppInitLanguageTest : public ::testing::Test {
protected:
    void SetUp() override {
        Platform::ResetProcessState();
        // Comes after the reset, which would otherwise be free to drop the store just installed.
        // The platform keeps a pointer to Prefs, and TearDown resets it while Prefs still exists.
        Platform::SetPreferences(&Prefs);
    }
    void TearDown() override {
        Kiro::App::ResetProcessState();
        Platform::ResetProcessState();
    }
    Platform::MemoryPreferenceStore Prefs;
};

TEST_F(AppInitLanguageTest, ThePreferenceWinsWhenItNamesALanguage) {
    struct Case {
        std::optional<int> Stored;
        SystemLanguage System;
        Localization Chosen;
    };
    // Stored values 0 to 3 name US, KR, JP and TW and beat the system language: 2 on a Korean
    // system gives JP. Values outside that range, such as 4 or -2, count as no choice and the
    // system language decides. Languages without a localization of their own end at US, and all
    // three Chinese values give TW.
    const Case cases[] = {
        {2, SystemLanguage::Korean, Localization::JP},
        {0, SystemLanguage::Korean, Localization::US},
        {3, SystemLanguage::Unknown, Localization::TW},
        {1, SystemLanguage::Japanese, Localization::KR},
        {4, SystemLanguage::Japanese, Localization::JP},
        {-2, SystemLanguage::Korean, Localization::KR},
        {-1, SystemLanguage::Chinese, Localization::TW},
        {std::nullopt, SystemLanguage::ChineseSimplified, Localization::TW},
        {std::nullopt, SystemLanguage::ChineseTraditional, Localization::TW},
        {std::nullopt, SystemLanguage::Chinese, Localization::TW},
        {std::nullopt, SystemLanguage::Korean, Localization::KR},
        {std::nullopt, SystemLanguage::Japanese, Localization::JP},
        {std::nullopt, SystemLanguage::Unknown, Localization::US},
        {std::nullopt, static_cast<SystemLanguage>(10), Localization::US},
        {std::nullopt, static_cast<SystemLanguage>(14), Localization::US},
        {std::nullopt, static_cast<SystemLanguage>(9999), Localization::US},
    };
    for (const Case& c : cases) {
        // Clears the value of the previous case, so that the cases with nothing stored really find
        // nothing.
        Kiro::KiroSystem::IO::Disk::DeleteAll();
        if (c.Stored) Kiro::KiroSystem::IO::Disk::SetInt("Localization", *c.Stored);
        // The source refers to this turn's case, so each turn installs its own before asking for
        // the language.
        AppInit::SetSystemLanguageSource([&c] { return c.System; });
        EXPECT_EQ(AppInit::GetLocalization(), c.Chosen)
            << "stored " << (c.Stored ? std::to_string(*c.Stored) : "none") << ", system "
            << static_cast<int>(c.System);
    }
}

TEST_F(AppInitLanguageTest, AStoredTextIsNoLanguage) {
    // The text "2" is not read as the number 2, which would have chosen JP. The Korean system
    // language decides instead.
    Kiro::KiroSystem::IO::Disk::SetString("Localization", "2");
    AppInit::SetSystemLanguageSource([] { return SystemLanguage::Korean; });
    EXPECT_EQ(AppInit::GetLocalization(), Localization::KR);
}

TEST(AppInitSystemLanguageTest, LocaleNames) {
    struct Case {
        const char* Locale;
        SystemLanguage Language;
    };
    // The language part is compared whole and without regard to case: "KO_kr" is Korean but
    // "kok_IN" is not. Encoding and modifier are ignored. For Chinese, TW, HK or Hant means
    // traditional and CN or SG simplified, while a bare "zh" stays general.
    const Case cases[] = {
        {"ko_KR.UTF-8", SystemLanguage::Korean},
        {"ko", SystemLanguage::Korean},
        {"KO_kr", SystemLanguage::Korean},
        {"ja_JP.eucJP", SystemLanguage::Japanese},
        {"zh_TW.UTF-8", SystemLanguage::ChineseTraditional},
        {"zh_HK", SystemLanguage::ChineseTraditional},
        {"zh_Hant_TW", SystemLanguage::ChineseTraditional},
        {"zh-Hant", SystemLanguage::ChineseTraditional},
        {"zh_CN.UTF-8", SystemLanguage::ChineseSimplified},
        {"zh_CN.UTF-8@pinyin", SystemLanguage::ChineseSimplified},
        {"zh_SG", SystemLanguage::ChineseSimplified},
        {"zh", SystemLanguage::Chinese},
        {"en_US.UTF-8", SystemLanguage::Unknown},
        {"fr_FR", SystemLanguage::Unknown},
        {"kok_IN", SystemLanguage::Unknown},
        {"C", SystemLanguage::Unknown},
        {"POSIX", SystemLanguage::Unknown},
        {"", SystemLanguage::Unknown},
    };
    for (const Case& c : cases) EXPECT_EQ(AppInit::SystemLanguageOfLocale(c.Locale), c.Language) << c.Locale;
}

TEST(AppInitSystemLanguageTest, EnvironmentPrecedenceIsLcAllThenLcMessagesThenLang) {
    ScopedEnvironment env;
    // All three are cleared first, so the settings of the machine running the tests have no say.
    // Each variable is then set in rising order of precedence, so every change of the result comes
    // from the one just added.
    env.Set("LC_ALL", nullptr);
    env.Set("LC_MESSAGES", nullptr);
    env.Set("LANG", nullptr);
    EXPECT_EQ(AppInit::SystemLanguageOfEnvironment(), SystemLanguage::Unknown);
    env.Set("LANG", "ja_JP.UTF-8");
    EXPECT_EQ(AppInit::SystemLanguageOfEnvironment(), SystemLanguage::Japanese);
    env.Set("LC_MESSAGES", "ko_KR.UTF-8");
    EXPECT_EQ(AppInit::SystemLanguageOfEnvironment(), SystemLanguage::Korean);
    env.Set("LC_ALL", "");
    EXPECT_EQ(AppInit::SystemLanguageOfEnvironment(), SystemLanguage::Korean) << "an empty LC_ALL is not set";
    env.Set("LC_ALL", "zh_TW");
    EXPECT_EQ(AppInit::SystemLanguageOfEnvironment(), SystemLanguage::ChineseTraditional);
    // No source is installed in this test, and the answer matches the environment's.
    EXPECT_EQ(AppInit::CurrentSystemLanguage(), SystemLanguage::ChineseTraditional);
}

}  // namespace

namespace {

using Kiro::Testing::AppRuntimeTest;

// Names come in child order, which for the behaviour root shows the order in which start-up placed
// its components.
std::vector<std::string> ChildNames(const Platform::GameObject& object) {
    std::vector<std::string> names;
    for (size_t i = 0; i < object.ChildCount(); ++i) names.push_back(object.Child(i)->Name());
    return names;
}

class AppInitTest : public AppRuntimeTest {};

TEST_F(AppInitTest, MakesTheSevenInOrderAndChoosesTheLanguage) {
    Kiro::KiroSystem::IO::Disk::SetInt("Localization", 2);
    // Starts from a language that is neither the stored one nor the default, so JP afterwards can
    // only come from start-up's own choice.
    Kiro::KiroSystem::EnumSystem::FocusLocalization = Localization::KR;
    StartApp();
    EXPECT_EQ(Kiro::KiroSystem::EnumSystem::FocusLocalization, Localization::JP);
    EXPECT_TRUE(Kiro::SS::App::Config);
    EXPECT_TRUE(Kiro::SS::App::Info);
    EXPECT_TRUE(Kiro::SS::App::DynamicCode);
    EXPECT_TRUE(Kiro::SS::App::Process);
    EXPECT_TRUE(Kiro::SS::App::Behavior);
    EXPECT_TRUE(Kiro::SS::App::Community);
    EXPECT_TRUE(Kiro::SS::App::Mgr);
    // Seven parts are stored but five have objects here: the configuration and the info do not
    // appear under the root.
    Platform::GameObject* root = Kiro::SS::Inner::App::BehaviorRoot();
    EXPECT_EQ(ChildNames(*root), (std::vector<std::string>{"AppDynamicCode", "AppProcess", "AppBehavior",
                                                           "AppCommunity", "AppKiroMgr"}));
    // The manager's creation step found the process component stored and started
    // its end-of-frame routine there, the first routine of the run.
    ASSERT_EQ(Kiro::App::KiroCoroutine::Workings.size(), 1u);
    EXPECT_EQ(Kiro::App::KiroCoroutine::Workings[0]->InnerId, 1);
    EXPECT_TRUE(DevErrors().empty());
    // Nothing is initialised by start-up itself.
    EXPECT_FALSE(Kiro::SS::App::Mgr->IsKiroBehaviorInitialized());
    EXPECT_FALSE(Kiro::SS::App::Process->CanUpdate());
}

TEST_F(AppInitTest, TheSystemLanguageDecidesWithoutAPreference) {
    // Set before StartApp(), because the language is chosen during start-up. The plain name is the
    // fixture's member here, hence the type written out in full.
    SystemLanguage = Kiro::SS::Inner::Init::SystemLanguage::ChineseSimplified;
    StartApp();
    EXPECT_EQ(Kiro::KiroSystem::EnumSystem::FocusLocalization, Localization::TW);
}

TEST_F(AppInitTest, AComponentAlreadyInTheSceneIsUsedWhereItStands) {
    Platform::GameObject* holder = Platform::GameObject::Create("Holder");
    Kiro::App::AppProcess* existing =
        Platform::GameObject::Create("AppProcess", holder)->AddComponent<Kiro::App::AppProcess>();
    StartApp();
    // Start-up finds the object by name below another parent, stores its component and does not
    // move it. The root therefore has four children instead of five.
    EXPECT_EQ(Kiro::SS::App::Process.Get(), existing);
    EXPECT_EQ(existing->Owner().Parent(), holder);
    EXPECT_EQ(ChildNames(*Kiro::SS::Inner::App::BehaviorRoot()),
              (std::vector<std::string>{"AppDynamicCode", "AppBehavior", "AppCommunity", "AppKiroMgr"}));
    Step(3);
    // Standing outside the behaviour root does not keep the component from being initialised by
    // the frames that follow.
    EXPECT_TRUE(existing->CanUpdate());
}

// An object named after a component but without it makes its creator give none;
// start-up says so and gives that object the component, so the run goes on.
TEST_F(AppInitTest, AnObjectOfTheRightNameWithoutItsComponentIsRepaired) {
    Platform::GameObject* bare = Platform::GameObject::Create("AppProcess");
    StartApp();
    ASSERT_TRUE(Kiro::SS::App::Process);
    // The component is added to the object that was already there, not to a second one of the same
    // name.
    EXPECT_EQ(&Kiro::SS::App::Process->Owner(), bare);
    const std::vector<std::string> errors = DevErrors();
    const bool named = std::any_of(errors.begin(), errors.end(), [](const std::string& e) {
        // Compares the beginning of the message alone, so the wording after it may vary.
        return e.rfind("AppInit: the scene object \"AppProcess\" has no Kiro.App.AppProcess component", 0) ==
               0;
    });
    EXPECT_TRUE(named) << ::testing::PrintToString(errors);
    ASSERT_EQ(Kiro::App::KiroCoroutine::Workings.size(), 1u) << "the end-of-frame routine started";

    // A missing process component would show up here: the frames must run until both the manager
    // and the repaired component may update.
    Step(3);
    EXPECT_TRUE(Kiro::SS::App::Mgr->CanUpdate());
    EXPECT_TRUE(Kiro::SS::App::Process->CanUpdate());
    Kiro::SS::App::Process->SendSignal("S");
    Step();
    // This is a separate list from DevErrors(), which already holds the repair message and so
    // could not be expected empty.
    EXPECT_TRUE(Errors().empty()) << ::testing::PrintToString(Errors());
}

}  // namespace
