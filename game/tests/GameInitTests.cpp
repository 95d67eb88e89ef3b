/*
 * Runs the game's start-up chain on the shared fixture and checks the managers it leaves in the
 * SS::Game holders: that each has its custom half bound, where their objects stand in the scene,
 * and that a manager placed beforehand is adopted. The last case binds six components again to a
 * class that is no half and compares the whole error log. That helper finds its objects by name,
 * so the managers must have been started before it is called.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/interface/InnerApp.h"
#include "game/interface/AdsFaceBook.h"
#include "game/interface/AdsGoogle.h"
#include "game/interface/AdsKiroMgr.h"
#include "game/interface/AdsUnity.h"
#include "game/interface/FirebaseAnalytics.h"
#include "game/interface/GameServiceKiroMgr.h"
#include "game/tests/GameFixture.h"

namespace Kiro::Testing {
namespace {

using GameInitTest = GameTest;

// A class of the right name that is no hand-written half at all.
class NotAHalf final : public KiroSystem::Object {};

// Binds the manager's half again from a build whose class of that name is no half at all.
template <class X>
void BindNotAHalf() {
    // The component's object is looked up under the class's short name, so the object must carry
    // exactly that name.
    Platform::GameObject* object = Platform::GameObject::Find(std::string(X::Split.ShortName()));
    // A failed ASSERT leaves only this helper, not the calling case; the missing log line then
    // fails the comparison there as well.
    ASSERT_NE(object, nullptr);
    KiroSystem::LoadedAssembly& replacement = KiroSystem::AssemblyRegistry::Process().LoadOnce("NotHalves");
    const std::string name = X::Split.CustomClassName();
    // The registry belongs to the process, so the type may still be there from an earlier run; it
    // is added only when the lookup finds none.
    if (replacement.FindType(name) == nullptr) replacement.AddType<NotAHalf>(name);
    object->GetComponent<X>()->LoadCustomCode(&replacement);
}

TEST_F(GameInitTest, TheManagersAreMadeInOrderEachBoundBeforeTheNextAndPlacedUnderTheBehaviourRoot) {
    StartApp();
    SS::Inner::Init::GameInit::Init();
    ASSERT_TRUE(SS::Game::AdsMgr);
    ASSERT_TRUE(SS::Game::Service);
    ASSERT_TRUE(SS::Game::Analytics);
    EXPECT_NE(SS::Game::AdsMgr->Custom(), nullptr);
    EXPECT_NE(SS::Game::Service->Custom(), nullptr);
    EXPECT_NE(SS::Game::Analytics->Custom(), nullptr);
    // Each is placed once made and bound: the networks, which the advertisement manager's half makes, come
    // before it.
    Platform::GameObject* root = SS::Inner::App::BehaviorRoot();
    std::vector<std::string> placed;
    for (size_t i = 0; i < root->ChildCount(); ++i) placed.push_back(root->Child(i)->Name());
    // Guards the end() - 6 below, which would point before the first element if there were fewer
    // children.
    ASSERT_GE(placed.size(), 6u);
    // Only the last six children are compared, so whatever was put under the root before them does
    // not matter.
    EXPECT_EQ(std::vector<std::string>(placed.end() - 6, placed.end()),
              (std::vector<std::string>{"AdsGoogle", "AdsUnity", "AdsFaceBook", "AdsKiroMgr",
                                        "GameServiceKiroMgr", "FirebaseAnalytics"}));
    Step(2);
    EXPECT_TRUE(SS::Game::AdsMgr->CanUpdate());
    EXPECT_TRUE(SS::Game::Service->CanUpdate());
    EXPECT_TRUE(SS::Game::Analytics->CanUpdate());
    EXPECT_TRUE(DevLines(LogLevel::Error).empty());
}

TEST_F(GameInitTest, AManagerAlreadyInTheSceneIsUsedWhereItStands) {
    Platform::GameObject* placed = Platform::GameObject::Create("GameServiceKiroMgr");
    Game::GameServiceKiroMgr* existing = placed->AddComponent<Game::GameServiceKiroMgr>();
    StartApp();
    SS::Inner::Init::GameInit::Init();
    // The holder must point at the very component made above, before the start.
    EXPECT_EQ(SS::Game::Service.Get(), existing);
    // Unlike the managers the chain makes itself, an adopted one is not moved under the behaviour
    // root.
    EXPECT_EQ(placed->Parent(), nullptr);
    EXPECT_EQ(CountObjects("GameServiceKiroMgr"), 1u);
}

TEST_F(GameInitTest, AHalfWithoutItsBasesIsReportedWithThePatternsText) {
    StartManagers();
    // The order of these calls is the order of the expected messages. The log is compared as a
    // whole, so an error logged by the start-up would fail the case too.
    BindNotAHalf<Game::AdsKiroMgr>();
    BindNotAHalf<Game::AdsGoogle>();
    BindNotAHalf<Game::AdsFaceBook>();
    BindNotAHalf<Game::AdsUnity>();
    BindNotAHalf<Game::GameServiceKiroMgr>();
    BindNotAHalf<Game::FirebaseAnalytics>();
    EXPECT_EQ(
        DevLines(LogLevel::Error),
        (std::vector<std::string>{
            "Kiro.Game.AdsKiroMgr_Custom은 IAdsKiroMgrCustom, IDynamicCompileCode를 를 상속 받아야 한다.",
            "Kiro.Game.AdsGoogle_Custom은 IAdsGoogleCustom, IDynamicCompileCode를 를 상속 받아야 한다.",
            "Kiro.Game.AdsFaceBook_Custom은 IAdsFaceBookCustom, IDynamicCompileCode를 를 상속 받아야 한다.",
            "Kiro.Game.AdsUnity_Custom은 IAdsUnityCustom, IDynamicCompileCode를 를 상속 받아야 한다.",
            "Kiro.Game.GameServiceKiroMgr_Custom은 IGameServiceKiroMgrCustom, IDynamicCompileCode를 를 상속 "
            "받아야 한다.",
            "Kiro.Game.FirebaseAnalytics_Custom은 IFirebaseAnalyticsCustom, IDynamicCompileCode를 를 상속 "
            "받아야 한다.",
        }));
}

}  // namespace
}  // namespace Kiro::Testing
