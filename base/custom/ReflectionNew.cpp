/*
 * Gives callers one shared ReflectionNew, built on the first call.
 */
#include "base/interface/ReflectionNew.h"

namespace Kiro::SS {

KiroSystem::ReflectionNew& System::Reflection() {
    static KiroSystem::ReflectionNew reflection;
    return reflection;
}

}  // namespace Kiro::SS
