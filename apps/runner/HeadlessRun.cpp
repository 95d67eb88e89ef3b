/*
 * Runs a plan with time that moves by frames instead of by the wall clock: RunGame asks the mode
 * for a frame length, gets the same one each time, and afterwards steps the audio and the clock by
 * it.
 */
#include "apps/runner/HeadlessRun.h"

#include "platform/interface/DeviceClock.h"
#include "platform/interface/FakeAudioBackend.h"

namespace Brewvale {
namespace {

// Headless runs start at a fixed instant, so their dates repeat too: 2026-01-01 00:00:00 UTC.
constexpr int64_t kHeadlessEpochTicks = 639028224000000000LL;

class HeadlessMode final : public RunMode {
public:
    explicit HeadlessMode(const RunnerOptions& options) : _dt(options.Dt.value_or(kHeadlessDt)) {}

    Platform::IDeviceClock& Clock() override { return _clock; }
    Platform::IAudioBackend& Audio() override { return _audio; }
    Platform::IRenderTarget* Display() override { return nullptr; }
    // Never empty, so a headless run ends at its last frame or when the game asks to quit.
    std::optional<float> BeginFrame() override { return _dt; }
    void EndFrame(float dt) override {
        _audio.Update(dt);
        _clock.Advance(dt);
    }

private:
    Platform::VirtualDeviceClock _clock{kHeadlessEpochTicks, 0, 0};
    Platform::FakeAudioBackend _audio;
    float _dt;
};

}  // namespace

RunOutcome RunHeadless(const RunPlan& plan, std::ostream& out, std::ostream& err) {
    HeadlessMode mode(plan.Options);
    return RunGame(plan, mode, out, err);
}

}  // namespace Brewvale
