#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/interface/Routine.h"

namespace Kiro::AWSSDK::Inner {

// What the host lends the cloud store: its log, its signals and its waits. Every callback is empty until
// the host binds it. The wrapper itself calls only SendSignal and WaitSignal, and only in transactions;
// WaitSignal's routine must end also for a signal sent just before the wait was asked for.
class HostAppHelper {
public:
    std::function<void(std::string_view)> Log;
    std::function<void(std::string_view)> LogWarning;
    std::function<void(std::string_view)> LogError;
    std::function<void(std::string_view)> SendSignal;
    std::function<bool(std::string_view)> HasSignal;
    std::function<Platform::WaitSeconds(float)> WaitSeconds;
    std::function<Platform::Routine(std::string)> WaitSignal;
};

}  // namespace Kiro::AWSSDK::Inner
