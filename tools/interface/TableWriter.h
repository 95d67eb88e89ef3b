#pragma once

#include <string>
#include <vector>

#include "tools/interface/TableDefinition.h"
#include "tools/interface/TableFeature.h"

namespace Kiro::Tools {

struct WriteOptions {
    // The folder the generated files are included from ("app/generated").
    std::string IncludePrefix;
};

// Writes the C++ of the tables of one definition file <Stem>.def:
//   <Stem>.h / <Stem>.cpp           the interface side: enumeration, facade,
//                                   binder and extension class of each table;
//   <Stem>Impl.h / <Stem>Impl.cpp   the generated side: the implementation
//                                   classes that the binders find by name,
//                                   and what the tables' features add.
// The name hashes are constants, each checked against the base library's
// constexpr hash by a static_assert, so nothing is hashed at run time.
class TableWriter {
public:
    static std::string FacadeHeader(const DefinitionFile& file, const WriteOptions& options);
    static std::string FacadeSource(const DefinitionFile& file, const WriteOptions& options);
    static std::string ImplHeader(const DefinitionFile& file, const WriteOptions& options);
    static std::string ImplSource(const DefinitionFile& file, const WriteOptions& options);

    // The classes each table registers: its implementation class and what its features add.
    static std::vector<RegisteredClass> Registrations(const DefinitionFile& file);

    // The first line of every generated file.
    static std::string Banner(const std::string& source);
};

// Pieces of the generated names, shared by the writers.
struct GeneratedNames {
    static std::string Namespace(const TableDefinition& t);  // "Kiro::K::App"
    static std::string Facade(const TableDefinition& t);     // "::Kiro::K::App::RewardAdsResult"
    static std::string Binder(const TableDefinition& t);     // "::Kiro::K::App::Inner::RewardAdsResult"
    static std::string Extension(const TableDefinition& t);  // "::Kiro::RewardAdsResult_Extention"
    static std::string Impl(const TableDefinition& t);       // "::Kiro::K::App::RewardAdsResultImpl"
    // The value of a row as an expression of type E inside the table's classes.
    static std::string RowValue(const TableDefinition& t, const RowDefinition& row);
    // The value of a row as a number.
    static int32_t RowNumber(const TableDefinition& t, const RowDefinition& row);
};

}  // namespace Kiro::Tools
