/*
 * Follows events from the post to their handlers. A post takes a pooled object from the buffer of
 * one frame parity, and the frame of that parity delivers it to the registered handlers and
 * releases it for reuse. After SetUp the application stands in frame 2, so a post made between
 * steps after the first Step() belongs to frame 3, lands in the even buffer and is delivered in
 * frame 4. The tests read deliveries from the journal and look into the pools and handler
 * containers for what the journal cannot show. The catalogue and posting rules at the end are
 * tested without a started application.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "app/interface/AppCommunity_Custom.h"
#include "app/interface/CommunityApp.h"
#include "app/interface/CommunityPost.h"
#include "app/interface/ProcessState.h"
#include "app/tests/AppRuntimeFixture.h"
#include "base/interface/Hash.h"

namespace {

using Kiro::App::CommunityDelegate;
using Kiro::App::CommunityEventType;
using Kiro::App::ICommunityEvent;
using Kiro::App::Community::ShowBannerAds;
using Kiro::App::Community::TestComm;
using Kiro::Testing::Listener;
using Names = std::vector<std::string>;

Kiro::App::Inner::Community::ICommunityImpl& Post() {
    return Kiro::SS::Community::App::Add();
}

class AppCommunityTest : public Kiro::Testing::AppRuntimeTest {
protected:
    void SetUp() override {
        AppRuntimeTest::SetUp();
        StartAppAndSettle();
    }
    // Makes a listener and registers its banner handler at once, so the order of these calls is
    // the order of registration.
    Listener* Handler(const std::string& label) {
        Listener* l = MakeListener(label);
        Bus().RegiteCommunityDelegate_FromBehaviorAutoGen(l->BannerRegistration());
        return l;
    }
    // The journal without the listeners' initialisations.
    Names Delivered() {
        // Empties the journal as it reads, so each check sees the lines written since the one
        // before.
        Names out;
        for (std::string& line : TakeJournal()) {
            if (line.find(".Init") == std::string::npos) out.push_back(std::move(line));
        }
        return out;
    }
    // The pool of the buffer delivered during frames of that parity.
    std::vector<std::unique_ptr<ICommunityEvent>>& Pool(bool odd) {
        // Returned by reference because the vector holds unique_ptr elements and cannot be copied.
        // Tests compare the raw addresses to recognise a reused object.
        return Bus().GetCommunityEventContainer_FromPassive(odd)[0].CommunityEvents;
    }
};

TEST_F(AppCommunityTest, AnEventPostedInFrameNReachesItsHandlersInRegistrationOrderInFrameNPlusOne) {
    Listener* first = Handler("H1");
    Listener* second = Handler("H2");
    Listener* updater = MakeListener("U");
    updater->OnInit = [](Listener& self) {
        Registry().AddUpdate_FromBehaviorAutoGen(&self, self.TickAction(), 0);
    };
    bool inUseDuringDelivery = false;
    second->OnBanner = [&inUseDuringDelivery](Listener&, ShowBannerAds& e) {
        inUseDuringDelivery = e.IsUsing;
    };
    updater->OnUpdate = [](Listener&) {
        // Posts in frame 4 alone, from inside the update, so exactly one event is on its way and
        // its delivery frame is unambiguous.
        if (FrameNow() == 4) Post().ShowBannerAds(7);
    };
    Step(3);  // frames 3 to 5
    // The event posted during frame 4's update arrives in frame 5, ahead of that frame's update
    // line, and reaches H1 before H2 as they were registered.
    EXPECT_EQ(Delivered(),
              (Names{"3 U.update", "4 U.update", "5 H1.banner 7", "5 H2.banner 7", "5 U.update"}));
    (void)first;
    // The object must stay marked during delivery, or a post made by a handler could take it while
    // later handlers are still to read it.
    EXPECT_TRUE(inUseDuringDelivery);
    // Frame 5 is odd, so the object sits in the odd pool. Nothing was posted during an odd frame,
    // which leaves the even pool empty.
    ASSERT_EQ(Pool(true).size(), 1u);
    EXPECT_FALSE(Pool(true)[0]->IsUsing) << "released at the end of frame 5";
    EXPECT_TRUE(Pool(false).empty());
}

TEST_F(AppCommunityTest, PooledObjectsAreReusedByTypeAndDeliveredInSlotOrder) {
    Listener* l = Handler("H");
    Bus().RegiteCommunityDelegate_FromBehaviorAutoGen(l->TestCommRegistration());
    Step();  // frame 3; posts between frames go to the next frame
    Post().TestComm(true);
    Post().ShowBannerAds(1);
    Step();  // frame 4 (even)
    // Two types need two objects: TestComm was posted first and holds slot 0, the banner holds
    // slot 1. Both addresses are kept for comparison with frame 6.
    ASSERT_EQ(Pool(false).size(), 2u);
    ICommunityEvent* testComm = Pool(false)[0].get();
    ICommunityEvent* banner = Pool(false)[1].get();
    Step();  // frame 5
    // Posted in the opposite order from before. Each type goes back to its own object, so TestComm
    // in slot 0 is still delivered ahead of the banner in slot 1: delivery follows slots, not the
    // order of posting.
    Post().ShowBannerAds(2);
    Post().TestComm(false);
    Step();  // frame 6: the same objects, in their slots
    ASSERT_EQ(Pool(false).size(), 2u);
    EXPECT_EQ(Pool(false)[0].get(), testComm);
    EXPECT_EQ(Pool(false)[1].get(), banner);
    EXPECT_EQ(Delivered(), (Names{"4 H.test true", "4 H.banner 1", "6 H.test false", "6 H.banner 2"}));

    Step();  // frame 7
    // Banner 3 takes the free banner object in slot 1. Slot 0 is free too but holds a TestComm, so
    // banner 4 finds no object of its type and gets a new one in slot 2.
    Post().ShowBannerAds(3);
    Post().ShowBannerAds(4);
    Step();  // frame 8: the free banner object, then a new one
    ASSERT_EQ(Pool(false).size(), 3u);
    EXPECT_EQ(Pool(false)[1].get(), banner);
    EXPECT_EQ(Delivered(), (Names{"8 H.banner 3", "8 H.banner 4"}));
}

TEST_F(AppCommunityTest, EventsWithoutHandlersAreDeliveredToNobodyAndReleased) {
    Step();  // frame 3
    Post().TestComm(true);
    Post().TestComm(true);
    // The first object is still in use when the second event is posted, so the pool has to grow to
    // two.
    ASSERT_EQ(Pool(false).size(), 2u);
    ICommunityEvent* firstObject = Pool(false)[0].get();
    EXPECT_TRUE(firstObject->IsUsing);
    Step();  // frame 4 delivers both to nobody and releases them
    EXPECT_FALSE(Pool(false)[0]->IsUsing);
    EXPECT_FALSE(Pool(false)[1]->IsUsing);
    Step();
    Post().TestComm(false);
    // Posted in frame 5 for frame 6, so the even pool is used again. The first free object of the
    // type is taken, slot 0, and slot 1 stays free.
    EXPECT_EQ(Pool(false).size(), 2u);
    EXPECT_EQ(Pool(false)[0].get(), firstObject);
    EXPECT_TRUE(firstObject->IsUsing);
    EXPECT_FALSE(Pool(false)[1]->IsUsing);
    EXPECT_TRUE(DevErrors().empty());
}

TEST_F(AppCommunityTest, AThrowingHandlerSkipsTheRestOfItsEventOnly) {
    Listener* first = Handler("H1");
    Handler("H2");
    first->OnBanner = [](Listener&, ShowBannerAds& e) {
        if (e.Value == 1) throw std::runtime_error("boom");
    };
    Step();
    Post().ShowBannerAds(1);
    Post().ShowBannerAds(2);
    Post().ShowBannerAds(3);
    Step();
    // H1's line for event 1 is there because the listener writes it before its hook throws. H2
    // misses event 1, while events 2 and 3, delivered in the same frame, reach both.
    EXPECT_EQ(Delivered(),
              (Names{"4 H1.banner 1", "4 H1.banner 2", "4 H2.banner 2", "4 H1.banner 3", "4 H2.banner 3"}));
    // One throw gives one log line, which carries the name of the event's call and the text of the
    // exception.
    EXPECT_EQ(DevErrors(),
              (Names{"Except Occure, Event Name = CallShowBannerAds, Reason = boom, Stack Trace = "}));
}

TEST_F(AppCommunityTest, HandlersAddedOrRemovedDuringADeliveryTakeEffectAtOnce) {
    Listener* first = Handler("H1");
    Listener* second = Handler("H2");
    Listener* late = MakeListener("H3");
    first->OnBanner = [&](Listener&, ShowBannerAds& e) {
        // Limits the change to the first event. A second pass would register H3 again, and a
        // handler registered twice runs twice.
        if (e.Value != 1) return;
        Bus().UnRegisteCommunityDelegate_FromBehaviorAutoGen(CommunityEventType::Of<ShowBannerAds>(),
                                                             second->BannerHandler());
        Bus().RegiteCommunityDelegate_FromBehaviorAutoGen(late->BannerRegistration());
    };
    Step();
    Post().ShowBannerAds(1);
    Post().ShowBannerAds(2);
    Step();
    // H2 is removed before its turn and never runs. H3, registered in the middle of event 1, still
    // receives event 1.
    EXPECT_EQ(Delivered(), (Names{"4 H1.banner 1", "4 H3.banner 1", "4 H1.banner 2", "4 H3.banner 2"}));
}

TEST_F(AppCommunityTest, TheSameHandlerTwiceRunsTwiceAndOneUnregistrationRemovesTheFirst) {
    Listener* l = Handler("H");
    Bus().RegiteCommunityDelegate_FromBehaviorAutoGen(l->BannerRegistration());
    // Another method of the same object is another handler.
    Bus().RegiteCommunityDelegate_FromBehaviorAutoGen(
        CommunityDelegate::Of<ShowBannerAds, &Listener::OtherBannerHandler>(l));
    Step();
    Post().ShowBannerAds(5);
    Step();
    EXPECT_EQ(Delivered(), (Names{"4 H.banner 5", "4 H.banner 5", "4 H.other 5"}));

    // Two entries match this handler, and one call clears just the first of them.
    Bus().UnRegisteCommunityDelegate_FromBehaviorAutoGen(CommunityEventType::Of<ShowBannerAds>(),
                                                         l->BannerHandler());
    // Slot 3 is that of ShowBannerAds. Fetching the container through this call also leaves it
    // sorted, which the check of IsSorted below relies on.
    Kiro::App::CommunityDelegateContainer* handlers =
        Bus().GetCommunityDelegateContainerWithSorted_FromPassive(3, ShowBannerAds::TypeHash);
    // The cleared entry stays as an empty optional, so the size remains 3 and the later entries
    // keep their indexes.
    ASSERT_EQ(handlers->CommunityDelegates.size(), 3u);
    EXPECT_FALSE(handlers->CommunityDelegates[0].has_value());
    EXPECT_TRUE(handlers->CommunityDelegates[1].has_value());
    EXPECT_TRUE(handlers->IsSorted);

    // An unknown handler changes nothing but the sorted mark.
    Bus().UnRegisteCommunityDelegate_FromBehaviorAutoGen(CommunityEventType::Of<ShowBannerAds>(),
                                                         MakeListener("X")->BannerHandler());
    EXPECT_FALSE(handlers->IsSorted);
    EXPECT_EQ(handlers->CommunityDelegates.size(), 3u);
    EXPECT_TRUE(handlers->CommunityDelegates[2].has_value());
    Post().ShowBannerAds(6);
    Step();
    // Delivery passes over the empty entry and works although the sorted mark was down when the
    // event was posted.
    EXPECT_EQ(Delivered(), (Names{"5 H.banner 6", "5 H.other 6"}));
}

TEST_F(AppCommunityTest, AHandlerWhoseComponentIsGoneIsPassedOver) {
    Listener* gone = Handler("Gone");
    Handler("H");
    // The component goes without unregistering, so its entry stays behind and delivery itself has
    // to notice that its owner no longer exists.
    Scene.DestroyImmediate(&gone->Owner());
    Step();
    Post().ShowBannerAds(1);
    Step();
    EXPECT_EQ(Delivered(), (Names{"4 H.banner 1"}));
    EXPECT_TRUE(DevErrors().empty());
}

TEST_F(AppCommunityTest, OnlyTheCataloguesTypesCanBeRegistered) {
    Listener* l = MakeListener("L");
    // The hash is the true one for the name, so the refusal comes from the name's absence from the
    // catalogue and not from a mismatched pair.
    const CommunityEventType stranger{"NotAnEvent", Kiro::KiroSystem::Hash::Of32("NotAnEvent")};
    EXPECT_THROW(
        Bus().RegiteCommunityDelegate_FromBehaviorAutoGen(CommunityDelegate(stranger, 0, l->BannerHandler())),
        Kiro::IndexOutOfRangeException);
    EXPECT_THROW(Bus().UnRegisteCommunityDelegate_FromBehaviorAutoGen(stranger, l->BannerHandler()),
                 Kiro::IndexOutOfRangeException);
    auto& custom = dynamic_cast<Kiro::App::AppCommunity_Custom&>(*Bus().Custom());
    // Neither refused call may leave a trace, so the containers are searched for an entry of the
    // unknown type. Each slot has a container, even one without handlers.
    for (const auto& container : custom.Data().DelegateContainers) {
        ASSERT_TRUE(container);
        for (const auto& entry : container->CommunityDelegates)
            EXPECT_FALSE(entry && entry->Type == stranger);
    }
    // 17 and -1 are the nearest values outside the slots 0 to 16. -1 is also what the hash lookup
    // gives for an unknown event.
    EXPECT_THROW(Bus().GetCommunityDelegateContainerWithSorted_FromPassive(17, 0),
                 Kiro::IndexOutOfRangeException);
    EXPECT_THROW(Bus().GetCommunityDelegateContainerWithSorted_FromPassive(-1, 0),
                 Kiro::IndexOutOfRangeException);
}

TEST_F(AppCommunityTest, RegistrationsAndPooledEventsSurviveAReplacedHalf) {
    Handler("H");
    Step();
    Post().ShowBannerAds(9);
    Kiro::App::IAppCommunity_Custom* before = Bus().Custom();
    // The event is already waiting for frame 4 when the half is replaced, so its delivery needs
    // both the handler's registration and the pooled object to be carried over.
    Bus().LoadCustomCode(nullptr);
    EXPECT_NE(Bus().Custom(), before);
    Step();
    EXPECT_EQ(Delivered(), (Names{"4 H.banner 9"}));
}

TEST(AppCommunityCatalogueTest, HashToIndexKnowsEverySlotAndNothingElse) {
    struct Case {
        const char* Name;
        int32_t Slot;
    };
    // The last three names must miss: one is outside the catalogue, one differs from a known name
    // in case alone, and one is a known name with a letter added.
    const Case cases[] = {
        {"ActiveSkillStone", 0}, {"TestComm", 1},           {"ShowBannerAds", 3},   {"MainMenuEvent", 4},
        {"GameMainEvent", 5},    {"GameMainViewEvent", 6},  {"GameStartEvent", 7},  {"GameEndEvent", 8},
        {"GameResultEvent", 9},  {"OpenOption", 10},        {"ActionOption", 11},   {"RefreshOption", 12},
        {"OpenCommonPopup", 13}, {"ActionCommonPopup", 14}, {"ChangeLanguage", 15}, {"CloseViewGroup", 16},
        {"Empty", -1},           {"showbannerads", -1},     {"GameEndEvents", -1},
    };
    const Kiro::App::Inner::Community::HashToIndex table;
    for (const Case& c : cases) EXPECT_EQ(table.Get(Kiro::KiroSystem::Hash::Of32(c.Name)), c.Slot) << c.Name;
    EXPECT_EQ(table.Get(0), -1);
    // Literal keys do not pass through the hash function, so they test the table's own keys. Keys
    // are signed, and negative ones must be found as well.
    EXPECT_EQ(table.Get(173525199), 6);
    EXPECT_EQ(table.Get(-336266538), 8);
    EXPECT_EQ(table.Get(-1582345726), 13);
    EXPECT_EQ(table.Get(-2102210286), 3);
    for (int32_t slot = 0; slot < Kiro::SS::Community::App::CommunityLength; ++slot) {
        int found = 0;
        for (const Case& c : cases) found += c.Slot == slot;
        // Keeps the case list complete: each slot is named exactly once, except slot 2, which has
        // no name in the list and must stay that way.
        EXPECT_EQ(found, slot == 2 ? 0 : 1) << "slot " << slot;
    }
}

TEST(AppCommunityCatalogueTest, TheErrorLineNamesTheEventAtHand) {
    using Kiro::App::CommunityData;
    ICommunityEvent e;
    // The checks go one step deeper each time: no event, an event without a call, a call without a
    // method name, and a complete call. The first three give a text that tells which part was
    // absent.
    EXPECT_STREQ(CommunityData::EventNameOf(nullptr), "e == Null");
    EXPECT_STREQ(CommunityData::EventNameOf(&e), "e.Call == null");
    // Sets the function alone, so the call can run but still has no name to report. Make() below
    // supplies both.
    e.Call.Function = &Kiro::App::Inner::Community::CommunityImpl::CallShowBannerAds;
    EXPECT_STREQ(CommunityData::EventNameOf(&e), "e.Call.Method == null");
    e.Call = Kiro::App::CommunityDispatcher<ShowBannerAds>::Make();
    EXPECT_STREQ(CommunityData::EventNameOf(&e), "CallShowBannerAds");
}

TEST(AppCommunityPostTest, NothingCanBePostedBeforeStartUp) {
    // Undoes any start-up made by an earlier test in the same process. This test has no fixture to
    // do it.
    Kiro::App::ResetProcessState();
    EXPECT_THROW(Kiro::App::CommunityPost::Next<ShowBannerAds>(), Kiro::NullReferenceException);
}

TEST(AppCommunityPostTest, TheBufferFollowsTheFrameLoopFlagAndTheParity) {
    using Kiro::App::CommunityPost;
    // Once the loop runs a post fills the other parity's buffer; before, the current one.
    EXPECT_TRUE(CommunityPost::PostsToOddBuffer(true, 10));
    // With the loop running, frame 11 posts to the even buffer for frame 12. Without it, frame 11
    // posts to the odd buffer, its own.
    EXPECT_FALSE(CommunityPost::PostsToOddBuffer(true, 11));
    EXPECT_FALSE(CommunityPost::PostsToOddBuffer(false, 10));
    EXPECT_TRUE(CommunityPost::PostsToOddBuffer(false, 11));
}

}  // namespace
