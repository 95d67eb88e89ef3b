#include "tools/interface/PrefabFeature.h"

#include <vector>

#include "tools/interface/TableWriter.h"

namespace Kiro::Tools {
namespace {

constexpr const char* kTable = "prefab-table";
constexpr const char* kInclude = "prefab-include";
constexpr const char* kResult = "::Kiro::R::CatalogueResult<::Platform::ResourceKind::Template>";

// "K::R::Bundle::Prefabs__VG" as its parts, empty unless it is a catalogue table of templates.
std::vector<std::string> CatalogueParts(const std::string& qualified) {
    std::vector<std::string> parts;
    size_t pos = 0;
    while (true) {
        size_t sep = qualified.find("::", pos);
        parts.push_back(qualified.substr(pos, sep == std::string::npos ? std::string::npos : sep - pos));
        if (sep == std::string::npos) break;
        pos = sep + 2;
    }
    bool templates = parts.size() == 4 && (parts[3] == "Prefabs__VG" || parts[3] == "Prefabs__SP");
    if (!templates || parts[0] != "K" || parts[1] != "R" || parts[2].empty()) return {};
    return parts;
}

std::string Where(const TableDefinition& t, const SourceLocation& at) {
    return at.ToString() + ": table " + t.QualifiedName() + ": ";
}

}  // namespace

PrefabFeature::PrefabFeature(const TableDefinition& table) : _table(table) {}

bool PrefabFeature::Wanted(const TableDefinition& table) {
    for (const auto& [key, setting] : table.FeatureSettings)
        if (IsSetting(key)) return true;
    return false;
}

bool PrefabFeature::IsSetting(std::string_view key) {
    return key == kTable || key == kInclude;
}

const std::string* PrefabFeature::Setting(const char* key) const {
    auto found = _table.FeatureSettings.find(key);
    return found == _table.FeatureSettings.end() ? nullptr : &found->second.Value;
}

std::string PrefabFeature::CatalogueFacade() const {
    const std::string* table = Setting(kTable);
    std::vector<std::string> parts = table ? CatalogueParts(*table) : std::vector<std::string>();
    return parts.empty() ? "" : "::Kiro::K::R::" + parts[2] + "::" + parts[3];
}

std::string PrefabFeature::CatalogueExtension() const {
    const std::string* table = Setting(kTable);
    std::vector<std::string> parts = table ? CatalogueParts(*table) : std::vector<std::string>();
    return parts.empty() ? "" : "::Kiro::" + parts[2] + "__" + parts[3] + "_Extention";
}

void PrefabFeature::FacadeIncludes(std::vector<std::string>& includes) const {
    includes.push_back("\"resources/interface/CatalogueLoader.h\"");
}

void PrefabFeature::ImplIncludes(std::vector<std::string>& includes) const {
    includes.push_back("\"" + *Setting(kInclude) + "\"");
}

void PrefabFeature::BinderFieldsAfter(CodeText& out) const {
    out.Line("static inline std::function<", kResult, "(E)> _getPrefab;");
}

void PrefabFeature::Bind(CodeText& out) const {
    out.Line("_getPrefab = reflection.FindStaticFunc<", kResult,
             "(E)>(&assembly, type, \"GetPrefab\", flags);");
}

void PrefabFeature::ExtensionDeclarations(CodeText& out) const {
    out.Line("// The row's stored template, loaded at its first request and kept; null for a");
    out.Line("// value that is no row and for a row whose template is not packaged.");
    out.Line("static ", kResult, " GetPrefab(E e);");
}

void PrefabFeature::ExtensionDefinitions(CodeText& out) const {
    out.Blank();
    out.Line("auto ", GeneratedNames::Extension(_table), "::GetPrefab(E e) -> ", kResult, " {");
    out.Indent();
    out.Line(GeneratedNames::Binder(_table), "::Ready();");
    out.Line("return ::Kiro::App::ConstantTable::Call(", GeneratedNames::Binder(_table), "::_getPrefab, e);");
    out.Outdent();
    out.Line("}");
}

void PrefabFeature::ImplDeclarations(CodeText& out) const {
    out.Line("static ", kResult, " GetPrefab(E e);");
}

void PrefabFeature::ImplDefinitions(CodeText& out) const {
    std::string facade = GeneratedNames::Facade(_table);
    std::string catalogue = CatalogueFacade();
    out.Blank();
    out.Line("static_assert(", catalogue, "::End - ", catalogue, "::Begin == ", facade, "::End - ", facade,
             "::Begin,");
    out.Line("              ",
             CodeText::StringLiteral("every row of " + _table.QualifiedName() +
                                     " has the template of the same position"),
             ");");
    out.Blank();
    out.Line("auto ", GeneratedNames::Impl(_table), "::GetPrefab(E e) -> ", kResult, " {");
    out.Indent();
    out.Line("if (!IsValid(e)) return nullptr;");
    out.Line("return ", CatalogueExtension(), "::GetPrefab(", catalogue, "::GetByIndex(Index(e) - ", facade,
             "::Begin + ", catalogue, "::Begin));");
    out.Outdent();
    out.Line("}");
}

void PrefabFeature::ImplFunctions(std::vector<std::string>& functions) const {
    functions.push_back("GetPrefab");
}

void PrefabFeature::Check(std::vector<std::string>& errors) const {
    std::string at = Where(_table, _table.Where);
    const std::string* table = Setting(kTable);
    const std::string* include = Setting(kInclude);
    if (!table || !include) {
        errors.push_back(at + "a table with templates names its " + kTable + " and its " + kInclude);
        return;
    }
    if (CatalogueParts(*table).empty())
        errors.push_back(
            Where(_table, _table.FeatureSettings.at(kTable).Where) + kTable + " \"" + *table +
            "\" is no catalogue table of templates (K::R::<Bundle>::Prefabs__VG or Prefabs__SP)");
    if (include->size() < 3 || include->substr(include->size() - 2) != ".h" ||
        include->find('"') != std::string::npos)
        errors.push_back(Where(_table, _table.FeatureSettings.at(kInclude).Where) + kInclude + " \"" +
                         *include + "\" is no header path");
}

}  // namespace Kiro::Tools
