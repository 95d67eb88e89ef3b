#include "tools/interface/TableFeature.h"

#include "tools/interface/LocalizationFeature.h"

namespace Kiro::Tools {

std::vector<std::unique_ptr<TableFeature>> FeaturesOf(const TableDefinition& table) {
    std::vector<std::unique_ptr<TableFeature>> features;
    if (table.TextStore) features.push_back(std::make_unique<LocalizationFeature>(table));
    return features;
}

}  // namespace Kiro::Tools
