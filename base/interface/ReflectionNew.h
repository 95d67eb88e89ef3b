#pragma once

#include <any>
#include <string_view>

#include "base/interface/AssemblyRegistry.h"
#include "base/interface/Reflection.h"
#include "base/interface/System.h"

namespace Kiro::KiroSystem {

// The reflection service held by SS::System::Reflection(): every operation of
// Reflection, reached through an object, and GetValue<T> by field name. It
// holds no state.
class ReflectionNew : public Reflection {
public:
    ReflectionNew() = default;

    using Reflection::GetValue;

    // The public instance field of that name (flags is not consulted); T's
    // empty value for a null object, a missing field or a value of another type.
    template <class T>
    T GetValue(Object* obj, std::string_view fieldName, int /*flags*/) const {
        if (obj == nullptr) return T{};
        std::any value = GetField(obj, fieldName, PublicInstance);
        const T* typed = std::any_cast<T>(&value);
        return typed != nullptr ? *typed : T{};
    }
};

}  // namespace Kiro::KiroSystem
