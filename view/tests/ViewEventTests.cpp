/*
 * Posts view events through the community interface and checks when, in which order and with which
 * field values they arrive. The fixture starts the view layer and hooks one Receiver to the event
 * types; each handler turns its event into a text line led by the current frame number, so a
 * single vector comparison checks timing, order and content together. Posts are made inside a
 * scheduled frame action, and the following Step calls carry them to delivery. The last case
 * leaves the Receiver aside and queries the hash-to-slot table directly.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/interface/AppCommunity.h"
#include "app/interface/CommunityDelegate.h"
#include "base/interface/Assembly.h"
#include "base/interface/Hash.h"
#include "view/interface/ViewCommunityImpl.h"
#include "view/tests/ViewFixture.h"

namespace {

using namespace Kiro;
using Kiro::Testing::ViewTest;
namespace Events = View::Community;

// Notes every delivered view event with its frame and fields.
struct Receiver {
    // Lines are kept in order of arrival, so comparing the whole vector also fails on a missing,
    // extra or swapped event.
    std::vector<std::string> Seen;

    // The frame number is read at delivery, not at the post: an event posted in frame 4 and
    // handled in frame 5 is noted as "5 ...".
    void Note(const std::string& what) {
        Seen.push_back(std::to_string(Platform::Frame().FrameCount()) + " " + what);
    }
    void On(Events::MainMenuEvent& e) { Note("MainMenuEvent " + std::to_string(e.MenuSelect)); }
    void On(Events::GameMainEvent& e) { Note("GameMainEvent " + std::to_string(e.Value)); }
    void On(Events::GameMainViewEvent& e) { Note("GameMainViewEvent " + std::to_string(e.Value)); }
    void On(Events::GameStartEvent& e) { Note("GameStartEvent " + std::to_string(e.Value)); }
    void On(Events::GameEndEvent& e) { Note("GameEndEvent " + std::to_string(e.Value)); }
    // Each combo count is followed by a comma, the last one too, so {3, 15} becomes "3,15,". The
    // play time goes through std::to_string, which prints six decimals: 31.5f gives "31.500000".
    void On(Events::GameResultEvent& e) {
        std::string combos;
        for (int32_t c : e.ComboCounts) combos += std::to_string(c) + ",";
        Note("GameResultEvent " + std::to_string(e.Score) + " " + combos + " " +
             std::to_string(e.FailedCount) + " " + (e.CanViewAds ? "ads" : "no-ads") + " " +
             std::to_string(e.PlayTime));
    }
    void On(Events::OpenOption& e) { Note("OpenOption " + std::to_string(e.Value)); }
    void On(Events::ActionOption& e) {
        Note("ActionOption " + std::to_string(e.EventId) + " " + std::to_string(e.Value));
    }
    void On(Events::RefreshOption& e) { Note("RefreshOption " + std::to_string(e.Value)); }
    void On(Events::OpenCommonPopup& e) {
        Note("OpenCommonPopup " + std::to_string(static_cast<int>(e.EventId)) + " " +
             std::to_string(e.Value));
    }
    void On(Events::ActionCommonPopup& e) {
        Note("ActionCommonPopup " + std::to_string(static_cast<int>(e.EventId)) + " " +
             (e.Value ? "yes" : "no"));
    }
    void On(Events::ChangeLanguage& e) { Note("ChangeLanguage " + std::to_string(e.Value)); }
    void On(Events::CloseViewGroup& e) {
        Note("CloseViewGroup " + std::string(K::View::EnumName(e.ViewGroupKind)));
    }

    // On is overloaded for each event type, so the cast to a member pointer taking T& picks the
    // one handler for T; a type without an On overload fails to compile here. The delegate is
    // bound to this object, which therefore has to stay at its address while events can still
    // arrive.
    template <class T>
    void Listen() {
        SS::App::Community->RegiteCommunityDelegate_FromBehaviorAutoGen(
            App::CommunityDelegate::Of<T, static_cast<void (Receiver::*)(T&)>(&Receiver::On)>(this));
    }
    // An event type left out here would have its On overload compiled but not called, and its
    // posts would be absent from Seen. A new event needs both the overload and a line here.
    void ListenToAll() {
        Listen<Events::MainMenuEvent>();
        Listen<Events::GameMainEvent>();
        Listen<Events::GameMainViewEvent>();
        Listen<Events::GameStartEvent>();
        Listen<Events::GameEndEvent>();
        Listen<Events::GameResultEvent>();
        Listen<Events::OpenOption>();
        Listen<Events::ActionOption>();
        Listen<Events::RefreshOption>();
        Listen<Events::OpenCommonPopup>();
        Listen<Events::ActionCommonPopup>();
        Listen<Events::ChangeLanguage>();
        Listen<Events::CloseViewGroup>();
    }
};

class ViewEventTest : public ViewTest {
protected:
    // The handlers are registered after StartView, when the app layer that owns the community has
    // been started. StartView also runs frames, which is why the expected frame numbers in the
    // cases do not begin at 1.
    void SetUp() override {
        ViewTest::SetUp();
        StartView();
        receiver.ListenToAll();
    }
    // A fixture member rather than a local of the case, so it still exists while TearDown runs.
    Receiver receiver;
};

// Each post fills its event from its arguments; the event reaches its handlers
// in the next frame, and events of one frame go in the order of their places in
// the frame's pooled list.
TEST_F(ViewEventTest, EveryEventArrivesTheNextFrameWithItsFields) {
    // Captured by reference below. The action runs inside the first Step, while this vector is
    // still in scope.
    std::vector<int32_t> combos = {3, 15};
    ScheduleInFrame([&] {
        View::Inner::Community::ICommunityImpl& post = SS::Community::View::Add();
        post.MainMenuEvent(2);
        post.GameMainEvent(1);
        // A negative value checks that the sign survives the way through the event.
        post.GameMainViewEvent(-1);
        post.GameStartEvent(4);
        post.GameEndEvent(5);
        post.GameResultEvent(1200, combos, 2, true, 31.5f);
        post.OpenOption(6);
        post.ActionOption(7, 8);
        post.RefreshOption(9);
        post.OpenCommonPopup(K::View::PuzzlePopupEvent::E::GameReview, 10);
        post.ActionCommonPopup(K::View::PuzzlePopupEvent::E::ExitGame, true);
        post.ChangeLanguage(2);
        post.CloseViewGroup(K::View::ViewGroup::E::GameTutorial);
        // Changes the source vector after the post. The expected line still reads "3,15,", so the
        // event has to hold its own copy of the counts, not a reference to the caller's vector.
        combos.push_back(99);
    });
    // This frame runs the action, after its own update, so the posts are made but nothing may have
    // been delivered yet.
    Step();
    EXPECT_TRUE(receiver.Seen.empty());
    // The next frame delivers all thirteen, each noted with frame 5. The types are all different
    // and no object has been released before, so here list order and post order are the same.
    Step();
    EXPECT_EQ(receiver.Seen, (std::vector<std::string>{
                                 "5 MainMenuEvent 2",
                                 "5 GameMainEvent 1",
                                 "5 GameMainViewEvent -1",
                                 "5 GameStartEvent 4",
                                 "5 GameEndEvent 5",
                                 "5 GameResultEvent 1200 3,15, 2 ads 31.500000",
                                 "5 OpenOption 6",
                                 "5 ActionOption 7 8",
                                 "5 RefreshOption 9",
                                 "5 OpenCommonPopup 3 10",
                                 "5 ActionCommonPopup 0 yes",
                                 "5 ChangeLanguage 2",
                                 "5 CloseViewGroup GameTutorial",
                             }));
}

// A post reuses the first released object of its type in the frame's list, so
// delivery follows the list, not the order of the posts.
TEST_F(ViewEventTest, PooledEventsAreDeliveredInListOrder) {
    // This first round only shapes the pooled list: it leaves a GameMainEvent object in first
    // place and a ChangeLanguage object in second, both released once delivered.
    ScheduleInFrame([] {
        SS::Community::View::Add().GameMainEvent(1);
        SS::Community::View::Add().ChangeLanguage(1);
    });
    Step(2);  // posted and delivered: the next frame's posts go to the same buffer
    // Drops the lines of the first round, so that the comparison covers the second round alone.
    receiver.Seen.clear();
    // ChangeLanguage(2) takes the released second place and GameMainEvent(0) the first.
    // ChangeLanguage(3) finds no released object of its type and is appended third; the two popup
    // events follow as fourth and fifth. Delivery by place thus puts GameMainEvent 0 ahead of
    // ChangeLanguage 2, though it was posted later.
    ScheduleInFrame([] {
        SS::Community::View::Add().ChangeLanguage(2);
        SS::Community::View::Add().GameMainEvent(0);
        SS::Community::View::Add().ChangeLanguage(3);
        SS::Community::View::Add().ActionCommonPopup(K::View::PuzzlePopupEvent::E::ExitPuzzle, false);
        SS::Community::View::Add().ActionCommonPopup(K::View::PuzzlePopupEvent::E::GameReview, true);
    });
    Step(2);
    EXPECT_EQ(receiver.Seen,
              (std::vector<std::string>{"7 GameMainEvent 0", "7 ChangeLanguage 2", "7 ChangeLanguage 3",
                                        "7 ActionCommonPopup 1 no", "7 ActionCommonPopup 3 yes"}));
}

// Creates the table by its type name from the ViewPassive assembly and checks that event type
// hashes lead to the expected slots, whether the hash is computed from the name, given as a number
// or taken from an event's TypeHash.
TEST_F(ViewEventTest, TheLayersSlotTableGivesTheBussSlots) {
    std::unique_ptr<KiroSystem::Object> made = KiroSystem::Assembly::FindAssembly("ViewPassive")
                                                   .CreateInstance("Kiro.View.Inner.Community.HashToIndex");
    // The cast only borrows the object; made owns it to the end of the case. A failed creation or
    // a wrong type both give null, and the assertion then stops the case before the first lookup.
    auto* table = dynamic_cast<App::Inner::Community::IHashToIndex*>(made.get());
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->Get(KiroSystem::Hash::Compute32(0, "GameResultEvent")), 9);
    // The value exceeds the int32_t maximum, so it is cast to the negative number with the same
    // bits, the form Get takes.
    EXPECT_EQ(table->Get(static_cast<int32_t>(0x842E7B85u)), 16);
    EXPECT_EQ(table->Get(Events::MainMenuEvent::TypeHash), 4);
    EXPECT_EQ(table->Get(Events::ActionOption::TypeHash), 11);
    EXPECT_EQ(table->Get(Events::ChangeLanguage::TypeHash), 15);
    // Slot 0 is a real slot, so a caller has to test for -1, the answer for an unknown hash such
    // as 12345, and not for zero.
    EXPECT_EQ(table->Get(KiroSystem::Hash::Compute32(0, "ActiveSkillStone")), 0);
    EXPECT_EQ(table->Get(12345), -1);
}

}  // namespace
