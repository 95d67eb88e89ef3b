#pragma once

#include <cstdint>
#include <map>

#include "base/interface/AssemblyRegistry.h"
#include "base/interface/ProcessState.h"

namespace Kiro {

namespace T {

// The range of an enumeration's values that count as real rows.
struct ClientEnumInfo {
    const KiroSystem::TypeInfo* Type = nullptr;
    // The first real row: 1 after a "None" (or "선택안함") entry, else 0.
    int32_t Begin = 0;
    // The number of rows before an "End" marker, or of all rows.
    int32_t End = 0;
};

}  // namespace T

// The enumeration ranges of the older companion assembly "SorvaneLegacyModule",
// kept by each enumeration type's hash code. The registry is filled only by an
// explicit StaticInit; the framework itself never makes the call.
class TypeInfo {
public:
    TypeInfo() = delete;

    static constexpr const char* LegacyAssembly = "SorvaneLegacyModule";

    // Registers every enumeration of the legacy assembly whose full name begins
    // with "T.", "MainUI." or "ForemostUI.", in the assembly's order. A missing
    // assembly is logged and throws KeyNotFoundException (the assembly lookup's
    // failure); a key added twice (a second StaticInit) throws
    // DuplicateKeyException, keeping the entries added before.
    static void StaticInit();

    // The entry of an enumeration by its type's hash code; null when none.
    static const T::ClientEnumInfo* Find(int32_t hashCode);
    static const std::map<int32_t, T::ClientEnumInfo>& gClientEnumInfo() { return Registry(); }

private:
    friend void KiroSystem::ResetProcessState();
    static std::map<int32_t, T::ClientEnumInfo>& Registry();
};

}  // namespace Kiro
