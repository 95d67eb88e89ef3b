#pragma once

#include <cstdint>

namespace Kiro::App {

// Whether the application runs as a client of a server or as the server side.
enum class ConnectServerMode : int32_t {
    None = -1,
    Client = 0,
    Server = 1,
};

}  // namespace Kiro::App
