#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "tools/interface/TableDefinition.h"

namespace Kiro::Tools {

// A definition that cannot be read or does not hold together; the message
// starts with the file and line to fix.
class DefinitionError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Reads a definition file: settings as "key = value" lines, a table as a
// "[table K::Layer::Name]" line followed by its settings and a pipe table of
// its rows, whose first line names the columns. tools/README.md describes the
// format; the rows are kept as close as possible to how the tables are written
// down elsewhere, so that they can be compared by eye.
class DefinitionParser {
public:
    static DefinitionFile Parse(std::string_view path, std::string_view text);
    static DefinitionFile ParseFile(const std::string& path);
};

}  // namespace Kiro::Tools
