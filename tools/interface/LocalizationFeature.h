#pragma once

#include <string>

#include "tools/interface/TableFeature.h"

namespace Kiro::Tools {

// The localized texts of a text table: the binder's text-store object, the
// extension class's two Localization operations, and the text-store class of
// the text-store assembly with the table's texts packed into it, one packed
// table per language.
class LocalizationFeature final : public TableFeature {
public:
    explicit LocalizationFeature(const TableDefinition& table);

    void FacadeIncludes(std::vector<std::string>& includes) const override;
    void ImplIncludes(std::vector<std::string>& includes) const override;
    void BinderFieldsBefore(CodeText& out) const override;
    void Bind(CodeText& out) const override;
    void ExtensionDeclarations(CodeText& out) const override;
    void ExtensionDefinitions(CodeText& out) const override;
    void ImplHeaderClasses(CodeText& out) const override;
    void ImplSourceClasses(CodeText& out) const override;
    void Registrations(std::vector<RegisteredClass>& classes) const override;

private:
    const TableDefinition& _table;
    std::string _storeNamespace;  // "Kiro::Localization"
    std::string _storeClass;      // "LangCommon"
};

}  // namespace Kiro::Tools
