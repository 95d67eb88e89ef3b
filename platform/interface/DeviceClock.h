#pragma once

#include <cstdint>

namespace Platform {

// The device's wall clock and tick counter. Times are counted in 100-ns ticks
// since 0001-01-01 00:00:00 UTC, the unit the framework's date-times use.
class IDeviceClock {
public:
    virtual ~IDeviceClock() = default;
    virtual int64_t UtcNowTicks() = 0;
    // The device's current offset from UTC in minutes (local minus UTC).
    virtual int32_t UtcOffsetMinutes() = 0;
    // Milliseconds since the device started.
    virtual int64_t TickCountMs() = 0;
};

// Reads the system clock and the local time zone of the process.
class RealDeviceClock final : public IDeviceClock {
public:
    int64_t UtcNowTicks() override;
    int32_t UtcOffsetMinutes() override;
    int64_t TickCountMs() override;
};

// A clock that only moves when told to: tests and headless runs.
class VirtualDeviceClock final : public IDeviceClock {
public:
    explicit VirtualDeviceClock(int64_t utcTicks = 0, int32_t offsetMinutes = 0, int64_t tickMs = 0)
        : _utcTicks(utcTicks), _offsetMinutes(offsetMinutes), _tickMs(tickMs) {}
    int64_t UtcNowTicks() override { return _utcTicks; }
    int32_t UtcOffsetMinutes() override { return _offsetMinutes; }
    int64_t TickCountMs() override { return _tickMs; }

    void SetUtcTicks(int64_t ticks) { _utcTicks = ticks; }
    void SetOffsetMinutes(int32_t minutes) { _offsetMinutes = minutes; }
    void SetTickMs(int64_t ms) { _tickMs = ms; }
    // Moves both the wall clock and the tick counter forward.
    void Advance(double seconds) {
        _utcTicks += static_cast<int64_t>(seconds * 1e7);
        _tickMs += static_cast<int64_t>(seconds * 1e3);
    }

private:
    int64_t _utcTicks;
    int32_t _offsetMinutes;
    int64_t _tickMs;
};

// The process's device clock; the real one unless a test or the headless
// runner installed another. SetDeviceClock(nullptr) restores the real one.
IDeviceClock& DeviceClock();
IDeviceClock* SetDeviceClock(IDeviceClock* clock);

}  // namespace Platform
