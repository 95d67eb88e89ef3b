#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <vector>

namespace Kiro::KiroSystem {

class DateTime;

// The full names types go by in the registry and in the code generator's text.
// Registered classes are named by their registration ("Kiro.K.App.Foo", nested
// classes with "+"); the built-in value types and the generic procedure,
// callable and list types are named here, and nowhere else.
//
// A generic type's full name is its definition's name, a backquote and its
// number of type arguments, then each argument as "[full name, assembly]"
// inside one pair of brackets:
//     Kiro.Runtime.List`1[[Kiro.Runtime.Int32, KiroRuntime]]
//     Kiro.Runtime.Func`2[[Kiro.Runtime.String, KiroRuntime],[Kiro.K.App.Foo, AppPassive]]
// A procedure is Action (no parameters) or Action`n; a callable Func`n whose
// last argument is the result; a growable list List`1 (std::vector in C++).
// A fixed-size array (std::array) is its element's full name and "[]".
namespace TypeNames {

// The assembly the built-in types belong to.
inline constexpr std::string_view RuntimeAssembly = "KiroRuntime";

inline constexpr std::string_view Boolean = "Kiro.Runtime.Boolean";
inline constexpr std::string_view SByte = "Kiro.Runtime.SByte";
inline constexpr std::string_view Byte = "Kiro.Runtime.Byte";
inline constexpr std::string_view Char = "Kiro.Runtime.Char";
inline constexpr std::string_view Int16 = "Kiro.Runtime.Int16";
inline constexpr std::string_view UInt16 = "Kiro.Runtime.UInt16";
inline constexpr std::string_view Int32 = "Kiro.Runtime.Int32";
inline constexpr std::string_view UInt32 = "Kiro.Runtime.UInt32";
inline constexpr std::string_view Int64 = "Kiro.Runtime.Int64";
inline constexpr std::string_view UInt64 = "Kiro.Runtime.UInt64";
inline constexpr std::string_view Single = "Kiro.Runtime.Single";
inline constexpr std::string_view Double = "Kiro.Runtime.Double";
inline constexpr std::string_view String = "Kiro.Runtime.String";
inline constexpr std::string_view DateTime = "Kiro.KiroSystem.DateTime";

// Generic definitions by their names without the count; Procedure alone is
// also the procedure without parameters.
inline constexpr std::string_view Procedure = "Kiro.Runtime.Action";
inline constexpr std::string_view Callable = "Kiro.Runtime.Func";
inline constexpr std::string_view List = "Kiro.Runtime.List";
// The one-argument definitions, as full names begin with them.
inline constexpr std::string_view ProcedureOfOne = "Kiro.Runtime.Action`1";
inline constexpr std::string_view CallableOfOne = "Kiro.Runtime.Func`1";
inline constexpr std::string_view ListOfOne = "Kiro.Runtime.List`1";

// How generated text writes them: Action<int>, Func<int, string>, List<Foo>.
inline constexpr std::string_view ProcedureWord = "Action";
inline constexpr std::string_view CallableWord = "Func";
inline constexpr std::string_view ListWord = "List";

// The full name of a built-in type; none for any other.
std::optional<std::string_view> BuiltIn(std::type_index type);
// The nine that count as primitive: bool, the signed and unsigned 16-, 32- and
// 64-bit integers, float and double (not bytes, characters or texts).
bool IsPrimitive(std::type_index type);

// A type argument: its full name and its assembly.
struct Argument {
    std::string FullName;
    std::string Assembly;
};
// "<definition>`<count>[[<name>, <assembly>],...]".
std::string Generic(std::string_view definition, const std::vector<Argument>& arguments);

// A type that is neither built-in nor generic: the name and the assembly of the
// newest registered class of that C++ type; otherwise the C++ name with "."
// between its scopes, in the runtime's assembly.
std::string RegisteredFullName(std::type_index type);
std::string RegisteredAssembly(std::type_index type);

template <class T>
struct Of {
    static std::string FullName() {
        if (auto builtIn = BuiltIn(typeid(T))) return std::string(*builtIn);
        return RegisteredFullName(typeid(T));
    }
    static std::string Assembly() {
        if (BuiltIn(typeid(T))) return std::string(RuntimeAssembly);
        return RegisteredAssembly(typeid(T));
    }
};

template <class E, class A>
struct Of<std::vector<E, A>> {
    static std::string FullName() { return Generic(List, {{Of<E>::FullName(), Of<E>::Assembly()}}); }
    static std::string Assembly() { return std::string(RuntimeAssembly); }
};

template <class E, size_t N>
struct Of<std::array<E, N>> {
    static std::string FullName() { return Of<E>::FullName() + "[]"; }
    static std::string Assembly() { return Of<E>::Assembly(); }
};

template <class R, class... Args>
struct Of<std::function<R(Args...)>> {
    static std::string FullName() {
        std::vector<Argument> arguments{
            {Of<std::remove_cvref_t<Args>>::FullName(), Of<std::remove_cvref_t<Args>>::Assembly()}...};
        if constexpr (std::is_void_v<R>) {
            if (arguments.empty()) return std::string(Procedure);
            return Generic(Procedure, arguments);
        } else {
            arguments.push_back(
                {Of<std::remove_cvref_t<R>>::FullName(), Of<std::remove_cvref_t<R>>::Assembly()});
            return Generic(Callable, arguments);
        }
    }
    static std::string Assembly() { return std::string(RuntimeAssembly); }
};

template <class T>
std::string FullNameOf() {
    return Of<std::remove_cvref_t<T>>::FullName();
}

}  // namespace TypeNames

}  // namespace Kiro::KiroSystem
