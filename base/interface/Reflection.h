#pragma once

#include <functional>
#include <string_view>
#include <type_traits>
#include <typeinfo>

#include "base/interface/AssemblyRegistry.h"

namespace Kiro::KiroSystem {

// By-name binding and member copying over the assembly registry. The same
// operations are offered on the service object ReflectionNew.
class Reflection {
public:
    Reflection() = delete;

    // Binds a static function of the class typeFullName in assm as a callable of
    // the signature Sig (for example K::App::RewardAdsResult::E(int32_t)).
    //   null assm                                   -> NullReferenceException
    //   no class of that exact full name in assm    -> NullReferenceException
    //   no function of that name under flags        -> ArgumentException
    //   more than one                               -> AmbiguousMatchException
    //   a function whose signature is not Sig       -> an empty callable
    // A function matches when its static/instance kind and its public/non-public
    // kind are both among the flags (the framework binds with Static | Public).
    template <class Sig>
    static std::function<Sig> FindStaticFunc(const LoadedAssembly* assm, std::string_view typeFullName,
                                             std::string_view methodName, int flags) {
        static_assert(std::is_function_v<Sig>, "Sig is a function type: Result(Parameters...)");
        return Bind<Sig>(FindStaticFunctionInfo(assm, typeFullName, methodName, flags));
    }

    // The same for procedures: FindStaticAction<int32_t, bool>(...) binds void(int32_t, bool).
    template <class... Args>
    static std::function<void(Args...)> FindStaticAction(const LoadedAssembly* assm,
                                                         std::string_view typeFullName,
                                                         std::string_view methodName, int flags) {
        return FindStaticFunc<void(Args...)>(assm, typeFullName, methodName, flags);
    }

    // The single function the binders above bind, with their failures.
    static const StaticFunctionInfo& FindStaticFunctionInfo(const LoadedAssembly* assm,
                                                            std::string_view typeFullName,
                                                            std::string_view methodName, int flags);

    // Carry an object's state over to another one of a class that shares its
    // member names (a rebuilt hand-written half taking over from the old one).
    // lhs receives, rhs is read. Each member of lhs's registered class gets the
    // value of the first same-named member of rhs's class that can be read and
    // written into it (same value type); every other member keeps its value and
    // no per-member failure reaches the caller. Values are copied as they are.
    // A null lhs or rhs throws NullReferenceException before anything is copied;
    // an object whose class is not registered throws InvalidOperationException.
    static void CopyFieldInstance(Object* lhs, Object* rhs);
    static void CopyFieldStatic(Object* lhs, Object* rhs);
    static void CopyPropertyInstance(Object* lhs, Object* rhs);
    static void CopyPropertyStatoc(Object* lhs, Object* rhs);

    // Member sets of the copies: instance members (Instance | Public | NonPublic)
    // and static ones (Static | Public | NonPublic).
    static constexpr int InstanceMembers = Instance | Public | NonPublic;
    static constexpr int StaticMembers = Static | Public | NonPublic;

private:
    template <class Sig>
    static std::function<Sig> Bind(const StaticFunctionInfo& fn) {
        if (fn.Signature != typeid(Sig) || fn.Callable == nullptr) return {};
        return *static_cast<const std::function<Sig>*>(fn.Callable.get());
    }

    static void CopyMembers(Object* lhs, Object* rhs, bool properties, int flags);
};

}  // namespace Kiro::KiroSystem
