#include "base/interface/Assembly.h"

#include "base/interface/Dev.h"
#include "base/interface/Exceptions.h"

namespace Kiro::KiroSystem {

std::map<std::string, LoadedAssembly*, std::less<>>& Assembly::s_AssemblyDic() {
    static std::map<std::string, LoadedAssembly*, std::less<>> dic;
    return dic;
}

LoadedAssembly& Assembly::FindAssembly(std::string_view name) {
    auto& dic = s_AssemblyDic();
    if (auto it = dic.find(name); it != dic.end()) return *it->second;

    LoadedAssembly* match = nullptr;
    for (const auto& assembly : AssemblyRegistry::Process().Assemblies()) {
        if (assembly->Name() != name) continue;
        if (match != nullptr) {
            throw InvalidOperationException("Sequence contains more than one matching element");
        }
        match = assembly.get();
    }
    if (match != nullptr) {
        dic.emplace(std::string(name), match);
        return *match;
    }

    Dev::LogErrorFormat("Assembly {0} 을 찾지 못했다", name);
    throw KeyNotFoundException("The given key '" + std::string(name) +
                               "' was not present in the dictionary.");
}

LoadedAssembly& Assembly::FindAssembly(const char* name) {
    if (name == nullptr) throw ArgumentNullException("Value cannot be null. (Parameter 'name')");
    return FindAssembly(std::string_view(name));
}

void Assembly::ResetCacheForTests() {
    s_AssemblyDic().clear();
}

std::size_t Assembly::CachedCountForTests() {
    return s_AssemblyDic().size();
}

}  // namespace Kiro::KiroSystem

namespace Kiro::SS {

KiroSystem::Assembly& System::Assembly() {
    static KiroSystem::Assembly assembly;
    return assembly;
}

}  // namespace Kiro::SS
