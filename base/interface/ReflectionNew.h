#pragma once

#include <functional>
#include <string_view>

#include "base/interface/AssemblyRegistry.h"
#include "base/interface/Reflection.h"
#include "base/interface/System.h"

namespace Kiro::KiroSystem {

// The reflection service held by SS::System::Reflection(): the operations of
// Reflection, reached through an object. It holds no state.
class ReflectionNew {
public:
    ReflectionNew() = default;

    template <class Sig>
    std::function<Sig> FindStaticFunc(const LoadedAssembly* assm, std::string_view typeFullName,
                                      std::string_view methodName, int flags) const {
        return Reflection::FindStaticFunc<Sig>(assm, typeFullName, methodName, flags);
    }
    template <class... Args>
    std::function<void(Args...)> FindStaticAction(const LoadedAssembly* assm, std::string_view typeFullName,
                                                  std::string_view methodName, int flags) const {
        return Reflection::FindStaticAction<Args...>(assm, typeFullName, methodName, flags);
    }

    void CopyFieldInstance(Object* lhs, Object* rhs) const;
    void CopyFieldStatic(Object* lhs, Object* rhs) const;
    void CopyPropertyInstance(Object* lhs, Object* rhs) const;
    void CopyPropertyStatoc(Object* lhs, Object* rhs) const;
};

}  // namespace Kiro::KiroSystem
