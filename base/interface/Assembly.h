#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <string_view>

#include "base/interface/AssemblyRegistry.h"
#include "base/interface/System.h"

namespace Kiro::KiroSystem {

// Finds the loaded assemblies by their simple name, through a process-wide
// cache: every layer reaches the generated and hand-written code of a higher
// layer this way. Reached as SS::System::Assembly(); FindAssembly is static,
// so Assembly::FindAssembly(...) works as well.
class Assembly {
public:
    Assembly() = default;

    // The loaded assembly whose simple name is exactly name (ordinal, case-sensitive).
    // A name no assembly has is logged ("Assembly {0} 을 찾지 못했다") and then
    // throws KeyNotFoundException; a name two assemblies share throws
    // InvalidOperationException, logs nothing and caches nothing.
    static LoadedAssembly& FindAssembly(std::string_view name);
    // As above; a null name throws ArgumentNullException before anything is logged.
    static LoadedAssembly& FindAssembly(const char* name);

    // Test hooks: the cache lives for the process, so tests that count on a
    // first lookup empty it first. Never called by the framework itself.
    static void ResetCacheForTests();
    static std::size_t CachedCountForTests();

private:
    // Entries are only ever added; a miss is looked up again on the next call.
    static std::map<std::string, LoadedAssembly*, std::less<>>& s_AssemblyDic();
};

}  // namespace Kiro::KiroSystem
