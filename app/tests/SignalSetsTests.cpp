/*
 * Checks how long a named signal lives: sent in one frame, it is seen in the next and gone after
 * that frame's drop. SeenPerFrame plays a run of frames against one SignalSets and returns one
 * flag per frame.
 */
#include <gtest/gtest.h>

#include "app/interface/SignalSets.h"

namespace {

using Kiro::App::SignalSets;

// What HasSignal reports during each frame, with the end-of-frame drop after each.
std::vector<bool> SeenPerFrame(SignalSets& signals, int64_t from, int64_t to,
                               const std::vector<int64_t>& sendIn) {
    std::vector<bool> seen;
    for (int64_t frame = from; frame <= to; ++frame) {
        // Sending comes before asking, so a signal visible in its own frame would show up as an
        // early true.
        for (int64_t send : sendIn) {
            if (send == frame) signals.SendSignal("Done", frame);
        }
        seen.push_back(signals.HasSignal("Done", frame));
        signals.RemoveOldSignal(frame);
    }
    return seen;
}

TEST(SignalSetsTest, SentInFrameNIsSeenDuringFrameNPlusOneOnly) {
    SignalSets once;
    EXPECT_EQ(SeenPerFrame(once, 9, 13, {10}), (std::vector<bool>{false, false, true, false, false}));
    SignalSets twice;
    EXPECT_EQ(SeenPerFrame(twice, 9, 13, {10, 11}), (std::vector<bool>{false, false, true, true, false}));
    SignalSets oddStart;
    EXPECT_EQ(SeenPerFrame(oddStart, 20, 23, {21}), (std::vector<bool>{false, false, true, false}));
}

TEST(SignalSetsTest, NamesAreExactAndStoredOnce) {
    SignalSets signals;
    signals.SendSignal("Load", 10);
    signals.SendSignal("Load", 10);
    // Sent in even frame 10, the name waits in the odd set, where frame 11 looks for it.
    EXPECT_EQ(signals.OddFrameSignals.size(), 1u);
    EXPECT_TRUE(signals.HasSignal("Load", 11));
    EXPECT_FALSE(signals.HasSignal("load", 11));
    EXPECT_FALSE(signals.HasSignal("Load ", 11));
}

TEST(SignalSetsTest, TheDropHappensAtMostOncePerFrame) {
    SignalSets signals;
    signals.SendSignal("A", 10);
    signals.RemoveOldSignal(11);
    EXPECT_EQ(signals.LastestDeleteFrame, 11);
    EXPECT_FALSE(signals.HasSignal("A", 11));
    // A name sent into frame 11's set after its drop stays until frame 13's.
    signals.SendSignal("B", 12);
    // Frame 11 has had its drop, so this call must do nothing; clearing the odd set again would
    // lose B before frame 13.
    signals.RemoveOldSignal(11);
    EXPECT_TRUE(signals.HasSignal("B", 13));
    signals.RemoveOldSignal(13);
    EXPECT_FALSE(signals.HasSignal("B", 13));
}

}  // namespace
