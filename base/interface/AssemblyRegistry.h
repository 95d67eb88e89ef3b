#pragma once

#include <any>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <utility>
#include <vector>

#include "base/interface/EnumNames.h"
#include "base/interface/Exceptions.h"
#include "base/interface/TypeNames.h"

namespace Kiro::KiroSystem {

// Common base of every object that can be created by class name.
class Object {
public:
    virtual ~Object() = default;
};

// Binding flags, as the framework passes them.
enum BindingFlags : int {
    Instance = 4,
    Static = 8,
    Public = 16,
    NonPublic = 32,
};

enum class CollectionKind { List, Array };

// How a member value that is a collection is read and changed element by
// element: a growable list (std::vector) or a fixed-size array (std::array).
// The value is the std::any a member's Get gave; a changed value is written
// back through the member's Set. Indices are checked by the caller; an element
// of another type than the collection's throws InvalidCastException.
struct CollectionAccess {
    CollectionKind Kind = CollectionKind::List;
    std::type_index ElementType = typeid(void);
    std::string (*ElementTypeFullName)() = nullptr;
    int32_t (*Count)(const std::any& collection) = nullptr;
    std::any (*GetAt)(const std::any& collection, int32_t index) = nullptr;
    void (*SetAt)(std::any& collection, int32_t index, const std::any& element) = nullptr;
    // Null for arrays, which cannot grow or shrink.
    void (*Clear)(std::any& collection) = nullptr;
    void (*Add)(std::any& collection, const std::any& element) = nullptr;
};

// One field or property of a registered class, for reading and writing by name.
// Get is empty for a property without a getter, Set for one without a setter.
// For static members the object argument is ignored.
// IsPrivate marks a non-public member that a derived class does not inherit
// (a protected one is non-public and inherited).
// Collection is set when the value is a list or an array.
struct MemberInfo {
    std::string Name;
    bool IsProperty = false;
    bool IsStatic = false;
    bool IsPublic = true;
    std::type_index ValueType = typeid(void);
    std::function<std::any(Object*)> Get;
    std::function<void(Object*, const std::any&)> Set;
    bool IsPrivate = false;
    std::string (*ValueTypeFullName)() = nullptr;
    const CollectionAccess* Collection = nullptr;
};

// A function as the code generator writes it out: names and full type names.
struct ParameterInfo {
    std::string Name;
    std::string TypeFullName;
};
struct MethodInfo {
    std::string Name;
    std::vector<ParameterInfo> Parameters;
    // None for a function without result.
    std::optional<std::string> ReturnTypeFullName;
};

// A public or non-public static function, stored with its exact signature.
struct StaticFunctionInfo {
    std::string Name;
    int Flags = Static | Public;
    std::type_index Signature = typeid(void);
    std::shared_ptr<void> Callable;  // a std::function<Signature>
    // The signature's parameter and result types by full name (no result: null),
    // and the parameters' names when the registration gave them ("argN" otherwise).
    std::vector<std::string (*)()> ParameterTypes;
    std::string (*ResultType)() = nullptr;
    std::vector<std::string> ParameterNames;

    MethodInfo Describe() const;
};

// A constructor a class can be made with by name, with its parameter types.
struct ConstructorInfo {
    std::vector<std::type_index> Parameters;
    std::function<std::unique_ptr<Object>(std::span<const std::any>)> Invoke;
};

// What a registered type is. Interfaces and abstract classes cannot be made;
// enumerations are value types with named members.
enum class TypeKind { Class, AbstractClass, Interface, ValueType, Enumeration };

namespace RegistryDetail {

template <class Sig>
struct SignatureNames;
template <class R, class... Args>
struct SignatureNames<R(Args...)> {
    static std::vector<std::string (*)()> Parameters() { return {&TypeNames::FullNameOf<Args>...}; }
    static std::string (*Result())() {
        if constexpr (std::is_void_v<R>) {
            return nullptr;
        } else {
            return &TypeNames::FullNameOf<R>;
        }
    }
};

template <class T, class... Args, size_t... I>
std::unique_ptr<Object> Construct(std::span<const std::any> args, std::index_sequence<I...>) {
    return std::unique_ptr<Object>(new T(std::any_cast<const Args&>(args[I])...));
}

}  // namespace RegistryDetail

// A class made findable by its full name ("Kiro.K.App.RewardAdsResultImpl").
class TypeInfo {
public:
    TypeInfo(std::string fullName, std::function<std::unique_ptr<Object>()> factory);

