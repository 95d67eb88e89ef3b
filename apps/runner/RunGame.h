#pragma once

#include <cstdint>
#include <iosfwd>
#include <optional>

#include "apps/runner/RunPlan.h"

namespace Platform {
class IAudioBackend;
class IDeviceClock;
class IRenderTarget;
}  // namespace Platform

namespace Brewvale {

// How a run ended: its exit code and the last frame it ran (0 when none ran).
struct RunOutcome {
    int Code = 0;
    int64_t LastFrame = 0;
};

// What differs between a run in a window and a headless one.
class RunMode {
public:
    virtual ~RunMode() = default;
    virtual Platform::IDeviceClock& Clock() = 0;
    virtual Platform::IAudioBackend& Audio() = 0;
    // Where each frame is shown; null when nobody looks.
    virtual Platform::IRenderTarget* Display() = 0;
    // Before each frame: its frame time, or nothing to end the run (the window was closed).
    virtual std::optional<float> BeginFrame() = 0;
    // After each frame, which took `dt`.
    virtual void EndFrame(float dt) = 0;
};

// Runs the planned game in the mode, the same way in both: the preference file, the seed, the trace on
// `out`, the scripted input through the queue a player's input takes, the screenshots; until the last
// frame, the game's quit or the mode's end. Reports a screenshot it could not write on `err`.
RunOutcome RunGame(const RunPlan& plan, RunMode& mode, std::ostream& out, std::ostream& err);

}  // namespace Brewvale
