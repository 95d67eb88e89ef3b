#pragma once

#include <cstdint>
#include <string_view>

#include "base/interface/EnumNames.h"

#define KIRO_CONNECT_SERVER_MODE(X) X(None, -1) X(Client, 0) X(Server, 1)

namespace Kiro::App {

// Whether the application runs as a client of a server or as the server side.
enum class ConnectServerMode : int32_t { KIRO_CONNECT_SERVER_MODE(KIRO_ENUM_MEMBER) };

std::string_view EnumName(ConnectServerMode value);

}  // namespace Kiro::App
