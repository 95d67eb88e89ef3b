/*
 * Queues key and pointer events and checks in which frame the queries and hooks see them. Queued
 * events wait until a frame delivers them, and the resulting state then holds until the next
 * frame. A press and a release of the same key or pointer never share a frame, so a quick tap is
 * still seen as held once. SpaceWatcher records one entry per Update, which turns a run of frames
 * into a string to compare.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/interface/Input.h"
#include "platform/tests/SceneFixture.h"

using namespace Platform;
using namespace PlatformTesting;
using ::testing::ElementsAre;

namespace {

using InputTest = SceneTest;

// What the update of each frame saw of the Space key: "d" down, "u" up, "h" held, "-" nothing.
class SpaceWatcher : public Component {
public:
    std::string Seen;
    // Runs after the frame's entry is written, so whatever it queues cannot change that entry.
    std::function<void()> DuringUpdate;
    void Update() override {
        std::string frame;
        if (Input::GetKeyDown(Key::Space)) frame += "d";
        if (Input::GetKeyUp(Key::Space)) frame += "u";
        if (Input::GetKey(Key::Space)) frame += "h";
        // Several letters can share an entry: the frame of a press gives "dh", as the key is down
        // and held at once.
        Seen += (frame.empty() ? "-" : frame) + " ";
        if (DuringUpdate) DuringUpdate();
    }
};

TEST_F(InputTest, KeysQueuedBetweenFramesAreSeenForTheWholeNextFrame) {
    SpaceWatcher* watcher = GameObject::Create("W")->AddComponent<SpaceWatcher>();
    Step();  // the watcher starts
    Input::QueueKey(Key::Space, true);
    EXPECT_FALSE(Input::GetKeyDown(Key::Space));  // not before the frame that delivers it
    Step();
    EXPECT_TRUE(Input::GetKeyDown(Key::Space));  // still this frame's state after it
    Step();
    Input::QueueKey(Key::Space, false);
    Step(2);
    // One entry per frame: the start, the press, a frame of holding, the release, then nothing.
    EXPECT_EQ(watcher->Seen, "- dh h u - ");
}

// The queue holds down, up, down for Space, and each change takes a frame of its own: "dh", "u",
// "dh". The fourth frame after queueing has nothing left to deliver and shows "h".
TEST_F(InputTest, ATapWithinOneFrameIsSpreadOverTwo) {
    SpaceWatcher* watcher = GameObject::Create("W")->AddComponent<SpaceWatcher>();
    Step();
    Input::QueueKey(Key::Space, true);
    Input::QueueKey(Key::Space, false);
    Input::QueueKey(Key::Space, true);
    Input::QueueKey(Key::Escape, true);
    Step();
    EXPECT_TRUE(Input::GetKeyDown(Key::Escape));  // other keys do not wait
    Step(3);
    EXPECT_EQ(watcher->Seen, "- dh u dh h ");
    EXPECT_FALSE(Input::HasQueuedEvents());
}

// A release of a key that is not held gives "-", and a second press of a held key gives "h"
// without a new "d".
TEST_F(InputTest, RepeatsAndStrayReleasesChangeNothing) {
    SpaceWatcher* watcher = GameObject::Create("W")->AddComponent<SpaceWatcher>();
    Step();
    Input::QueueKey(Key::Space, false);
    Step();
    Input::QueueKey(Key::Space, true);
    Step();
    Input::QueueKey(Key::Space, true);
    Step();
    Input::QueueKey(static_cast<Key>(7), true);  // not a key: ignored, and queries of it are false
    Step();
    EXPECT_EQ(watcher->Seen, "- - dh h h ");
    EXPECT_FALSE(Input::GetKey(static_cast<Key>(7)));
}

// The first frame writes "-" and then queues the press, so the key shows as down in the second
// frame and as held in the third.
TEST_F(InputTest, EventsQueuedDuringAFrameWaitForTheNextOne) {
    SpaceWatcher* watcher = GameObject::Create("W")->AddComponent<SpaceWatcher>();
    watcher->DuringUpdate = [watcher] {
        watcher->DuringUpdate = nullptr;
        Input::QueueKey(Key::Space, true);
    };
    Step(3);
    EXPECT_EQ(watcher->Seen, "- dh h ");
}

TEST_F(InputTest, PointerEventsReachThePointerHooksInOrderBeforeTheUpdate) {
    std::vector<std::string> seen;
    auto name = [](const PointerEvent& e) {
        const char* kind = e.Kind == PointerEventKind::Down ? "down"
                           : e.Kind == PointerEventKind::Up ? "up"
                                                            : "move";
        // The cast drops the fraction, so positions print as whole numbers.
        return std::string(kind) + " " + std::to_string(static_cast<int>(e.Position.X)) + "," +
               std::to_string(static_cast<int>(e.Position.Y));
    };
    FrameDriver& driver = FrameDriver::Process();
    // Even the move queued ahead of the press reports "held", since the state is worked out before
    // the first hook is called.
    FrameDriver::ScopedHook pointer(driver.AddPointerHook(
        [&](const PointerEvent& e) { seen.push_back(name(e) + (Input::GetPointer() ? " held" : "")); }));
    FrameDriver::ScopedHook dispatch(
        driver.AddPhaseHook(FramePhase::InputDispatch, [&] { seen.push_back("dispatch done"); }));
    Recorder* r = Make("R");
    r->Do["Update"] = [&](Recorder&) {
        seen.push_back("update sees " + std::to_string(Input::PointerEvents().size()) + " events" +
                       (Input::GetPointerDown() ? ", down" : "") + (Input::GetPointerUp() ? ", up" : ""));
    };
    Input::QueuePointer(PointerEventKind::Move, {10, 20});
    Input::QueuePointer(PointerEventKind::Down, {30, 40});
    Input::QueuePointer(PointerEventKind::Move, {31, 41});
    Input::QueuePointer(PointerEventKind::Up, {32, 42});
    Input::QueuePointer(PointerEventKind::Move, {50, 60});
    // The first frame delivers move, down, move. The release may not share a frame with its press,
    // so it waits, and the last move stays behind it to keep the queue's order.
    Step(2);
    // The queries give the frame's state, already whole while the events are handed out.
    EXPECT_THAT(seen, ElementsAre("move 10,20 held", "down 30,40 held", "move 31,41 held", "dispatch done",
                                  "update sees 3 events, down",
                                  // The release waited for the next frame, and the move after it too.
                                  "up 32,42", "move 50,60", "dispatch done", "update sees 2 events, up"));
    EXPECT_EQ(Input::PointerPosition(), (Vector2{50, 60}));
    EXPECT_FALSE(Input::GetPointer());
}

}  // namespace
