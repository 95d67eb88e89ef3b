#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_set>

namespace Kiro::App {

// Named one-frame signals. A name sent during frame N is reported during frame
// N+1 only: sends go to the set that the next frame reads, and the end of each
// frame clears the set that frame read. Frames alternate between the two sets by
// parity (odd: frame number modulo 2 equals 1).
class SignalSets {
public:
    struct NameHash {
        using is_transparent = void;
        size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
    };
    using NameSet = std::unordered_set<std::string, NameHash, std::equal_to<>>;

    static bool IsOdd(int64_t frame) { return frame % 2 == 1; }

    // Adds the name to the set the frame after `frame` reads; a name already there stays once.
    void SendSignal(std::string_view name, int64_t frame);
    // Exact, case-sensitive.
    bool HasSignal(std::string_view name, int64_t frame) const;
    // Clears the set of the frame's parity, at most once per frame.
    void RemoveOldSignal(int64_t frame);

    NameSet OddFrameSignals;
    NameSet EvenFrameSignals;
    int64_t LastestDeleteFrame = -1;
};

}  // namespace Kiro::App
