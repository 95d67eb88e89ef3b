/*
 * Reads wall time, UTC offset and a steady millisecond count from the system, behind a device
 * clock that can be replaced. SetDeviceClock keeps the bare pointer, so a replacement must outlive
 * its use; null brings the real clock back.
 */
#include <chrono>
#include <ctime>

#include "platform/interface/DeviceClock.h"
#include "platform/interface/FrameClock.h"

namespace Platform {
namespace {

// 0001-01-01 to 1970-01-01 in 100-ns ticks.
constexpr int64_t kUnixEpochTicks = 621355968000000000LL;

RealDeviceClock s_realClock;
IDeviceClock* s_deviceClock = &s_realClock;

}  // namespace

int64_t RealDeviceClock::UtcNowTicks() {
    auto since = std::chrono::system_clock::now().time_since_epoch();
    // One second is 1,000,000,000 ns, which the division turns into 10,000,000 ticks.
    return kUnixEpochTicks + std::chrono::duration_cast<std::chrono::nanoseconds>(since).count() / 100;
}

int32_t RealDeviceClock::UtcOffsetMinutes() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // 19800 seconds east of UTC give 330, 12600 seconds west give -210.
    return static_cast<int32_t>(local.tm_gmtoff / 60);
}

int64_t RealDeviceClock::TickCountMs() {
    auto since = std::chrono::steady_clock::now().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::milliseconds>(since).count();
}

IDeviceClock& DeviceClock() {
    return *s_deviceClock;
}

IDeviceClock* SetDeviceClock(IDeviceClock* clock) {
    IDeviceClock* previous = s_deviceClock;
    s_deviceClock = clock ? clock : &s_realClock;
    return previous;
}

FrameClock& Frame() {
    static FrameClock clock;
    return clock;
}

}  // namespace Platform
