/*
 * Returns the current call stack from one process-wide provider, which the setter swaps while
 * handing back the previous one; with no provider installed the stack is empty.
 */
#include "platform/interface/CallStack.h"

#include <utility>

namespace Platform {
namespace {

CallStackProvider& Installed() {
    static CallStackProvider s_provider;
    return s_provider;
}

}  // namespace

std::vector<StackFrame> CurrentCallStack() {
    const CallStackProvider& provider = Installed();
    return provider ? provider() : std::vector<StackFrame>();
}

CallStackProvider SetCallStackProvider(CallStackProvider provider) {
    return std::exchange(Installed(), std::move(provider));
}

}  // namespace Platform
