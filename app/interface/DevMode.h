#pragma once

#include <cstdint>
#include <string_view>

#include "base/interface/EnumNames.h"

#define KIRO_DEV_MODE(X) X(None, -1) X(NormalGame, 0) X(UITest, 1)

namespace Kiro::App {

// What the scene's starting component starts: the game, or an interface test.
enum class DevMode : int32_t { KIRO_DEV_MODE(KIRO_ENUM_MEMBER) };

std::string_view EnumName(DevMode value);

}  // namespace Kiro::App
