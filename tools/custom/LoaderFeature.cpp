#include "tools/interface/LoaderFeature.h"

#include <cctype>

#include "tools/interface/TableWriter.h"

namespace Kiro::Tools {
namespace {

constexpr const char* kModule = "resource-module";
constexpr const char* kContents = "resource-contents";
constexpr const char* kPath = "resource-path";
constexpr const char* kCache = "resource-cache";
constexpr const char* kInterfaceAssembly = "interface-assembly";

constexpr LoaderFeature::Layout kLayouts[] = {
    {"Collection", "Sounds", true, "", "GetSound", "AudioClip", "audio clip"},
    {"Collection", "Fonts", false, "Fonts", "GetFont", "Font", "font"},
    {"Collection", "Materials", false, "Materials", "GetMaterial", "Material", "material"},
    {"Collection", "Prefabs", false, "Prefabs", "GetPrefab", "Template", "stored template"},
    {"SpriteEffect", "Textures", true, "", "GetTexture", "Texture", "2D texture"},
    {"SpriteEffect", "Materials", false, "Materials", "GetMaterial", "Material", "material"},
    {"SpriteEffect", "Prefabs", false, "Prefabs__SP", "GetPrefab", "Template", "stored template"},
    {"ViewGroup", "Sprites", true, "", "GetSprite", "Sprite", "sprite"},
    {"ViewGroup", "AnimationClips", true, "", "GetAnimationClip", "AnimationClip", "animation clip"},
    {"ViewGroup", "Materials", false, "Materials", "GetMaterial", "Material", "material"},
    {"ViewGroup", "Prefabs", false, "Prefabs__VG", "GetPrefab", "Template", "stored template"},
};

bool IsIdentifier(const std::string& s) {
    if (s.empty() || !(std::isalpha(static_cast<unsigned char>(s[0])) || s[0] == '_')) return false;
    for (char c : s)
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_')) return false;
    return true;
}

std::string Where(const TableDefinition& t, const SourceLocation& at) {
    return at.ToString() + ": table " + t.QualifiedName() + ": ";
}

}  // namespace

LoaderFeature::LoaderFeature(const TableDefinition& table) : _table(table) {
    const std::string* module = Setting(kModule);
    const std::string* contents = Setting(kContents);
    if (!module || !contents) return;
    for (const Layout& layout : kLayouts)
        if (layout.Module == *module && layout.Contents == *contents) _layout = &layout;
}

bool LoaderFeature::Wanted(const TableDefinition& table) {
    for (const auto& [key, setting] : table.FeatureSettings)
        if (IsSetting(key)) return true;
    return false;
}

bool LoaderFeature::IsSetting(std::string_view key) {
    return key == kModule || key == kContents || key == kPath || key == kCache || key == kInterfaceAssembly;
}

const std::string* LoaderFeature::Setting(const char* key) const {
    auto found = _table.FeatureSettings.find(key);
    return found == _table.FeatureSettings.end() ? nullptr : &found->second.Value;
}

std::string LoaderFeature::PathFormat() const {
    if (!_layout || _table.Namespace.size() != 3) return "";
    std::string module(_layout->Module);
    std::string path =
        "R/" + _table.Namespace[2] + "/" + module + "/" + std::string(_layout->Contents) + "_" + module + "/";
    if (_layout->Folder) path += _table.Name + "/";
    return path + "{0}";
}

std::string LoaderFeature::CacheName() const {
    if (!_layout) return "";
    if (_layout->Folder) return _table.Name + "Dic";
    if (_table.Rows.empty() || !_table.Rows.front().Name) return "";
    return *_table.Rows.front().Name + "Dic";
}

std::string LoaderFeature::LoaderName() const {
    return _layout ? std::string(_layout->Loader) : "";
}

std::string LoaderFeature::Type() const {
    return "::Kiro::R::CatalogueResult<::Platform::ResourceKind::" + std::string(_layout->Kind) + ">";
}

void LoaderFeature::FacadeIncludes(std::vector<std::string>& includes) const {
    includes.push_back("<memory>");
    includes.push_back("<unordered_map>");
    includes.push_back("\"resources/interface/CatalogueLoader.h\"");
}

void LoaderFeature::ExtensionDeclarations(CodeText& out) const {
    out.Blank();
    out.Line("// Where the rows' resources lie; {0} stands for a row's name.");
    out.Line("static constexpr std::string_view PathFormat = ", CodeText::StringLiteral(PathFormat()), ";");
    out.Line("// The ", _layout->Result, " of a row, loaded at its first request and kept for the");
    out.Line("// process; null when none is packaged at the row's path, which is kept too.");
    out.Line("static ", Type(), " ", LoaderName(), "(E e);");
    out.Blank();
    out.Outdent();
    out.Line("private:");
    out.Indent();
    out.Line("// Every row asked for so far, with what it loaded; made at the first load.");
    out.Line("static inline std::unique_ptr<std::unordered_map<E, ", Type(), ">> ", CacheName(), ";");
    out.Blank();
    out.Outdent();
    out.Line("public:");
    out.Indent();
}

void LoaderFeature::ExtensionDefinitions(CodeText& out) const {
    std::string names = _table.ExtensionName() + "Names";
    out.Blank();
    out.Line("namespace {");
    out.Line("namespace ", names, " {");
    out.Blank();
    out.Line("// The name each row's resource is loaded by, by the row's value.");
    out.Line("constexpr std::string_view kNames[", _table.End(), "] = {");
    out.Indent();
    for (const RowDefinition& r : _table.Rows) out.Line(CodeText::StringLiteral(r.Name ? *r.Name : ""), ",");
    out.Outdent();
    out.Line("};");
    out.Blank();
    out.Line("}  // namespace ", names);
    out.Line("}  // namespace");
    out.Blank();
    out.Line("auto ", GeneratedNames::Extension(_table), "::", LoaderName(), "(E e) -> ", Type(), " {");
    out.Indent();
    out.Line("return ::Kiro::R::CatalogueLoader::Get<::Platform::ResourceKind::", _layout->Kind, ">(",
             CacheName(), ", e, PathFormat, ", names, "::kNames);");
    out.Outdent();
    out.Line("}");
}

void LoaderFeature::Registrations(std::vector<RegisteredClass>& classes) const {
    const std::string* assembly = Setting(kInterfaceAssembly);
    if (!assembly) return;
    RegisteredClass extension;
    extension.Assembly = *assembly;
    extension.FullName = _table.ExtensionName();
    extension.CppType = GeneratedNames::Extension(_table);
    extension.Functions = {"IsValid", "Index", "ToString", LoaderName()};
    classes.push_back(std::move(extension));
}

void LoaderFeature::Check(std::vector<std::string>& errors) const {
    std::string at = Where(_table, _table.Where);
    if (_table.Namespace.size() != 3 || _table.Namespace[1] != "R")
        errors.push_back(at + "a table with a loader is named K::R::<Bundle>::<Class>");
    const std::string* module = Setting(kModule);
    const std::string* contents = Setting(kContents);
    if (!module || !contents) {
        errors.push_back(at + "a table with a loader names its " + kModule + " and its " + kContents);
        return;
    }
    if (!_layout) {
        errors.push_back(Where(_table, _table.FeatureSettings.at(kContents).Where) + "the module " + *module +
                         " has no contents " + *contents);
        return;
    }
    if (!_layout->Folder && _table.Name != _layout->FlatName)
        errors.push_back(at + "the " + *contents + " of the module " + *module +
                         " lie in no sub-folder, so their table is named " + std::string(_layout->FlatName));
    for (const auto& [key, expected] :
         {std::pair<const char*, std::string>{kPath, PathFormat()}, {kCache, CacheName()}}) {
        auto written = _table.FeatureSettings.find(key);
        if (written != _table.FeatureSettings.end() && written->second.Value != expected)
            errors.push_back(Where(_table, written->second.Where) + key + " \"" + written->second.Value +
                             "\" is written, but the layout gives \"" + expected + "\"");
    }
    std::string cache = CacheName();
    if (cache.empty())
        errors.push_back(at + "the cache is named after the first row, which has no name");
    else if (cache == "PathFormat" || cache == LoaderName() || !IsIdentifier(cache))
        errors.push_back(at + "the cache name " + cache + " is no free name of the extension class");
    const std::string* assembly = Setting(kInterfaceAssembly);
    if (assembly && !IsIdentifier(*assembly))
        errors.push_back(at + "the assembly name \"" + *assembly + "\" is not an identifier");
}

}  // namespace Kiro::Tools
