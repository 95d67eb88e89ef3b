#pragma once

#include <cstdint>

namespace Kiro::K::App {

// The result code of the remote user-data layer's load and save callbacks,
// where 0 means success. A plain enumeration, not a constant table.
class Result {
public:
    enum class E : int32_t {
        Unknown = -1000,
        Success = 0,
    };

    Result() {}
};

}  // namespace Kiro::K::App
