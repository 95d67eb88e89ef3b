#pragma once

#include <cstdint>
#include <unordered_map>

#include "platform/interface/Routine.h"

namespace Kiro::App {

// The waits that routines yield, one per millisecond of requested duration, so
// that a routine waiting the same time again and again allocates nothing after
// its first request. A wait value carries only its duration and each routine
// times its own wait, so one cached value serves any number of routines at once.
//
// The key is the duration alone, floor(seconds x 1000) in single precision. The
// time scale stays out of it: the wait runs in scaled time already, and keying
// it by the scale as well would hand a request made at another scale a cached
// wait of another length.
class WaitSecondsCache {
public:
    // The key of a request: floor(seconds x 1000) in single precision, held to
    // the 32-bit range (NaN counts as 0).
    static int32_t KeyOf(float seconds);

    // The wait stored under the request's key, made with these seconds when the
    // key is new. The reference stays valid for the life of the cache.
    const Platform::WaitSeconds& Get(float seconds);

    size_t Count() const { return _waits.size(); }

private:
    std::unordered_map<int32_t, Platform::WaitSeconds> _waits;
};

}  // namespace Kiro::App
