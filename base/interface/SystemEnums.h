#pragma once

#include <cstdint>
#include <string_view>

#include "base/interface/EnumNames.h"

#define KIRO_PLATFORM(X) X(None, -1) X(Android, 0) X(iOS, 1) X(Unknown, 2)
#define KIRO_PUBLISHER(X) X(None, -1) X(FernmoorGames, 0) X(QuorrelStudio, 1) X(Ostrel, 2)
#define KIRO_TIME_TYPE(X) X(Default, 0) X(DependanceAnimation, 1)
#define KIRO_TIME_STATE(X) X(Default, 0) X(Pause, 1)

namespace Kiro::K::KiroSystem {

// The platform the application runs on.
enum class Platform : int32_t { KIRO_PLATFORM(KIRO_ENUM_MEMBER) };
enum class Assembly : int32_t { KIRO_PLATFORM(KIRO_ENUM_MEMBER) };
enum class Publisher : int32_t { KIRO_PUBLISHER(KIRO_ENUM_MEMBER) };

std::string_view EnumName(Platform value);
std::string_view EnumName(Assembly value);
std::string_view EnumName(Publisher value);

}  // namespace Kiro::K::KiroSystem

namespace Kiro::K {

// Which delta a caller asks for; every caller passes Default.
enum class TimeType : int32_t { KIRO_TIME_TYPE(KIRO_ENUM_MEMBER) };
// Pause state of the older static time service.
enum class TimeState : int32_t { KIRO_TIME_STATE(KIRO_ENUM_MEMBER) };

std::string_view EnumName(TimeType value);
std::string_view EnumName(TimeState value);

}  // namespace Kiro::K
