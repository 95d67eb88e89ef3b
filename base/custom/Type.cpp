#include "base/interface/Type.h"

namespace Kiro::SS {

KiroSystem::Type& System::Type() {
    static KiroSystem::Type type;
    return type;
}

}  // namespace Kiro::SS
