#pragma once

#include <cstdint>
#include <string_view>

namespace Kiro {

// The text of an enumeration value that has no name: its decimal number. The
// text lives for the process, so an `EnumName` may hand it out as a view.
std::string_view UnnamedEnumText(int64_t value);

}  // namespace Kiro

namespace Kiro::K::KiroSystem {

// The platform the application runs on.
enum class Platform : int32_t { None = -1, Android = 0, iOS = 1, Unknown = 2 };
enum class Assembly : int32_t { None = -1, Android = 0, iOS = 1, Unknown = 2 };
enum class Publisher : int32_t { None = -1, FernmoorGames = 0, QuorrelStudio = 1, Ostrel = 2 };

std::string_view EnumName(Platform value);
std::string_view EnumName(Assembly value);
std::string_view EnumName(Publisher value);

}  // namespace Kiro::K::KiroSystem

namespace Kiro::K {

// Which delta a caller asks for; every caller passes Default.
enum class TimeType : int32_t { Default = 0, DependanceAnimation = 1 };
// Pause state of the older static time service.
enum class TimeState : int32_t { Default = 0, Pause = 1 };

std::string_view EnumName(TimeType value);
std::string_view EnumName(TimeState value);

}  // namespace Kiro::K
