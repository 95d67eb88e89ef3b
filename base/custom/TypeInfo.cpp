/*
 * Builds a process-wide table of selected enumerations from one loaded assembly and looks entries
 * up by type hash code. StaticInit fills the map that Registry owns, and Find only reads it, so a
 * Find made before StaticInit returns null. The entries point at the assembly's own type objects,
 * which live as long as the process.
 */
#include "base/interface/TypeInfo.h"

#include <algorithm>
#include <regex>
#include <string>

#include "base/interface/Assembly.h"
#include "base/interface/Exceptions.h"

namespace Kiro {

std::map<int32_t, T::ClientEnumInfo>& TypeInfo::Registry() {
    static std::map<int32_t, T::ClientEnumInfo> s_gClientEnumInfo;
    return s_gClientEnumInfo;
}

void TypeInfo::StaticInit() {
    const KiroSystem::LoadedAssembly& assembly = KiroSystem::Assembly::FindAssembly(LegacyAssembly);
    // The anchors and bracketed dots keep T.Foo but drop Kiro.T.Foo and TFoo.
    static const std::regex s_kept("(^T[.]|^MainUI[.]|^ForemostUI[.])");
    for (const auto& type : assembly.Types()) {
        if (!type->IsEnum() || !std::regex_search(type->FullName(), s_kept)) continue;
        const auto& members = type->EnumMembers();
        const bool hasNone = std::any_of(members.begin(), members.end(), [](const EnumMember& m) {
            return m.Name != "End" && (m.Name == "None" || m.Name == "선택안함");
        });
        const bool hasEnd =
            std::any_of(members.begin(), members.end(), [](const EnumMember& m) { return m.Name == "End"; });
        // Members None, A, B and End give 1 and 3: End is left out of the count, None stays in it.
        const T::ClientEnumInfo info{type.get(), hasNone ? 1 : 0,
                                     static_cast<int32_t>(members.size()) - (hasEnd ? 1 : 0)};
        // Running StaticInit again throws at the first kept type, whose hash code is already a
        // key.
        if (!Registry().emplace(type->HashCode(), info).second) {
            throw DuplicateKeyException("An item with the same key has already been added. Key: " +
                                        std::to_string(type->HashCode()));
        }
    }
}

const T::ClientEnumInfo* TypeInfo::Find(int32_t hashCode) {
    auto it = Registry().find(hashCode);
    return it == Registry().end() ? nullptr : &it->second;
}

}  // namespace Kiro
