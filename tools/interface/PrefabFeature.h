#pragma once

#include <string>
#include <string_view>

#include "tools/interface/TableFeature.h"

namespace Kiro::Tools {

// The template of each row: the extension class's GetPrefab(E), the seventh
// operation of the table, bound by name from the implementation class after
// the six common ones and kept in the binder's seventh field, _getPrefab.
// Row k's template is the resource of row k of a catalogue table of templates
// (K::R::<Bundle>::Prefabs__VG or Prefabs__SP), which loads it at its first
// request and keeps it; a value that is no row gives none.
//
//   prefab-table   = the catalogue table, "K::R::ViewGroup_MiniGame::Prefabs__VG"
//   prefab-include = the header that declares it, "resources/generated/ViewGroup_MiniGame.h"
//
// Both tables must hold as many rows; the generated code checks that at compile time.
class PrefabFeature final : public TableFeature {
public:
    explicit PrefabFeature(const TableDefinition& table);

    static bool Wanted(const TableDefinition& table);
    static bool IsSetting(std::string_view key);

    void FacadeIncludes(std::vector<std::string>& includes) const override;
    void ImplIncludes(std::vector<std::string>& includes) const override;
    void BinderFieldsAfter(CodeText& out) const override;
    void Bind(CodeText& out) const override;
    void ExtensionDeclarations(CodeText& out) const override;
    void ExtensionDefinitions(CodeText& out) const override;
    void ImplDeclarations(CodeText& out) const override;
    void ImplDefinitions(CodeText& out) const override;
    void ImplFunctions(std::vector<std::string>& functions) const override;
    void Check(std::vector<std::string>& errors) const override;

private:
    const std::string* Setting(const char* key) const;
    // The catalogue table as a facade ("::Kiro::K::R::Bundle::Prefabs__VG") and as
    // its extension class ("::Kiro::Bundle__Prefabs__VG_Extention"); empty when
    // its name is no catalogue table's.
    std::string CatalogueFacade() const;
    std::string CatalogueExtension() const;

    const TableDefinition& _table;
};

}  // namespace Kiro::Tools
