#pragma once

#include <string>
#include <vector>

#include "tools/interface/TableDefinition.h"

namespace Kiro::Tools {

// Writes, for the tests only, a list of every table of a run with its rows as
// defined and its operations as callables over plain numbers, so that one
// table-driven test can ask every generated table the same questions.
class ProbeWriter {
public:
    static std::string Header(const std::string& name);
    static std::string Source(const std::string& name, const std::vector<DefinitionFile>& files,
                              const std::string& includePrefix);
};

}  // namespace Kiro::Tools
