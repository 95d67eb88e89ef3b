// Names of the enumerations the base library declares for itself and for the
// view framework.

#include <string>

#include "base/interface/EnumNames.h"
#include "base/interface/Localization.h"
#include "base/interface/ViewEnums.h"

namespace Kiro {

namespace K::KiroSystem {

#define KIRO_LOCALIZATION(X) X(None, -1) X(US, 0) X(KR, 1) X(JP, 2) X(TW, 3) X(End, 4)
KIRO_DEFINE_ENUM_NAME(Localization, KIRO_LOCALIZATION)
#undef KIRO_LOCALIZATION

}  // namespace K::KiroSystem

namespace View {

KIRO_DEFINE_ENUM_NAME(ViewDepth, KIRO_VIEW_DEPTH)
KIRO_DEFINE_ENUM_NAME(ViewGroupCategory, KIRO_VIEW_GROUP_CATEGORY)
KIRO_DEFINE_ENUM_NAME(ViewGroupDestoryPolicy, KIRO_VIEW_GROUP_DESTORY_POLICY)
KIRO_DEFINE_ENUM_NAME(ExtraViewGroupUnshowPolicy, KIRO_EXTRA_VIEW_GROUP_UNSHOW_POLICY)
KIRO_DEFINE_ENUM_NAME(ViewControl, KIRO_VIEW_CONTROL)

std::string_view EnumName(ViewGroupOverride value) {
    struct Flag {
        int32_t Bit;
        std::string_view Name;
    };
#define KIRO_FLAG_ROW(name, value) {value, #name},
    static constexpr Flag kFlags[] = {KIRO_VIEW_GROUP_OVERRIDE(KIRO_FLAG_ROW)};
#undef KIRO_FLAG_ROW
    auto bits = static_cast<int32_t>(value);
    for (const Flag& f : kFlags) {
        if (f.Bit == bits) return f.Name;
    }
    // A combination: its flags from the lowest bit up, or the number when a
    // bit has no name.
    std::string names;
    int32_t covered = 0;
    for (const Flag& f : kFlags) {
        if (f.Bit == 0 || (bits & f.Bit) != f.Bit) continue;
        if (!names.empty()) names += ", ";
        names += f.Name;
        covered |= f.Bit;
    }
    if (covered != bits) return UnnamedEnumText(bits);
    return InternedText(std::move(names));
}

}  // namespace View

}  // namespace Kiro
