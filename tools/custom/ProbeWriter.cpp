#include "tools/interface/ProbeWriter.h"

#include "tools/interface/CodeText.h"
#include "tools/interface/TableWriter.h"

namespace Kiro::Tools {

std::string ProbeWriter::Header(const std::string& name) {
    CodeText out;
    out.Raw(TableWriter::Banner("the definitions of " + name));
    out.Line("#pragma once");
    out.Blank();
    out.Line("#include <vector>");
    out.Blank();
    out.Line("#include \"app/tests/support/TableProbe.h\"");
    out.Blank();
    out.Line("namespace Kiro::Testing {");
    out.Blank();
    out.Line("std::vector<TableProbe> ", name, "();");
    out.Blank();
    out.Line("}  // namespace Kiro::Testing");
    return out.Str();
}

std::string ProbeWriter::Source(const std::string& name, const std::vector<DefinitionFile>& files,
                                const std::string& includePrefix) {
    using N = GeneratedNames;
    CodeText out;
    out.Raw(TableWriter::Banner("the definitions of " + name));
    out.Line("#include \"", includePrefix, "/", name, ".h\"");
    out.Blank();
    for (const DefinitionFile& file : files) out.Line("#include \"", includePrefix, "/", file.Stem, ".h\"");
    out.Line("#include \"base/interface/Format.h\"");
    out.Blank();
    out.Line("namespace Kiro::Testing {");
    out.Blank();
    out.Line("std::vector<TableProbe> ", name, "() {");
    out.Indent();
    out.Line("std::vector<TableProbe> probes;");
    for (const DefinitionFile& file : files) {
        for (const TableDefinition& t : file.Tables) {
            out.Line("{");
            out.Indent();
            out.Line("using F = ", N::Facade(t), ";");
            out.Line("using X = ", N::Extension(t), ";");
            out.Line("using E = F::E;");
            out.Line("TableProbe& p = probes.emplace_back();");
            out.Line("p.Name = ", CodeText::StringLiteral(t.QualifiedName()), ";");
            out.Line("p.Begin = F::Begin;");
            out.Line("p.End = F::End;");
            out.Line("p.DefinedBegin = ", t.Begin(), ";");
            out.Line("p.DefinedEnd = ", t.End(), ";");
            out.Line("p.EmptyRow = ", t.EmptyRow ? "true" : "false", ";");
            out.Line("p.NameHashValues = ", t.Values == RowValues::NameHash ? "true" : "false", ";");
            out.Line("p.Rows = {");
            out.Indent();
            for (const RowDefinition& r : t.Rows)
                out.Line("{", r.Number, ", ", CodeText::IntLiteral(N::RowNumber(t, r)), ", ",
                         CodeText::StringLiteral(r.Name ? *r.Name : ""), ", ",
                         CodeText::IntLiteral(r.Name ? r.ComputedHash : 0), "},");
            out.Outdent();
            out.Line("};");
            out.Line("for (E kind : F::Kinds) p.Kinds.push_back(static_cast<int32_t>(kind));");
            out.Line("p.GetByIndex = [](int32_t i) { return static_cast<int32_t>(F::GetByIndex(i)); };");
            out.Line("p.GetByHash32 = [](int32_t h) { return static_cast<int32_t>(F::GetByHash32(h)); };");
            out.Line(
                "p.GetByName = [](std::string_view n) { return static_cast<int32_t>(F::GetByName(n)); };");
            out.Line(
                "p.GetByNullName = [] { return static_cast<int32_t>(F::GetByName(static_cast<const "
                "char*>(nullptr))); };");
            out.Line("p.IsValid = [](int32_t v) { return X::IsValid(static_cast<E>(v)); };");
            out.Line("p.Index = [](int32_t v) { return X::Index(static_cast<E>(v)); };");
            out.Line(
                "p.ToString = [](int32_t v) -> const std::string& { return X::ToString(static_cast<E>(v)); "
                "};");
            out.Line(
                "p.Format = [](int32_t v) { return ::Kiro::FormatComposite(\"{0}\", {static_cast<E>(v)}); "
                "};");
            if (t.TextStore) {
                out.Line("p.Localization = [](int32_t v, int32_t language) {");
                out.Line(
                    "    return X::Localization(static_cast<E>(v), "
                    "static_cast<::Kiro::K::KiroSystem::Localization>(language));");
                out.Line("};");
                out.Line("p.Texts = {");
                out.Indent();
                for (const RowDefinition& r : t.Rows) {
                    std::string line = "{";
                    for (size_t l = 0; l < r.Texts.size(); ++l)
                        line += (l ? ", " : "") + CodeText::StringLiteral(r.Texts[l]);
                    out.Line(line, "},");
                }
                out.Outdent();
                out.Line("};");
            }
            for (const SeriesDefinition& s : t.Series) {
                int32_t first = 0;
                for (const RowDefinition& r : t.Rows)
                    if (r.Name == s.FirstRow) first = r.Number;
                out.Line("p.Series.push_back({", CodeText::StringLiteral(s.Name), ", ", s.Begin, ", ", s.End,
                         ", ", first, ",");
                out.Line("                    [](int32_t i) { return static_cast<int32_t>(F::", s.Property,
                         "().Get(i)); },");
                out.Line("                    [] { return static_cast<const void*>(&F::", s.Property,
                         "()); },");
                out.Line("                    [] { return F::", s.Property, "().Begin; },");
                out.Line("                    [] { return F::", s.Property, "().End; }});");
            }
            out.Outdent();
            out.Line("}");
        }
    }
    out.Line("return probes;");
    out.Outdent();
    out.Line("}");
    out.Blank();
    out.Line("}  // namespace Kiro::Testing");
    return out.Str();
}

}  // namespace Kiro::Tools