    const std::string& FullName() const { return _fullName; }
    // The simple name of the assembly that holds the class; empty before it is added to one.
    const std::string& AssemblyName() const { return _assemblyName; }
    // A key of the type, different for every registered type and fixed for the process.
    int32_t HashCode() const { return _hashCode; }

    // Null when the class cannot be created (abstract, static).
    std::unique_ptr<Object> Create() const { return _factory ? _factory() : nullptr; }
    bool CanCreate() const { return static_cast<bool>(_factory); }
    // Made with the constructor whose parameter types are exactly those of args
    // (the factory counts as the one without parameters). None fits:
    // MissingMethodException; an interface or abstract class:
    // MissingMethodException as well, as it has no constructor to call.
    std::unique_ptr<Object> CreateInstance(std::span<const std::any> args) const;
    template <class T, class... Args>
    TypeInfo& AddConstructor() {
        static_assert(std::is_base_of_v<Object, T>, "a constructor registered by name makes an Object");
        _constructors.push_back({{typeid(Args)...}, [](std::span<const std::any> args) {
                                     return RegistryDetail::Construct<T, Args...>(
                                         args, std::index_sequence_for<Args...>());
                                 }});
        return *this;
    }
    const std::vector<ConstructorInfo>& Constructors() const { return _constructors; }

    TypeKind Kind() const { return _kind; }
    TypeInfo& SetKind(TypeKind kind) {
        _kind = kind;
        return *this;
    }
    bool IsInterface() const { return _kind == TypeKind::Interface; }
    // Interfaces count as abstract too.
    bool IsAbstract() const { return _kind == TypeKind::AbstractClass || _kind == TypeKind::Interface; }
    bool IsValueType() const { return _kind == TypeKind::ValueType || _kind == TypeKind::Enumeration; }
    bool IsEnum() const { return _kind == TypeKind::Enumeration; }
    // An enumeration's members in value order; empty for any other type.
    const std::vector<EnumMember>& EnumMembers() const { return _enumMembers; }
    TypeInfo& SetEnumMembers(std::span<const EnumMember> members) {
        _enumMembers.assign(members.begin(), members.end());
        return *this;
    }

    template <class Sig>
    TypeInfo& AddStaticFunc(std::string name, std::function<Sig> fn, int flags = Static | Public) {
        _functions.push_back({std::move(name),
                              flags,
                              typeid(Sig),
                              std::make_shared<std::function<Sig>>(std::move(fn)),
                              RegistryDetail::SignatureNames<Sig>::Parameters(),
                              RegistryDetail::SignatureNames<Sig>::Result(),
                              {}});
        return *this;
    }
    // The same from a plain function, whose own type is the signature it is found by.
    template <class R, class... Args>
    TypeInfo& AddStaticFunc(std::string name, R (*fn)(Args...), int flags = Static | Public) {
        return AddStaticFunc<R(Args...)>(std::move(name), std::function<R(Args...)>(fn), flags);
    }
    // Names the parameters of the function added last, for the generator's text.
    TypeInfo& SetParameterNames(std::vector<std::string> names);
    // Members in declaration order, the class's own before inherited ones.
    TypeInfo& AddMember(MemberInfo member) {
        _members.push_back(std::move(member));
        return *this;
    }
    // Appends the instance members a derived class inherits from base: all but
    // base's statics and its private members. Call it after the class's own.
    TypeInfo& InheritMembers(const TypeInfo& base);
    // Names of the interfaces and bases the class implements, for type tests by name.
    TypeInfo& AddBase(std::string name) {
        _bases.push_back(std::move(name));
        return *this;
    }

    const std::vector<StaticFunctionInfo>& Functions() const { return _functions; }
    const std::vector<MemberInfo>& Members() const { return _members; }
    const std::vector<std::string>& Bases() const { return _bases; }
    // True for the class's own full name and for every name given to AddBase.
    bool Implements(std::string_view name) const;

