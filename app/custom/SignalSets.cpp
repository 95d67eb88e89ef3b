/*
 * Keeps signals in two sets chosen by frame parity, so one sent in frame 7 is readable in frame 8.
 */
#include "app/interface/SignalSets.h"

namespace Kiro::App {

void SignalSets::SendSignal(std::string_view name, int64_t frame) {
    NameSet& next = IsOdd(frame) ? EvenFrameSignals : OddFrameSignals;
    if (next.find(name) == next.end()) next.emplace(name);
}

bool SignalSets::HasSignal(std::string_view name, int64_t frame) const {
    const NameSet& current = IsOdd(frame) ? OddFrameSignals : EvenFrameSignals;
    return current.find(name) != current.end();
}

// Clears the set readable in this frame, so it belongs after the frame's readers; repeats are
// ignored.
void SignalSets::RemoveOldSignal(int64_t frame) {
    if (LastestDeleteFrame == frame) return;
    (IsOdd(frame) ? OddFrameSignals : EvenFrameSignals).clear();
    LastestDeleteFrame = frame;
}

}  // namespace Kiro::App
