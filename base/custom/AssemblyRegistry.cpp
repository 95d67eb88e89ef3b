#include "base/interface/AssemblyRegistry.h"

#include <algorithm>
#include <atomic>

#include "base/interface/Exceptions.h"

namespace Kiro::KiroSystem {

namespace {

// Registration order through an odd multiplier: a bijection on 32 bits, so
// every type keeps its own key, and the keys do not read as a counter.
int32_t NextHashCode() {
    static std::atomic<uint32_t> s_next{1};
    return static_cast<int32_t>(s_next.fetch_add(1) * 0x9E3779B1u);
}

}  // namespace

TypeInfo::TypeInfo(std::string fullName, std::function<std::unique_ptr<Object>()> factory)
    : _fullName(std::move(fullName)), _factory(std::move(factory)), _hashCode(NextHashCode()) {}

std::unique_ptr<Object> TypeInfo::CreateInstance(std::span<const std::any> args) const {
    auto fits = [&](const ConstructorInfo& c) {
        if (c.Parameters.size() != args.size()) return false;
        for (size_t i = 0; i < args.size(); ++i) {
            if (!args[i].has_value() || args[i].type() != c.Parameters[i]) return false;
        }
        return true;
    };
    if (!IsAbstract()) {
        if (args.empty() && _factory) return _factory();
        for (const ConstructorInfo& c : _constructors) {
            if (fits(c)) return c.Invoke(args);
        }
    }
    throw MissingMethodException("Constructor on type '" + _fullName + "' not found.");
}

TypeInfo& TypeInfo::SetParameterNames(std::vector<std::string> names) {
    if (_functions.empty()) throw InvalidOperationException("No function was added to " + _fullName + ".");
    _functions.back().ParameterNames = std::move(names);
    return *this;
}

MethodInfo StaticFunctionInfo::Describe() const {
    MethodInfo method;
    method.Name = Name;
    for (size_t i = 0; i < ParameterTypes.size(); ++i) {
        std::string name = i < ParameterNames.size() ? ParameterNames[i] : "arg" + std::to_string(i);
        method.Parameters.push_back({std::move(name), ParameterTypes[i]()});
    }
    if (ResultType != nullptr) method.ReturnTypeFullName = ResultType();
    return method;
}

TypeInfo& TypeInfo::InheritMembers(const TypeInfo& base) {
    for (const MemberInfo& member : base._members) {
        if (!member.IsStatic && !member.IsPrivate) _members.push_back(member);
    }
    return *this;
}

bool TypeInfo::Implements(std::string_view name) const {
    return name == _fullName || std::find(_bases.begin(), _bases.end(), name) != _bases.end();
}

TypeInfo& LoadedAssembly::AddType(std::string fullName, std::function<std::unique_ptr<Object>()> factory) {
    if (FindType(fullName) != nullptr) {
        throw DuplicateKeyException("The assembly " + _name + " already has a class " + fullName + ".");
    }
    _types.push_back(std::make_unique<TypeInfo>(std::move(fullName), std::move(factory)));
    _types.back()->_assemblyName = _name;
    return *_types.back();
}

const TypeInfo* LoadedAssembly::FindType(std::string_view fullName) const {
    for (const auto& type : _types) {
        if (type->FullName() == fullName) return type.get();
    }
    return nullptr;
}

const TypeInfo* LoadedAssembly::FindType(std::type_index cppType) const {
    for (const auto& type : _types) {
        if (type->CppType() == cppType) return type.get();
    }
    return nullptr;
}

std::unique_ptr<Object> LoadedAssembly::CreateInstance(std::string_view fullName) const {
    const TypeInfo* type = FindType(fullName);
    return type != nullptr ? type->Create() : nullptr;
}

AssemblyRegistry& AssemblyRegistry::Process() {
    static AssemblyRegistry registry;
    return registry;
}

LoadedAssembly& AssemblyRegistry::Load(std::string name) {
    _assemblies.push_back(std::make_unique<LoadedAssembly>(std::move(name)));
    return *_assemblies.back();
}

LoadedAssembly& AssemblyRegistry::LoadOnce(std::string name) {
    for (const auto& assembly : _assemblies) {
        if (assembly->Name() == name) return *assembly;
    }
    return Load(std::move(name));
}

const TypeInfo* AssemblyRegistry::FindType(std::type_index cppType) const {
    for (auto it = _assemblies.rbegin(); it != _assemblies.rend(); ++it) {
        if (const TypeInfo* type = (*it)->FindType(cppType)) return type;
    }
    return nullptr;
}

const TypeInfo& AssemblyRegistry::RequireType(std::type_index cppType) const {
    const TypeInfo* type = FindType(cppType);
    if (type == nullptr) {
        throw InvalidOperationException(std::string("No loaded assembly registers the class ") +
                                        cppType.name() + ".");
    }
    return *type;
}

}  // namespace Kiro::KiroSystem