    // The C++ class the entry describes, when there is one; objects are matched
    // to their registered class by it.
    const std::optional<std::type_index>& CppType() const { return _cppType; }
    TypeInfo& SetCppType(std::type_index type) {
        _cppType = type;
        return *this;
    }

private:
    friend class LoadedAssembly;

    std::string _fullName;
    std::function<std::unique_ptr<Object>()> _factory;
    std::vector<StaticFunctionInfo> _functions;
    std::vector<MemberInfo> _members;
    std::vector<std::string> _bases;
    std::optional<std::type_index> _cppType;
    std::string _assemblyName;
    int32_t _hashCode;
    TypeKind _kind = TypeKind::Class;
    std::vector<EnumMember> _enumMembers;
    std::vector<ConstructorInfo> _constructors;
};

// A named registry of classes: what the framework calls an assembly.
class LoadedAssembly {
public:
    explicit LoadedAssembly(std::string name) : _name(std::move(name)) {}
    const std::string& Name() const { return _name; }

    // Adds a class; a second class of the same full name replaces nothing and throws.
    TypeInfo& AddType(std::string fullName, std::function<std::unique_ptr<Object>()> factory = {});
    // Adds a class with its C++ type. It gets a factory when T is an Object that
    // can be made without arguments; otherwise it cannot be created by name.
    template <class T>
    TypeInfo& AddType(std::string fullName) {
        std::function<std::unique_ptr<Object>()> factory;
        if constexpr (std::is_base_of_v<Object, T> && !std::is_abstract_v<T> &&
                      std::is_default_constructible_v<T>) {
            factory = [] { return std::unique_ptr<Object>(new T()); };
        }
        TypeInfo& type = AddType(std::move(fullName), std::move(factory)).SetCppType(typeid(T));
        if constexpr (std::is_abstract_v<T>) type.SetKind(TypeKind::AbstractClass);
        return type;
    }
    // Adds an enumeration with its members, from its EnumMembers.
    template <EnumWithMembers E>
    TypeInfo& AddEnum(std::string fullName) {
        return AddType(std::move(fullName))
            .SetCppType(typeid(E))
            .SetKind(TypeKind::Enumeration)
            .SetEnumMembers(EnumMembers(E{}));
    }
    // Exact, case-sensitive lookup; null when absent.
    const TypeInfo* FindType(std::string_view fullName) const;
    // The first class added with that C++ type; null when none was.
    const TypeInfo* FindType(std::type_index cppType) const;
    // Null when the class is absent or cannot be created.
    std::unique_ptr<Object> CreateInstance(std::string_view fullName) const;
    const std::vector<std::unique_ptr<TypeInfo>>& Types() const { return _types; }

private:
    std::string _name;
    std::vector<std::unique_ptr<TypeInfo>> _types;
};

// Every assembly "loaded" in the process, in load order. Filled by explicit
// registration functions (one per assembly) that the executable calls at start.
// Assemblies are never unloaded, so references to them stay valid for the process.
class AssemblyRegistry {
public:
    static AssemblyRegistry& Process();

    // Loads a new assembly of the given name. Two assemblies may share a name;
    // finding such a name is then an error.
    LoadedAssembly& Load(std::string name);
    // Loads the assembly once: returns the one of that name if it exists.
    LoadedAssembly& LoadOnce(std::string name);
    const std::vector<std::unique_ptr<LoadedAssembly>>& Assemblies() const { return _assemblies; }

