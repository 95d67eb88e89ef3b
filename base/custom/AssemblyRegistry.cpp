#include "base/interface/AssemblyRegistry.h"

#include <algorithm>

#include "base/interface/Exceptions.h"

namespace Kiro::KiroSystem {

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

}  // namespace Kiro::KiroSystem
