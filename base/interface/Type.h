#pragma once

#include "base/interface/System.h"

namespace Kiro::KiroSystem {

// The type-utilities service, reached as SS::System::Type(). It holds no state.
class Type {
public:
    Type() {}
};

}  // namespace Kiro::KiroSystem
