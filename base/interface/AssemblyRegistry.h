#pragma once

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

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

// One field or property of a registered class, for reading and writing by name.
// Get is empty for a property without a getter, Set for one without a setter.
// For static members the object argument is ignored.
struct MemberInfo {
    std::string Name;
    bool IsProperty = false;
    bool IsStatic = false;
    bool IsPublic = true;
    std::type_index ValueType = typeid(void);
    std::function<std::any(Object*)> Get;
    std::function<void(Object*, const std::any&)> Set;
};

// A public or non-public static function, stored with its exact signature.
struct StaticFunctionInfo {
    std::string Name;
    int Flags = Static | Public;
    std::type_index Signature = typeid(void);
    std::shared_ptr<void> Callable;  // a std::function<Signature>
};

// A class made findable by its full name ("Kiro.K.App.RewardAdsResultImpl").
class TypeInfo {
public:
    TypeInfo(std::string fullName, std::function<std::unique_ptr<Object>()> factory)
        : _fullName(std::move(fullName)), _factory(std::move(factory)) {}

    const std::string& FullName() const { return _fullName; }
    // Null when the class cannot be created (abstract, static).
    std::unique_ptr<Object> Create() const { return _factory ? _factory() : nullptr; }
    bool CanCreate() const { return static_cast<bool>(_factory); }

    template <class Sig>
    TypeInfo& AddStaticFunc(std::string name, std::function<Sig> fn, int flags = Static | Public) {
        _functions.push_back({std::move(name), flags, typeid(Sig), std::make_shared<std::function<Sig>>(std::move(fn))});
        return *this;
    }
    // Members in declaration order, the class's own before inherited ones.
    TypeInfo& AddMember(MemberInfo member) {
        _members.push_back(std::move(member));
        return *this;
    }
    // Names of the interfaces and bases the class implements, for type tests by name.
    TypeInfo& AddBase(std::string name) {
        _bases.push_back(std::move(name));
        return *this;
    }

    const std::vector<StaticFunctionInfo>& Functions() const { return _functions; }
    const std::vector<MemberInfo>& Members() const { return _members; }
    const std::vector<std::string>& Bases() const { return _bases; }
    bool Implements(std::string_view name) const;

private:
    std::string _fullName;
    std::function<std::unique_ptr<Object>()> _factory;
    std::vector<StaticFunctionInfo> _functions;
    std::vector<MemberInfo> _members;
    std::vector<std::string> _bases;
};

// A named registry of classes: what the framework calls an assembly.
class LoadedAssembly {
public:
    explicit LoadedAssembly(std::string name) : _name(std::move(name)) {}
    const std::string& Name() const { return _name; }

    // Adds a class; a second class of the same full name replaces nothing and throws.
    TypeInfo& AddType(std::string fullName, std::function<std::unique_ptr<Object>()> factory = {});
    template <class T>
    TypeInfo& AddType(std::string fullName) {
        return AddType(std::move(fullName), [] { return std::unique_ptr<Object>(new T()); });
    }
    // Exact, case-sensitive lookup; null when absent.
    const TypeInfo* FindType(std::string_view fullName) const;
    std::unique_ptr<Object> CreateInstance(std::string_view fullName) const;
    const std::vector<std::unique_ptr<TypeInfo>>& Types() const { return _types; }

private:
    std::string _name;
    std::vector<std::unique_ptr<TypeInfo>> _types;
};

// Every assembly "loaded" in the process, in load order. Filled by explicit
// registration functions (one per assembly) that the executable calls at start.
class AssemblyRegistry {
public:
    static AssemblyRegistry& Process();

    // Loads a new assembly of the given name. Two assemblies may share a name;
    // finding such a name is then an error.
    LoadedAssembly& Load(std::string name);
    // Loads the assembly once: returns the one of that name if it exists.
    LoadedAssembly& LoadOnce(std::string name);
    const std::vector<std::unique_ptr<LoadedAssembly>>& Assemblies() const { return _assemblies; }

private:
    std::vector<std::unique_ptr<LoadedAssembly>> _assemblies;
};

}  // namespace Kiro::KiroSystem
