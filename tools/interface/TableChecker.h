#pragma once

#include <string>
#include <vector>

#include "tools/interface/TableDefinition.h"

namespace Kiro::Tools {

// Holds every table to the rules of its shape before anything is written:
// numbers without gaps, names usable as enumerators, the written hashes equal
// to the name hash of the base library, the numbering rule, series and groups
// that match their rows. It completes the tables on the way (the implicit
// Empty row, the computed hashes, the series' accessor names).
class TableChecker {
public:
    // One message per fault, each naming the file, line, table and row.
    static std::vector<std::string> Check(std::vector<DefinitionFile>& files);
    static std::vector<std::string> Check(TableDefinition& table);
};

}  // namespace Kiro::Tools
