#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace Platform {

// One frame of a call stack: the source file (with whatever folders the build
// recorded) and the line.
struct StackFrame {
    std::string File;
    int32_t Line = 0;
    bool operator==(const StackFrame&) const = default;
};

using CallStackProvider = std::function<std::vector<StackFrame>()>;

// The current call stack, innermost first: frame 0 is the function that asks.
// The process carries no table of source lines, so the built-in provider knows
// no frames and gives an empty stack; a provider installed in its place (a
// test's, or one reading debug information) answers instead.
std::vector<StackFrame> CurrentCallStack();
// Installs a provider and returns the previous one; an empty one restores the
// built-in provider.
CallStackProvider SetCallStackProvider(CallStackProvider provider);

}  // namespace Platform
