/*
 * Turns view enum values into text through one shared template, with each overload choosing the
 * helper class for its enum.
 */
#include "view/interface/ViewTableNames.h"

#include "base/interface/EnumNames.h"

namespace Kiro::K::View {
namespace {

template <class Extension, class E>
std::string_view NameOf(E value) {
    // Tested before IsValid, so None has a name whatever the helper accepts.
    if (value == E::None) return "None";
    if (!Extension::IsValid(value)) return UnnamedEnumText(static_cast<int64_t>(value));
    return Extension::ToString(value);
}

}  // namespace

std::string_view EnumName(ViewGroupState::E value) {
    return NameOf<ViewGroupState_Extention>(value);
}

std::string_view EnumName(ViewGroup::E value) {
    return NameOf<ViewGroup_Extention>(value);
}

std::string_view EnumName(LoadingViewType::E value) {
    return NameOf<LoadingViewType_Extention>(value);
}

}  // namespace Kiro::K::View
