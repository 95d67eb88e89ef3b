#include "base/interface/ReflectionNew.h"

namespace Kiro::KiroSystem {

void ReflectionNew::CopyFieldInstance(Object* lhs, Object* rhs) const {
    Reflection::CopyFieldInstance(lhs, rhs);
}
void ReflectionNew::CopyFieldStatic(Object* lhs, Object* rhs) const {
    Reflection::CopyFieldStatic(lhs, rhs);
}
void ReflectionNew::CopyPropertyInstance(Object* lhs, Object* rhs) const {
    Reflection::CopyPropertyInstance(lhs, rhs);
}
void ReflectionNew::CopyPropertyStatoc(Object* lhs, Object* rhs) const {
    Reflection::CopyPropertyStatoc(lhs, rhs);
}

}  // namespace Kiro::KiroSystem

namespace Kiro::SS {

KiroSystem::ReflectionNew& System::Reflection() {
    static KiroSystem::ReflectionNew reflection;
    return reflection;
}

}  // namespace Kiro::SS
