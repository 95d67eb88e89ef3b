#pragma once

#include <cstdint>

namespace Platform {

// The frame clock the runtime keeps: the frame counter, this frame's scaled and
// unscaled delta, the time scale and the fixed step. The frame driver advances
// it; everything else reads it.
class FrameClock {
public:
    int64_t FrameCount() const { return _frameCount; }
    float DeltaTime() const { return _unscaledDelta * _timeScale; }
    float UnscaledDeltaTime() const { return _unscaledDelta; }
    float TimeScale() const { return _timeScale; }
    void SetTimeScale(float scale) { _timeScale = scale < 0 ? 0 : scale; }
    float FixedDeltaTime() const { return _fixedDelta; }
    void SetFixedDeltaTime(float step) { _fixedDelta = step; }
    // Seconds since start, scaled and unscaled.
    double Time() const { return _time; }
    double UnscaledTime() const { return _unscaledTime; }

    // Starts the next frame with the given real frame time.
    void BeginFrame(float unscaledDelta) {
        ++_frameCount;
        _unscaledDelta = unscaledDelta;
        _time += static_cast<double>(DeltaTime());
        _unscaledTime += static_cast<double>(unscaledDelta);
    }
    void Reset() { *this = FrameClock(); }

private:
    int64_t _frameCount = 0;
    float _unscaledDelta = 0;
    float _timeScale = 1;
    float _fixedDelta = 0.02f;
    double _time = 0;
    double _unscaledTime = 0;
};

// The process's frame clock.
FrameClock& Frame();

}  // namespace Platform
