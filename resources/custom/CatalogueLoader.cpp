/*
 * Turns a table value into a resource path and loads it: RowName picks the name, RowPath puts it
 * into the table's format, and Load passes the path to the process's resource loader. Nothing is
 * cached here; Get keeps the results.
 */
#include "resources/interface/CatalogueLoader.h"

#include "base/interface/Format.h"
#include "platform/interface/ResourceLoader.h"

namespace Kiro::R {

std::string CatalogueLoader::RowName(std::span<const std::string_view> names, int32_t value) {
    // The range tests must precede the indexing; an empty name falls through to the digits.
    if (value >= 0 && static_cast<size_t>(value) < names.size() && !names[static_cast<size_t>(value)].empty())
        return std::string(names[static_cast<size_t>(value)]);
    if (value == -1) return "None";
    return std::to_string(value);
}

std::string CatalogueLoader::RowPath(std::string_view format, std::string_view name) {
    return FormatComposite(format, {name});
}

std::shared_ptr<Platform::Resource> CatalogueLoader::Load(Platform::ResourceKind kind,
                                                          std::string_view format,
                                                          std::span<const std::string_view> names,
                                                          int32_t value) {
    return Platform::ResourceLoader::Process().Load(RowPath(format, RowName(names, value)), kind);
}

}  // namespace Kiro::R
