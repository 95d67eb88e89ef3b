#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "base/interface/AssemblyRegistry.h"

namespace Kiro::KiroSystem {

// By-name binding, member copying and assignment, reading and writing members
// by name and element index, and the code generator's type and parameter
// texts, over the assembly registry. The service object ReflectionNew offers
// the same operations.
//
// Member values travel as std::any; an empty one is null. Objects are matched
// to their registered class by their C++ type; an object whose class no
// assembly registers throws InvalidOperationException. A member that has no
// getter (or no setter) throws ArgumentException where it must be read
// (written).
class Reflection {
public:
    // The element index that stands for the member itself.
    static constexpr int32_t NoIndex = INT32_MIN;
    // The members MaxNumber, GetValueByIndex and GetValue<T> look at.
    static constexpr int PublicInstance = Instance | Public;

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

    // AssignProperties, then AssignFields.
    static void AssignMemberValues(Object* lhs, Object* rhs, int flags);
    // Nothing happens when either is null or their classes differ. Otherwise
    // every property (field) of the class under flags, in order, is read from
    // rhs and written into lhs. A list read is already a new list holding the
    // same elements, so lhs never shares a list with rhs.
    static void AssignProperties(Object* lhs, Object* rhs, int flags);
    static void AssignFields(Object* lhs, Object* rhs, int flags);

    using JsonToken = nlohmann::ordered_json;
    // AssignPropertiesByJsonObject, then AssignFieldsByJsonObject.
    static void AssignMemberValuesByJsonObject(Object* lhs, const JsonToken* token, int flags);
    // Nothing happens when lhs or token is null; a token that is not an
    // object throws InvalidCastException. For each property (field) of lhs's
    // class under flags, in order, the token's member of its name, when there
    // is one: a scalar is written as the member's type (a JSON null leaves the
    // member as it is; a value that does not fit throws InvalidCastException);
    // an object is written as a tree. An array refills the member's list: it
    // is emptied and every element added in order, for properties an element
    // that is an array as a list of the texts of its items. A member that holds
    // no list then throws NullReferenceException, a fixed-size array
    // NotSupportedException.
    static void AssignPropertiesByJsonObject(Object* lhs, const JsonToken* token, int flags);
    static void AssignFieldsByJsonObject(Object* lhs, const JsonToken* token, int flags);

    // The class's fields under flags, then its properties, each in declaration order.
    static std::vector<const MemberInfo*> GetMemberInfos(const TypeInfo& type, int flags);
    // The field of that name under flags of the object's class (or of the
    // class given, where a static field needs no object); null when there is
    // none. A null object throws NullReferenceException, except for a static
    // field of a given class.
    static std::any GetField(Object* obj, std::string_view fieldName, int flags);
    static std::any GetField(const TypeInfo& type, Object* obj, std::string_view fieldName, int flags);
    // Writes the field when there is one, else nothing.
    static void SetField(Object* obj, std::string_view fieldName, const std::any& value, int flags);
    static void SetField(const TypeInfo& type, Object* obj, std::string_view fieldName, const std::any& value,
                         int flags);

    // The member's value with NoIndex; otherwise its element at index when the
    // value is a list (null outside it) or an array (IndexOutOfRangeException
    // outside it); null for any other value, and for a null member.
    static std::any GetValue(const MemberInfo* member, Object* obj, int32_t index);
    // Writes value into the member with NoIndex; otherwise stores it at index
    // of the member's list (nothing outside it) or array
    // (IndexOutOfRangeException outside it) and writes the collection back.
    static void SetValue(const MemberInfo* member, Object* obj, const std::any& value, int32_t index);

    // The public instance property named baseName and the index in decimal
    // (Slot and 2 name Slot2); none when there is no such property or its value
    // is null. A value that is not a T throws InvalidCastException.
    template <class T>
    static std::optional<T> GetValueByIndex(Object* obj, std::string_view baseName, int32_t index) {
        std::any value = PropertyValue(obj, std::string(baseName) + std::to_string(index));
        if (!value.has_value()) return std::nullopt;
        const T* typed = std::any_cast<T>(&value);
        if (typed == nullptr)
            throw InvalidCastException("The property's value is not of the type asked for.");
        return *typed;
    }

    // How many public instance properties base1, base2, ... exist without a
    // gap, where base is name without its trailing decimal digits.
    static int32_t MaxNumber(const TypeInfo& type, std::string_view name);
    // The full name is that of a growable list.
    static bool IsList(std::string_view typeFullName);
    // bool, the signed and unsigned 16-, 32- and 64-bit integers, float, double.
    static bool IsPrimitive(std::type_index type);
    // The property an expression names: "Class.Property", "object.Property",
    // "Class::Property" or "object->Property", with or without a leading
    // "() =>" and trailing "()". Anything else throws ArgumentException. The
    // macro KIRO_PROPERTY_NAME(owner.Property) checks the expression compiles
    // and gives the name.
    static std::string GetPropertyName(std::string_view expression);

    // The code generator's texts of type and parameter lists.
    // Names with their first character in lower case, joined with ", ". An
    // empty name throws ArgumentOutOfRangeException.
    static std::string ToOnlyNameString(const std::vector<std::string>& names);
    static std::string MethodInfoToOnlyNameString(const MethodInfo& method);
    static std::string FieldInfosToOnlyNameString(const std::vector<const MemberInfo*>& fields);
    // "<type> <name>" pairs joined with ", ": each type general-modified, "+"
    // as ".", and shortened against ns. More names than types throws
    // ArgumentOutOfRangeException.
    static std::string ToOnlyTypeAndNameString(const std::vector<std::string>& types,
                                               const std::vector<std::string>& names, std::string_view ns);
    static std::string FieldInfosToOnlyTypeAndNameString(const std::vector<const MemberInfo*>& fields,
                                                         std::string_view ns);
    static std::string MethodInfoToOnlyTypeAndNameString(const MethodInfo& method, std::string_view ns);
    // The parameter types alone, rendered as above.
    static std::string MethodInfoToOnlyTypeString(const MethodInfo& method, std::string_view ns);
    // "void", or the result type rendered as above.
    static std::string MethodInfoToReturn(const MethodInfo& method, std::string_view ns);
    // The procedure or callable type that could hold the function: Action,
    // Action<A, B>, Func<R>, Func<A, B, R> (the result by its full name).
    static std::string MethodInfoToDelegateString(const MethodInfo& method, std::string_view ns);
    // A one-argument procedure or callable, then a one-argument list, written
    // with its argument (shortened against ns) in angle brackets; "+" as ".".
    static std::string FullNameModifyGeneral(std::string_view fullName, std::string_view ns);

protected:
    Reflection() = default;

private:
    template <class Sig>
    static std::function<Sig> Bind(const StaticFunctionInfo& fn) {
        if (fn.Signature != typeid(Sig) || fn.Callable == nullptr) return {};
        return *static_cast<const std::function<Sig>*>(fn.Callable.get());
    }

    static void CopyMembers(Object* lhs, Object* rhs, bool properties, int flags);
    static std::any PropertyValue(Object* obj, const std::string& name);
};

}  // namespace Kiro::KiroSystem

#define KIRO_PROPERTY_NAME(expression) \
    ((void)sizeof((expression)), ::Kiro::KiroSystem::Reflection::GetPropertyName(#expression))
