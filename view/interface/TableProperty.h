#pragma once

#include <string>
#include <string_view>

#include "platform/interface/TemplateProperties.h"

namespace Kiro::View {

// A template value that names a row of a generated table ("Press"): the row,
// `current` when the key is absent, and `current` with the problem reported
// when the name is no row of the table.
template <class Table>
typename Table::E ReadTableRow(const Platform::TemplateProperties& properties, std::string_view key,
                               std::string_view tableName, typename Table::E current) {
    if (!properties.Has(key)) return current;
    const std::string name = properties.GetString(key);
    const typename Table::E row = Table::GetByName(name);
    if (row != Table::E::None) return row;
    properties.Report(key, "is \"" + name + "\", not a row of " + std::string(tableName));
    return current;
}

}  // namespace Kiro::View
