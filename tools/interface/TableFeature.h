#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "tools/interface/CodeText.h"
#include "tools/interface/TableDefinition.h"

namespace Kiro::Tools {

// A class that a registration function adds to an assembly.
struct RegisteredClass {
    std::string Assembly;
    std::string FullName;                // "Kiro.K.App.RewardAdsResultImpl"
    std::string CppType;                 // "::Kiro::K::App::RewardAdsResultImpl"
    std::vector<std::string> Functions;  // static functions registered by name, in binding order
    std::vector<std::string> Bases;      // names for type tests by name
};

// What a table adds to the common shape: its own operations and the classes
// and data behind them. The writer asks each feature of a table at fixed
// points of every generated file, so a new kind of table operation (a loader
// of the resource catalogue, an operation bound by name from the
// implementation class) is one more feature and no change to the writer.
class TableFeature {
public:
    virtual ~TableFeature() = default;

    // Includes of the interface side's header and of the generated side's files.
    virtual void FacadeIncludes(std::vector<std::string>&) const {}
    virtual void ImplIncludes(std::vector<std::string>&) const {}
    // Fields of the binder ahead of the six callables, and after them.
    virtual void BinderFieldsBefore(CodeText&) const {}
    virtual void BinderFieldsAfter(CodeText&) const {}
    // Binding, after the six callables are bound; `assembly` and `reflection`
    // are in scope, as are `type` (the implementation class name) and `flags`.
    virtual void Bind(CodeText&) const {}
    // Operations of the extension class: declarations in the header, bodies in the source.
    virtual void ExtensionDeclarations(CodeText&) const {}
    virtual void ExtensionDefinitions(CodeText&) const {}
    // Operations of the implementation class.
    virtual void ImplDeclarations(CodeText&) const {}
    virtual void ImplDefinitions(CodeText&) const {}
    // Further classes of the generated side, at namespace scope.
    virtual void ImplHeaderClasses(CodeText&) const {}
    virtual void ImplSourceClasses(CodeText&) const {}
    // Static functions of the implementation class bound after the six, in binding order.
    virtual void ImplFunctions(std::vector<std::string>&) const {}
    // Classes for the registration functions, beside the implementation class.
    virtual void Registrations(std::vector<RegisteredClass>&) const {}
    // Faults of what the feature reads from the definition, once the rows are checked.
    virtual void Check(std::vector<std::string>&) const {}
};

// Whether a definition's setting belongs to a feature; the parser keeps such
// settings for the table (TableDefinition::FeatureSettings).
bool IsFeatureSetting(std::string_view key);

// The features a table's definition asks for.
std::vector<std::unique_ptr<TableFeature>> FeaturesOf(const TableDefinition& table);

}  // namespace Kiro::Tools