    // The registered class of a C++ type, from the most recently loaded assembly
    // that has one (a newer build of a class outranks the older); null when none has.
    const TypeInfo* FindType(std::type_index cppType) const;
    // The registered class of an object's most derived type.
    const TypeInfo* FindTypeOf(const Object& obj) const { return FindType(typeid(obj)); }
    // As FindType; a type no assembly registers throws InvalidOperationException.
    const TypeInfo& RequireType(std::type_index cppType) const;

private:
    std::vector<std::unique_ptr<LoadedAssembly>> _assemblies;
};

// Builders of member entries, so a registration reads one line a member:
//   type.AddMember(Members::Field("_score", &Foo::_score, MemberAccess::Private))
//       .AddMember(Members::Property("Level", &Foo::Level, &Foo::SetLevel));
// Every writer built here accepts only a value of the member's exact type and
// throws InvalidCastException for any other; an object that is not of the
// member's class gives InvalidCastException too, a null one NullReferenceException.
enum class MemberAccess { Public, Protected, Private };

namespace Members {

namespace Detail {

template <class T>
T& Target(Object* obj) {
    if (obj == nullptr) throw NullReferenceException("Object reference not set to an instance of an object.");
    T* target = dynamic_cast<T*>(obj);
    if (target == nullptr) throw InvalidCastException("The object is not of the member's class.");
    return *target;
}

template <class V>
const V& ValueOf(const std::any& value) {
    const V* typed = std::any_cast<V>(&value);
    if (typed == nullptr) throw InvalidCastException("The value is not of the member's type.");
    return *typed;
}

template <class V>
struct CollectionOf {
    static const CollectionAccess* Access() { return nullptr; }
};

template <class V>
V& MutableValueOf(std::any& value) {
    V* typed = std::any_cast<V>(&value);
    if (typed == nullptr) throw InvalidCastException("The value is not of the member's type.");
    return *typed;
}

template <class E, class A>
struct CollectionOf<std::vector<E, A>> {
    using C = std::vector<E, A>;
    static const CollectionAccess* Access() {
        static const CollectionAccess access{
            CollectionKind::List,
            typeid(E),
            &TypeNames::FullNameOf<E>,
            [](const std::any& c) { return static_cast<int32_t>(ValueOf<C>(c).size()); },
            [](const std::any& c, int32_t i) { return std::any(E(ValueOf<C>(c)[static_cast<size_t>(i)])); },
            [](std::any& c, int32_t i, const std::any& e) {
                MutableValueOf<C>(c)[static_cast<size_t>(i)] = ValueOf<E>(e);
            },
            [](std::any& c) { MutableValueOf<C>(c).clear(); },
            [](std::any& c, const std::any& e) { MutableValueOf<C>(c).push_back(ValueOf<E>(e)); },
        };
        return &access;
    }
};

template <class E, size_t N>
struct CollectionOf<std::array<E, N>> {
    using C = std::array<E, N>;
    static const CollectionAccess* Access() {
        static const CollectionAccess access{
            CollectionKind::Array,
            typeid(E),
            &TypeNames::FullNameOf<E>,
            [](const std::any&) { return static_cast<int32_t>(N); },
            [](const std::any& c, int32_t i) { return std::any(ValueOf<C>(c)[static_cast<size_t>(i)]); },
            [](std::any& c, int32_t i, const std::any& e) {
                MutableValueOf<C>(c)[static_cast<size_t>(i)] = ValueOf<E>(e);
            },
            nullptr,
            nullptr,
        };
        return &access;
    }
};

template <class V>
MemberInfo Make(std::string name, bool isProperty, bool isStatic, MemberAccess access) {
    static_assert(std::is_copy_constructible_v<V>, "a member read by name must hold a copyable value");
    MemberInfo m;
    m.Name = std::move(name);
    m.IsProperty = isProperty;
    m.IsStatic = isStatic;
    m.IsPublic = access == MemberAccess::Public;
    m.IsPrivate = access == MemberAccess::Private;
    m.ValueType = typeid(V);
    m.ValueTypeFullName = &TypeNames::FullNameOf<V>;
    m.Collection = CollectionOf<V>::Access();
    return m;
}

}  // namespace Detail

// An instance field. A const field can be read only.
template <class T, class F>
MemberInfo Field(std::string name, F T::*field, MemberAccess access = MemberAccess::Public) {
    using V = std::remove_cv_t<F>;
    MemberInfo m = Detail::Make<V>(std::move(name), false, false, access);
    m.Get = [field](Object* obj) { return std::any(Detail::Target<T>(obj).*field); };
    if constexpr (!std::is_const_v<F>) {
        m.Set = [field](Object* obj, const std::any& value) {
            const V& typed = Detail::ValueOf<V>(value);
            Detail::Target<T>(obj).*field = typed;
        };
    }
    return m;
}

// A static field (a class's static data member or any variable it owns).
template <class F>
MemberInfo StaticField(std::string name, F* field, MemberAccess access = MemberAccess::Public) {
    using V = std::remove_cv_t<F>;
    MemberInfo m = Detail::Make<V>(std::move(name), false, true, access);
    m.Get = [field](Object*) { return std::any(*field); };
    if constexpr (!std::is_const_v<F>) {
        m.Set = [field](Object*, const std::any& value) { *field = Detail::ValueOf<V>(value); };
    }
    return m;
}

// An instance property from a getter and a setter, or from either alone.
template <class T, class G, class S>
MemberInfo Property(std::string name, G (T::*get)() const, void (T::*set)(S),
                    MemberAccess access = MemberAccess::Public) {
    using V = std::remove_cvref_t<G>;
    static_assert(std::is_same_v<V, std::remove_cvref_t<S>>,
                  "getter and setter must agree on the value type");
    MemberInfo m = Detail::Make<V>(std::move(name), true, false, access);
    m.Get = [get](Object* obj) { return std::any(V((Detail::Target<T>(obj).*get)())); };
    m.Set = [set](Object* obj, const std::any& value) {
        const V& typed = Detail::ValueOf<V>(value);
        (Detail::Target<T>(obj).*set)(typed);
    };
    return m;
}

template <class T, class G>
MemberInfo Property(std::string name, G (T::*get)() const, MemberAccess access = MemberAccess::Public) {
    using V = std::remove_cvref_t<G>;
    MemberInfo m = Detail::Make<V>(std::move(name), true, false, access);
    m.Get = [get](Object* obj) { return std::any(V((Detail::Target<T>(obj).*get)())); };
    return m;
}

template <class T, class S>
MemberInfo WriteOnlyProperty(std::string name, void (T::*set)(S),
                             MemberAccess access = MemberAccess::Public) {
    using V = std::remove_cvref_t<S>;
    MemberInfo m = Detail::Make<V>(std::move(name), true, false, access);
    m.Set = [set](Object* obj, const std::any& value) {
        const V& typed = Detail::ValueOf<V>(value);
        (Detail::Target<T>(obj).*set)(typed);
    };
    return m;
}

// A static property from plain functions.
template <class G, class S>
MemberInfo StaticProperty(std::string name, G (*get)(), void (*set)(S),
                          MemberAccess access = MemberAccess::Public) {
    using V = std::remove_cvref_t<G>;
    static_assert(std::is_same_v<V, std::remove_cvref_t<S>>,
                  "getter and setter must agree on the value type");
    MemberInfo m = Detail::Make<V>(std::move(name), true, true, access);
    m.Get = [get](Object*) { return std::any(V(get())); };
    m.Set = [set](Object*, const std::any& value) { set(Detail::ValueOf<V>(value)); };
    return m;
}

template <class G>
MemberInfo StaticProperty(std::string name, G (*get)(), MemberAccess access = MemberAccess::Public) {
    using V = std::remove_cvref_t<G>;
    MemberInfo m = Detail::Make<V>(std::move(name), true, true, access);
    m.Get = [get](Object*) { return std::any(V(get())); };
    return m;
}

template <class S>
MemberInfo StaticWriteOnlyProperty(std::string name, void (*set)(S),
                                   MemberAccess access = MemberAccess::Public) {
    using V = std::remove_cvref_t<S>;
    MemberInfo m = Detail::Make<V>(std::move(name), true, true, access);
    m.Set = [set](Object*, const std::any& value) { set(Detail::ValueOf<V>(value)); };
    return m;
}

// An instance property from any callables, for accessors that are not plain
// member functions. Either may be null: PropertyOf<int, Foo>("X", get, nullptr).
template <class V, class T>
MemberInfo PropertyOf(std::string name, std::function<V(const T&)> get, std::function<void(T&, const V&)> set,
                      MemberAccess access = MemberAccess::Public) {
    MemberInfo m = Detail::Make<V>(std::move(name), true, false, access);
    if (get) m.Get = [get = std::move(get)](Object* obj) { return std::any(get(Detail::Target<T>(obj))); };
    if (set) {
        m.Set = [set = std::move(set)](Object* obj, const std::any& value) {
            const V& typed = Detail::ValueOf<V>(value);
            set(Detail::Target<T>(obj), typed);
        };
    }
    return m;
}

}  // namespace Members

}  // namespace Kiro::KiroSystem
