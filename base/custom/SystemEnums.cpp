#include "base/interface/SystemEnums.h"

#include <map>
#include <mutex>
#include <string>

namespace Kiro {

std::string_view UnnamedEnumText(int64_t value) {
    // Node-based, so a text once made never moves; only values that were
    // actually shown are kept.
    static std::mutex s_mutex;
    static std::map<int64_t, std::string> s_texts;
    std::lock_guard lock(s_mutex);
    auto [it, added] = s_texts.try_emplace(value);
    if (added) it->second = std::to_string(value);
    return it->second;
}

}  // namespace Kiro

namespace Kiro::K::KiroSystem {

std::string_view EnumName(Platform value) {
    switch (value) {
        case Platform::None: return "None";
        case Platform::Android: return "Android";
        case Platform::iOS: return "iOS";
        case Platform::Unknown: return "Unknown";
    }
    return UnnamedEnumText(static_cast<int32_t>(value));
}

std::string_view EnumName(Assembly value) {
    switch (value) {
        case Assembly::None: return "None";
        case Assembly::Android: return "Android";
        case Assembly::iOS: return "iOS";
        case Assembly::Unknown: return "Unknown";
    }
    return UnnamedEnumText(static_cast<int32_t>(value));
}

std::string_view EnumName(Publisher value) {
    switch (value) {
        case Publisher::None: return "None";
        case Publisher::FernmoorGames: return "FernmoorGames";
        case Publisher::QuorrelStudio: return "QuorrelStudio";
        case Publisher::Ostrel: return "Ostrel";
    }
    return UnnamedEnumText(static_cast<int32_t>(value));
}

}  // namespace Kiro::K::KiroSystem

namespace Kiro::K {

std::string_view EnumName(TimeType value) {
    switch (value) {
        case TimeType::Default: return "Default";
        case TimeType::DependanceAnimation: return "DependanceAnimation";
    }
    return UnnamedEnumText(static_cast<int32_t>(value));
}

std::string_view EnumName(TimeState value) {
    switch (value) {
        case TimeState::Default: return "Default";
        case TimeState::Pause: return "Pause";
    }
    return UnnamedEnumText(static_cast<int32_t>(value));
}

}  // namespace Kiro::K
