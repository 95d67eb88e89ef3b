/*
 * Checks how an update looks up events by type, along with the helpers that name a type and report
 * a duplicate. Posts go to the next frame's buffer and GetCommunity reads the current one, so an
 * event is found in the frame after its post and no later. Cases look from inside a frame through
 * the Poller's OnUpdate.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/interface/CommunityApp.h"
#include "app/interface/CommunityType.h"
#include "app/tests/AppRuntimeFixture.h"

namespace {

using Kiro::App::CommunityType;
using Kiro::App::Community::ActiveSkillStone;
using Kiro::App::Community::ShowBannerAds;
using Kiro::App::Community::TestComm;
using Kiro::Testing::Listener;

class CommunityTypeTest : public Kiro::Testing::AppRuntimeTest {
protected:
    void SetUp() override {
        AppRuntimeTest::SetUp();
        StartAppAndSettle();
        Poller = MakeListener("Poller");
        Poller->OnInit = [](Listener& self) {
            Registry().AddUpdate_FromBehaviorAutoGen(&self, self.TickAction(), 0);
        };
        // The Poller initialises and joins the update list here, so a hook set by a case first
        // runs in frame 4.
        Step();  // frame 3
    }
    Listener* Poller = nullptr;
};

TEST_F(CommunityTypeTest, FindsTheEventsOfThePreviousFrameDuringThisFrameOnly) {
    Kiro::SS::Community::App::Add().ShowBannerAds(1);
    Kiro::SS::Community::App::Add().TestComm(true);
    Kiro::SS::Community::App::Add().ShowBannerAds(2);
    std::vector<int> banners;
    std::vector<bool> tests;
    std::vector<bool> skills;
    Poller->OnUpdate = [&](Listener&) {
        // The index given to CommunityEvent follows the order of these types: 0 is the banner, 1
        // the test event, 2 the skill event, which is never posted.
        auto found = CommunityType::GetCommunity<ShowBannerAds, TestComm, ActiveSkillStone>();
        // A missing event gives a null pointer, recorded as -1, a value that neither post uses.
        banners.push_back(found.CommunityEvent<0>() ? found.CommunityEvent<0>()->Value : -1);
        tests.push_back(found.CommunityEvent<1>() != nullptr);
        skills.push_back(found.CommunityEvent<2>() != nullptr);
    };
    Step(2);  // frames 4 and 5
    EXPECT_EQ(banners, (std::vector<int>{2, -1})) << "the later slot wins, and it is gone a frame later";
    EXPECT_EQ(tests, (std::vector<bool>{true, false}));
    EXPECT_EQ(skills, (std::vector<bool>{false, false}));
}

TEST_F(CommunityTypeTest, ReadsTheCurrentFramesBufferWhateverTheLoopFlag) {
    // Between frames, the posts wait in the next frame's buffer; the current one is empty.
    Kiro::SS::Community::App::Add().ShowBannerAds(5);
    EXPECT_EQ(CommunityType::GetCommunity<ShowBannerAds>().CommunityEvent<0>(), nullptr);
}

TEST_F(CommunityTypeTest, CheckWarnsOnlyForAGivenEventOfItsOwnType) {
    ShowBannerAds banner;
    // This event does not come from a pool, so its Hash has to be set by hand for the type
    // comparison.
    banner.Hash = ShowBannerAds::TypeHash;
    TestComm other;
    CommunityType::Check<ShowBannerAds>(banner, nullptr);
    // An event is given, but the banner's hash is not that of TestComm, so this stays silent like
    // the null case before it.
    CommunityType::Check<TestComm>(banner, &other);
    EXPECT_TRUE(DevLog.Entries.empty());
    CommunityType::Check<ShowBannerAds>(banner, &banner);
    ASSERT_EQ(DevLog.Entries.size(), 1u);
    EXPECT_EQ(DevLog.Entries[0].Level, Kiro::LogLevel::Info);
    EXPECT_EQ(DevLog.Entries[0].Message,
              "CommunityEvent \"ShowBannerAds\"이 이미 존해한다. 이 이벤트는 무시됩니다.");
    EXPECT_EQ(CommunityType::TypeToString<ActiveSkillStone>(), "ActiveSkillStone");
}

}  // namespace
