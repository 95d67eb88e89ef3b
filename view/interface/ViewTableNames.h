#pragma once

#include <string_view>

#include "view/generated/ViewTables.h"

// Names of the view tables' values for formatted log lines: a row by its name,
// None as "None", any other value by its number. Unlike a table's ToString,
// which knows its rows only, these never fail.
namespace Kiro::K::View {

std::string_view EnumName(ViewGroupState::E value);
std::string_view EnumName(ViewGroup::E value);
std::string_view EnumName(LoadingViewType::E value);

}  // namespace Kiro::K::View
