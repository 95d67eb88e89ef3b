/*
 * Decides from a table's definition which optional features take part in checking and writing it,
 * and which setting keys belong to them.
 */
#include "tools/interface/TableFeature.h"

#include "tools/interface/LoaderFeature.h"
#include "tools/interface/LocalizationFeature.h"
#include "tools/interface/PrefabFeature.h"

namespace Kiro::Tools {

std::vector<std::unique_ptr<TableFeature>> FeaturesOf(const TableDefinition& table) {
    std::vector<std::unique_ptr<TableFeature>> features;
    // The order here is the order in which the checker and the writer run the features, and so the
    // order of their generated text.
    if (table.TextStore) features.push_back(std::make_unique<LocalizationFeature>(table));
    if (LoaderFeature::Wanted(table)) features.push_back(std::make_unique<LoaderFeature>(table));
    if (PrefabFeature::Wanted(table)) features.push_back(std::make_unique<PrefabFeature>(table));
    return features;
}

bool IsFeatureSetting(std::string_view key) {
    return LoaderFeature::IsSetting(key) || PrefabFeature::IsSetting(key);
}

}  // namespace Kiro::Tools
