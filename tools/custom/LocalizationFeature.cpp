#include "tools/interface/LocalizationFeature.h"

#include "tools/interface/TableWriter.h"
#include "tools/interface/TextPacker.h"

namespace Kiro::Tools {

LocalizationFeature::LocalizationFeature(const TableDefinition& table) : _table(table) {
    // "Kiro.Localization.LangCommon" is the class LangCommon of the namespace Kiro::Localization.
    const std::string& full = *table.TextStore;
    size_t dot = full.find_last_of('.');
    _storeClass = full.substr(dot + 1);
    _storeNamespace = full.substr(0, dot);
    for (size_t p = _storeNamespace.find('.'); p != std::string::npos; p = _storeNamespace.find('.', p + 2))
        _storeNamespace.replace(p, 1, "::");
}

void LocalizationFeature::FacadeIncludes(std::vector<std::string>& includes) const {
    includes.push_back("\"base/interface/ILocalization.h\"");
    includes.push_back("\"base/interface/Localization.h\"");
}

void LocalizationFeature::ImplIncludes(std::vector<std::string>& includes) const {
    includes.push_back("<array>");
    includes.push_back("<span>");
    includes.push_back("\"app/interface/PackedTextStore.h\"");
}

void LocalizationFeature::BinderFieldsBefore(CodeText& out) const {
    out.Line(
        "// The table's text store, made at the first use; empty when the class found is no text store.");
    out.Line("static inline std::unique_ptr<::Kiro::KiroSystem::ILocalization> _localization;");
}

void LocalizationFeature::Bind(CodeText& out) const {
    out.Line(
        "_localization = "
        "::Kiro::App::ConstantTable::CreateTextStore(::Kiro::SS::System::Assembly().FindAssembly(",
        CodeText::StringLiteral(_table.TextStoreAssembly), "), ", CodeText::StringLiteral(*_table.TextStore),
        ");");
}

void LocalizationFeature::ExtensionDeclarations(CodeText& out) const {
    out.Line("// The row's text in the given language; \"\" for None, Empty and any number that is no row.");
    out.Line(
        "static const std::string& Localization(E e, ::Kiro::K::KiroSystem::Localization localization);");
    out.Line("// The row's text in the current language.");
    out.Line("static const std::string& Localization(E e);");
}

void LocalizationFeature::ExtensionDefinitions(CodeText& out) const {
    std::string x = GeneratedNames::Extension(_table);
    std::string binder = GeneratedNames::Binder(_table);
    out.Blank();
    out.Line("auto ", x,
             "::Localization(E e, ::Kiro::K::KiroSystem::Localization localization) -> const std::string& {");
    out.Indent();
    out.Line(binder, "::Ready();");
    out.Line("return ::Kiro::App::ConstantTable::Deref(", binder,
             "::_localization).Localization(Index(e), localization);");
    out.Outdent();
    out.Line("}");
    out.Blank();
    out.Line("auto ", x, "::Localization(E e) -> const std::string& {");
    out.Indent();
    out.Line(binder, "::Ready();");
    out.Line("return ::Kiro::App::ConstantTable::Deref(", binder,
             "::_localization).LocalizationWithoutParam(Index(e));");
    out.Outdent();
    out.Line("}");
}

void LocalizationFeature::ImplHeaderClasses(CodeText& out) const {
    out.Blank();
    out.Line("namespace ", _storeNamespace, " {");
    out.Blank();
    out.Line("// The texts of ", _table.QualifiedName(), ", found by name as ", *_table.TextStore, " in \"",
             _table.TextStoreAssembly, "\".");
    out.Line("class ", _storeClass, " final : public ::Kiro::App::PackedTextStore {");
    out.Line("public:");
    out.Indent();
    out.Line(_storeClass, "();");
    out.Blank();
    out.Line("// The packed texts of each language, by the language's value.");
    out.Line("static const std::array<std::span<const uint8_t>, ", kLanguageCount, "> s_CompressedText;");
    out.Outdent();
    out.Line("};");
    out.Blank();
    out.Line("}  // namespace ", _storeNamespace);
}

void LocalizationFeature::ImplSourceClasses(CodeText& out) const {
    std::string ns = _storeNamespace;
    out.Blank();
    out.Line("namespace ", ns, " {");
    out.Line("namespace {");
    out.Blank();
    out.Line("namespace ", _storeClass, "Texts {");
    for (int l = 0; l < kLanguageCount; ++l) {
        std::vector<std::string> texts;
        for (size_t i = 1; i < _table.Rows.size(); ++i)
            texts.push_back(_table.Rows[i].Texts[static_cast<size_t>(l)]);
        std::vector<uint8_t> packed = TextPacker::Pack(texts);
        out.Blank();
        out.Line("// ", kLanguages[l], ": ", TextPacker::JsonArray(texts).size(), " bytes of JSON, packed.");
        out.Line("constexpr uint8_t k", kLanguages[l], "[", packed.size(), "] = {");
        out.Indent();
        static const char* digits = "0123456789ABCDEF";
        for (size_t i = 0; i < packed.size(); i += 16) {
            std::string line;
            for (size_t j = i; j < packed.size() && j < i + 16; ++j) {
                line += "0x";
                line += digits[packed[j] >> 4];
                line += digits[packed[j] & 0xF];
                line += j + 1 < packed.size() ? (j + 1 < i + 16 ? ", " : ",") : "";
            }
            out.Line(line);
        }
        out.Outdent();
        out.Line("};");
    }
    out.Blank();
    out.Line("}  // namespace ", _storeClass, "Texts");
    out.Blank();
    out.Line("}  // namespace");
    out.Blank();
    std::string texts = _storeClass + "Texts::";
    out.Line("const std::array<std::span<const uint8_t>, ", kLanguageCount, "> ", _storeClass,
             "::s_CompressedText = {");
    out.Indent();
    for (int l = 0; l < kLanguageCount; ++l)
        out.Line("std::span<const uint8_t>(", texts, "k", kLanguages[l], "),");
    out.Outdent();
    out.Line("};");
    out.Blank();
    out.Line(_storeClass, "::", _storeClass, "()");
    out.Line("    : PackedTextStore(", CodeText::StringLiteral(*_table.TextStore), ", ", _table.End() - 1,
             ", s_CompressedText) {}");
    out.Blank();
    out.Line("}  // namespace ", ns);
}

void LocalizationFeature::Registrations(std::vector<RegisteredClass>& classes) const {
    RegisteredClass store;
    store.Assembly = _table.TextStoreAssembly;
    store.FullName = *_table.TextStore;
    store.CppType = "::" + _storeNamespace + "::" + _storeClass;
    store.Bases = {"Kiro.KiroSystem.ILocalization"};
    classes.push_back(std::move(store));
}

}  // namespace Kiro::Tools
