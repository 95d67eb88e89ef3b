/*
 * Writes the C++ code of a definition file's tables: a facade header and source for users of a
 * table, an implementation header and source with the row data and lookups, and the list of
 * classes to register. In the generated code a facade call goes to a binder in the namespace
 * Inner, which at first use finds the implementation's functions by name through reflection and
 * then calls them. The two sides are joined only by these names, so the binder, the implementation
 * class and the registrations have to change together. Features add their parts at fixed places in
 * each text. The tables must have been checked before, since their stored hashes and series
 * properties are used here.
 */
#include "tools/interface/TableWriter.h"

#include <algorithm>
#include <set>

namespace Kiro::Tools {
namespace {

using N = GeneratedNames;

std::string Quote(std::string_view s) {
    return CodeText::StringLiteral(s);
}

// Here an enumerator's value is its name's hash, so value and position differ and the generated
// code has to translate between them. In other tables the value is the position.
bool ByHash(const TableDefinition& t) {
    return t.Values == RowValues::NameHash;
}

// Rows found by name and by hash: every named row, Empty included for the hash.
std::vector<const RowDefinition*> NamedRows(const TableDefinition& t) {
    std::vector<const RowDefinition*> rows;
    for (const RowDefinition& r : t.Rows)
        if (r.Name) rows.push_back(&r);
    return rows;
}

// Number 0 alone is not enough: in a table without an Empty row, row 0 is an ordinary row.
bool IsEmptyRow(const TableDefinition& t, const RowDefinition& r) {
    return t.EmptyRow && r.Number == 0;
}

// System headers first, then the project's, each group sorted.
void Includes(CodeText& out, std::vector<std::string> includes) {
    // The first character tells the groups apart, '<' for a system header and a quote for a
    // project one, so every entry has to come with its delimiters.
    std::sort(includes.begin(), includes.end(), [](const std::string& a, const std::string& b) {
        bool as = a.front() == '<', bs = b.front() == '<';
        return as != bs ? as : a < b;
    });
    // Only neighbours are compared, which the sort makes sufficient. Several tables or features of
    // one file may ask for the same header.
    includes.erase(std::unique(includes.begin(), includes.end()), includes.end());
    for (size_t i = 0; i < includes.size(); ++i) {
        if (i > 0 && includes[i - 1].front() != includes[i].front()) out.Blank();
        out.Line("#include ", includes[i]);
    }
}

std::vector<std::string> SystemIncludes(std::initializer_list<const char*> names) {
    std::vector<std::string> v;
    for (const char* n : names) v.push_back(std::string("<") + n + ">");
    return v;
}

std::string Local(const std::string& path) {
    return "\"" + path + "\"";
}

// With the prefix "data/interface", the stem "Items" and the suffix "Impl" this gives
// data/interface/ItemsImpl.h.
std::string Header(const DefinitionFile& file, const WriteOptions& o, const std::string& suffix) {
    return o.IncludePrefix + "/" + file.Stem + suffix + ".h";
}

// ---------------------------------------------------------------- interface header

void WriteEnum(CodeText& out, const TableDefinition& t) {
    out.Line("enum class E : int32_t {");
    out.Indent();
    out.Line("None = -1,");
    for (const RowDefinition& r : t.Rows) {
        // A free position gets no enumerator; where its value is needed, RowValue writes a cast of
        // its number instead.
        if (!r.Name) continue;
        out.Line(*r.Name, " = ", CodeText::IntLiteral(N::RowNumber(t, r)), ",");
    }
    out.Outdent();
    out.Line("};");
}

void WriteFacade(CodeText& out, const TableDefinition& t) {
    out.Line("struct ", t.Name, " {");
    out.Indent();
    // The enumeration comes first because the rest of the struct uses E.
    WriteEnum(out, t);
    out.Blank();
    out.Line(t.Name, "() = delete;");
    out.Blank();
    out.Line("static constexpr int32_t Begin = ", t.Begin(), ";");
    out.Line("static constexpr int32_t End = ", t.End(), ";");
    out.Line("// Every row from Begin to End - 1, in order.");
    // The length is written from Begin() and End() but the entries come from the rows, so the two
    // have to agree: fewer entries would leave zero values at the end, and more would not compile.
    out.Line("static constexpr std::array<E, ", t.End() - t.Begin(), "> Kinds = {");
    out.Indent();
    for (size_t i = static_cast<size_t>(t.Begin()); i < t.Rows.size(); ++i)
        out.Line(N::RowValue(t, t.Rows[i]), ",");
    out.Outdent();
    out.Line("};");
    out.Blank();
    out.Line("static E GetByIndex(int32_t index);");
    out.Line("static E GetByHash32(int32_t hash32);");
    out.Line("static E GetByName(std::string_view name);");
    out.Line("// A null name is the name of no row.");
    out.Line("static E GetByName(const char* name);");
    for (const SeriesDefinition& s : t.Series) {
        out.Blank();
        out.Line("// Rows ", s.FirstRow, " on, by their number ", s.Begin, " to ", s.End - 1, ".");
        out.Line("struct _", s.Name, " {");
        out.Indent();
        out.Line("int32_t Begin;");
        out.Line("int32_t End;");
        // Begin and End are the numbers in the rows' names, not table positions; Get translates
        // between the two.
        out.Line("_", s.Name, "() : Begin(", s.Begin, "), End(", s.End, ") {}");
        out.Line("// None outside Begin to End - 1.");
        out.Line("E Get(int32_t index) const;");
        out.Outdent();
        out.Line("};");
        out.Line("// Made at the first call and kept.");
        // The type has a leading underscore and the accessor has none, so both can carry the
        // series' name in one struct.
        out.Line("static const _", s.Name, "& ", s.Property, "();");
    }
    // The private part holds one slot per series and is left out when there is none. It follows
    // the series structs because std::optional needs its type complete.
    if (!t.Series.empty()) {
        out.Blank();
        out.Outdent();
        out.Line("private:");
        out.Indent();
        for (const SeriesDefinition& s : t.Series)
            out.Line("static inline std::optional<_", s.Name, "> __", s.Name, ";");
    }
    out.Outdent();
    out.Line("};");
}

void WriteBinder(CodeText& out, const TableDefinition& t,
                 const std::vector<std::unique_ptr<TableFeature>>& features) {
    out.Line("// The callables of ", t.Name, ", bound by name to ", t.ImplFullName(), " of \"", t.Assembly,
             "\".");
    out.Line("struct ", t.Name, " {");
    out.Indent();
    // The binder has the same name as the facade, so inside Inner the plain table name would mean
    // the binder. The facade is therefore named by its full path from the global namespace.
    out.Line("using E = ", N::Facade(t), "::E;");
    out.Blank();
    out.Line(t.Name, "() = delete;");
    out.Blank();
    // Features may put fields in front of the common callables or behind them.
    for (const auto& f : features) f->BinderFieldsBefore(out);
    out.Line("static inline std::function<E(int32_t)> _getByIndex;");
    out.Line("static inline std::function<E(int32_t)> _getByHash32;");
    out.Line("static inline std::function<E(std::string_view)> _getByName;");
    out.Line("static inline std::function<bool(E)> _isValid;");
    out.Line("static inline std::function<int32_t(E)> _index;");
    out.Line("static inline std::function<const std::string&(E)> _toString;");
    for (const auto& f : features) f->BinderFieldsAfter(out);
    out.Blank();
    out.Line("// Binds the callables at the table's first use. A binding that fails");
    out.Line("// leaves the table unbound, and the next use tries again.");
    out.Line("static void Ready() {");
    out.Indent();
    // Every forwarding function calls Ready, so after the first successful binding the cost is one
    // test of a flag.
    out.Line("if (!s_Bound) Bind();");
    out.Outdent();
    out.Line("}");
    out.Blank();
    out.Outdent();
    out.Line("private:");
    out.Indent();
    out.Line("static void Bind();");
    out.Line("static inline bool s_Bound = false;");
    out.Outdent();
    out.Line("};");
}

void WriteExtension(CodeText& out, const TableDefinition& t,
                    const std::vector<std::unique_ptr<TableFeature>>& features) {
    std::string name = t.ExtensionName();
    out.Line("// Per-row operations of ", t.QualifiedName(), ".");
    out.Line("struct ", name, " {");
    out.Indent();
    // The extension struct lives directly in the namespace Kiro, outside the table's own, so E is
    // brought in by its full path.
    out.Line("using E = ", N::Facade(t), "::E;");
    out.Blank();
    out.Line(name, "() = delete;");
    out.Blank();
    out.Line("static bool IsValid(E e);");
    out.Line("static int32_t Index(E e);");
    out.Line("// The row's name, made once; throws IndexOutOfRangeException for no row.");
    out.Line("static const std::string& ToString(E e);");
    for (const auto& f : features) f->ExtensionDeclarations(out);
    out.Outdent();
    out.Line("};");
}

// ---------------------------------------------------------------- interface source

// Definitions use a trailing return type: a qualified name written after a
// class-scoped return type ("X::E ::Kiro::...") would join it.
void WriteForward(CodeText& out, const TableDefinition& t, const std::string& declarator,
                  const std::string& result, const std::string& field, const std::string& args) {
    out.Line("auto ", declarator, " -> ", result, " {");
    out.Indent();
    // The callables are empty until they are bound, so Ready has to come before the field is used.
    out.Line(N::Binder(t), "::Ready();");
    // The comma is written only when there are arguments to pass on, so a function without
    // parameters can be forwarded too.
    out.Line("return ::Kiro::App::ConstantTable::Call(", N::Binder(t), "::", field, args.empty() ? "" : ", ",
             args, ");");
    out.Outdent();
    out.Line("}");
}

// The enumeration's names through the base library's one mechanism for them,
// so the formatter finds them as it finds every other enumeration's.
void WriteEnumName(CodeText& out, const TableDefinition& t) {
    std::string list = "KIRO_ROWS_" + t.Name;
    // The list is built as one string because a #define ends with its line. For a table with
    // Combo1 at 5 it reads "X(None, -1) X(Combo1, 5)", and free positions are left out.
    std::string rows = "X(None, -1)";
    for (const RowDefinition& r : t.Rows)
        if (r.Name) rows += " X(" + *r.Name + ", " + CodeText::IntLiteral(N::RowNumber(t, r)) + ")";
    out.Line("#define ", list, "(X) ", rows);
    out.Line("namespace ", N::Namespace(t), " {");
    out.Line("KIRO_DEFINE_ENUM_NAME(", t.Name, "::E, ", list, ")");
    out.Line("}  // namespace ", N::Namespace(t));
    // The macro's name holds only the table's name, without its namespace. Removing it here lets
    // another table of that name in the same file define its own.
    out.Line("#undef ", list);
}

void WriteFacadeBodies(CodeText& out, const TableDefinition& t) {
    std::string f = N::Facade(t);
    WriteForward(out, t, f + "::GetByIndex(int32_t index)", "E", "_getByIndex", "index");
    out.Blank();
    WriteForward(out, t, f + "::GetByHash32(int32_t hash32)", "E", "_getByHash32", "hash32");
    out.Blank();
    WriteForward(out, t, f + "::GetByName(std::string_view name)", "E", "_getByName", "name");
    out.Blank();
    out.Line("auto ", f, "::GetByName(const char* name) -> E {");
    out.Indent();
    // Building a string_view from a null pointer is undefined, so null becomes a default view
    // before the call reaches the other overload.
    out.Line("return GetByName(name == nullptr ? std::string_view() : std::string_view(name));");
    out.Outdent();
    out.Line("}");
    for (const SeriesDefinition& s : t.Series) {
        out.Blank();
        out.Line("auto ", f, "::", s.Property, "() -> const _", s.Name, "& {");
        out.Indent();
        // The series object is made at the first request; later calls return a reference to the
        // same one.
        out.Line("if (!__", s.Name, ") __", s.Name, ".emplace();");
        out.Line("return *__", s.Name, ";");
        out.Outdent();
        out.Line("}");
        out.Blank();
        out.Line("auto ", f, "::_", s.Name, "::Get(int32_t index) const -> E {");
        out.Indent();
        // The range is tested before the shift, since an index outside the series could otherwise
        // land on a neighbouring row of the table.
        out.Line("if (index < Begin || index >= End) return E::None;");
        // Shifts the series number to a table position. If Combo1 is row 5 and Begin is 1, Get(3)
        // asks for row 3 + 5 - 1 = 7. Index gives the position in tables valued by hash as well,
        // where the enumerator itself would not.
        out.Line("return GetByIndex(index + ", N::Extension(t), "::Index(E::", s.FirstRow, ") - Begin);");
        out.Outdent();
        out.Line("}");
    }
}

void WriteBind(CodeText& out, const TableDefinition& t,
               const std::vector<std::unique_ptr<TableFeature>>& features) {
    out.Line("auto ", N::Binder(t), "::Bind() -> void {");
    out.Indent();
    // The assembly and type names have to be those under which Registrations lists the class.
    out.Line("::Kiro::KiroSystem::LoadedAssembly& assembly = ::Kiro::SS::System::Assembly().FindAssembly(",
             Quote(t.Assembly), ");");
    out.Line("const ::Kiro::KiroSystem::ReflectionNew& reflection = ::Kiro::SS::System::Reflection();");
    out.Line("constexpr std::string_view type = ", Quote(t.ImplFullName()), ";");
    out.Line("constexpr int flags = ::Kiro::App::ConstantTable::BindingFlags;");
    // The text of each lookup and its signature have to match a static function of the
    // implementation class, and the name has to be in the list of registered functions. Nothing
    // checks this when the generated code is compiled.
    out.Line("_getByIndex = reflection.FindStaticFunc<E(int32_t)>(&assembly, type, \"GetByIndex\", flags);");
    out.Line(
        "_getByHash32 = reflection.FindStaticFunc<E(int32_t)>(&assembly, type, \"GetByHash32\", flags);");
    out.Line(
        "_getByName = reflection.FindStaticFunc<E(std::string_view)>(&assembly, type, \"GetByName\", "
        "flags);");
    out.Line("_isValid = reflection.FindStaticFunc<bool(E)>(&assembly, type, \"IsValid\", flags);");
    out.Line("_index = reflection.FindStaticFunc<int32_t(E)>(&assembly, type, \"Index\", flags);");
    out.Line(
        "_toString = reflection.FindStaticFunc<const std::string&(E)>(&assembly, type, \"ToString\", "
        "flags);");
    for (const auto& f : features) f->Bind(out);
    // Written last, after the features' bindings: if one of the lookups throws, the flag stays
    // false and the next call of Ready starts again.
    out.Line("s_Bound = true;");
    out.Outdent();
    out.Line("}");
}

void WriteExtensionBodies(CodeText& out, const TableDefinition& t,
                          const std::vector<std::unique_ptr<TableFeature>>& features) {
    std::string x = N::Extension(t);
    WriteForward(out, t, x + "::IsValid(E e)", "bool", "_isValid", "e");
    out.Blank();
    WriteForward(out, t, x + "::Index(E e)", "int32_t", "_index", "e");
    out.Blank();
    WriteForward(out, t, x + "::ToString(E e)", "const std::string&", "_toString", "e");
    for (const auto& f : features) f->ExtensionDefinitions(out);
}

// ---------------------------------------------------------------- generated side

void WriteImplClass(CodeText& out, const TableDefinition& t,
                    const std::vector<std::unique_ptr<TableFeature>>& features) {
    // The same name is built in GeneratedNames::Impl for the function bodies, so a change here has
    // to be made there too.
    std::string name = t.Name + "Impl";
    out.Line("// The lookups of ", t.QualifiedName(), ", found by name as ", t.ImplFullName(), " in \"",
             t.Assembly, "\". Never instantiated.");
    out.Line("class ", name, " final : public ::Kiro::KiroSystem::Object {");
    out.Line("public:");
    out.Indent();
    out.Line("using E = ", N::Facade(t), "::E;");
    out.Blank();
    out.Line(name, "() = default;");
    out.Blank();
    out.Line("static E GetByIndex(int32_t index);");
    out.Line("static E GetByHash32(int32_t hash);");
    out.Line("static E GetByName(std::string_view name);");
    out.Line("static bool IsValid(E kind);");
    out.Line("static int32_t Index(E e);");
    out.Line("static const std::string& ToString(E e);");
    // Features declare their own functions here; the bodies follow through ImplDefinitions, and
    // the names reach the registration through ImplFunctions.
    for (const auto& f : features) f->ImplDeclarations(out);
    out.Blank();
    out.Outdent();
    out.Line("private:");
    out.Indent();
    out.Line("// One entry per row once the first ToString has made it, each filled at its first request.");
    // Names are kept as std::string because ToString returns a reference, which needs an object
    // that outlives the call.
    out.Line("static inline std::unique_ptr<std::optional<std::string>[]> s_ToStrings;");
    out.Outdent();
    out.Line("};");
}

// Tables of one file can share a namespace, so each gets one of its own for its arrays; otherwise
// two kNames would clash.
std::string RowsNamespace(const TableDefinition& t) {
    return t.Name + "Rows";
}

void WriteRowData(CodeText& out, const TableDefinition& t) {
    out.Line("namespace ", RowsNamespace(t), " {");
    out.Blank();
    out.Line("using E = ", N::Facade(t), "::E;");
    out.Blank();
    std::string table = t.QualifiedName();
    out.Line("// The hash constants below are those of the base library's name hash.");
    // The compiler computes each hash again, so a generated file that no longer fits the base
    // library's hash function stops the build instead of finding wrong rows.
    for (const RowDefinition* r : NamedRows(t))
        out.Line("static_assert(::Kiro::KiroSystem::Hash::Compute32(0, std::string_view(", Quote(*r->Name),
                 ")) == ", CodeText::IntLiteral(r->ComputedHash), ", ", Quote(table + " row " + *r->Name),
                 ");");
    out.Blank();
    out.Line("// The name of each position; a free position is named by its number.");
    // Holds an entry for every position, so that a position can be used directly as the index. If
    // row 7 is free, its entry is "7".
    out.Line("constexpr std::string_view kNames[", t.End(), "] = {");
    out.Indent();
    for (const RowDefinition& r : t.Rows) out.Line(Quote(r.Name ? *r.Name : std::to_string(r.Number)), ",");
    out.Outdent();
    out.Line("};");
    // Needed only where the value cannot be had from the position by a cast.
    if (ByHash(t)) {
        out.Blank();
        out.Line("constexpr E kValues[", t.End(), "] = {");
        out.Indent();
        for (const RowDefinition& r : t.Rows) out.Line(N::RowValue(t, r), ",");
        out.Outdent();
        out.Line("};");
    }
    // Names in ordinal order for a binary search; Empty is found by its hash only.
    std::vector<const RowDefinition*> byName;
    for (const RowDefinition* r : NamedRows(t))
        if (!IsEmptyRow(t, *r)) byName.push_back(r);
    // The search relies on this order, which compares plain characters without regard to language:
    // "B" comes before "a".
    std::sort(byName.begin(), byName.end(),
              [](const RowDefinition* a, const RowDefinition* b) { return *a->Name < *b->Name; });
    // C++ has no array of zero length, so a table without such names gets no kByName.
    // WriteImplBodies makes the same decision through hasNames, and the two have to stay in step.
    if (!byName.empty()) {
        out.Blank();
        out.Line("constexpr ::Kiro::App::ConstantTable::NamedRow<E> kByName[] = {");
        out.Indent();
        for (const RowDefinition* r : byName) out.Line("{", Quote(*r->Name), ", ", N::RowValue(t, *r), "},");
        out.Outdent();
        out.Line("};");
    }
    out.Blank();
    out.Line("}  // namespace ", RowsNamespace(t));
}

// Serves two directions from one list of cases. For a row Apple at position 3 with the hash 77 it
// writes "case 77: return E::Apple;" or, with toPosition, "case 77: return 3;". The hashes have to
// be distinct, as equal case labels do not compile.
void WriteHashSwitch(CodeText& out, const TableDefinition& t, const std::string& value, bool toPosition) {
    out.Line("switch (", value, ") {");
    out.Indent();
    for (const RowDefinition* r : NamedRows(t)) {
        std::string result = toPosition ? std::to_string(r->Number) : N::RowValue(t, *r);
        out.Line("case ", CodeText::IntLiteral(r->ComputedHash), ": return ", result, ";");
    }
    // An unknown hash gives -1 as a position, which IsValid then recognises as no row.
    out.Line("default: return ", toPosition ? "-1" : "E::None", ";");
    out.Outdent();
    out.Line("}");
}

void WriteImplBodies(CodeText& out, const TableDefinition& t,
                     const std::vector<std::unique_ptr<TableFeature>>& features) {
    std::string impl = N::Impl(t);
    std::string rows = RowsNamespace(t);
    std::string facade = N::Facade(t);
    bool hasNames = false;
    // The Empty row does not count, since it is left out of kByName as well.
    for (const RowDefinition* r : NamedRows(t)) hasNames |= !IsEmptyRow(t, *r);

    out.Line("auto ", impl, "::GetByIndex(int32_t index) -> E {");
    out.Indent();
    // The range test guards the array access. In the other tables the index is only cast, and
    // whether it is a row is left to IsValid.
    if (ByHash(t))
        out.Line("return index >= 0 && index < ", facade, "::End ? ", rows, "::kValues[index] : E::None;");
    else
        out.Line("return static_cast<E>(index);");
    out.Outdent();
    out.Line("}");
    out.Blank();

    out.Line("auto ", impl, "::GetByHash32(int32_t hash) -> E {");
    out.Indent();
    // The same switch on the hash serves both kinds of table; only the value behind the returned
    // enumerator differs.
    WriteHashSwitch(out, t, "hash", false);
    out.Outdent();
    out.Line("}");
    out.Blank();

    out.Line("auto ", impl, "::GetByName(std::string_view name) -> E {");
    out.Indent();
    if (hasNames) {
        out.Line("return ::Kiro::App::ConstantTable::FindByName(", rows, "::kByName, name);");
    } else {
        // Without names there is no array to search, and the cast keeps the parameter from being
        // reported as unused.
        out.Line("static_cast<void>(name);");
        out.Line("return E::None;");
    }
    out.Outdent();
    out.Line("}");
    out.Blank();

    out.Line("auto ", impl, "::IsValid(E kind) -> bool {");
    out.Indent();
    // A hash has no range to test, so the value is first turned into a position. The lower bound
    // is 0 because a table valued by hashes has no Empty row.
    if (ByHash(t)) {
        out.Line("const int32_t position = Index(kind);");
        out.Line("return position >= 0 && position < ", facade, "::End;");
    } else {
        // Tests the number against the table's range, so a free position counts as valid and a row
        // in front of Begin does not.
        out.Line("const auto value = static_cast<int32_t>(kind);");
        out.Line("return value >= ", facade, "::Begin && value < ", facade, "::End;");
    }
    out.Outdent();
    out.Line("}");
    out.Blank();

    out.Line("auto ", impl, "::Index(E e) -> int32_t {");
    out.Indent();
    // Finds the position from the hash that the enumerator holds. None is -1, which the checker
    // allows no row to have here, so it falls to the default.
    if (ByHash(t))
        WriteHashSwitch(out, t, "static_cast<int32_t>(e)", true);
    else
        out.Line("return static_cast<int32_t>(e);");
    out.Outdent();
    out.Line("}");
    out.Blank();

    out.Line("auto ", impl, "::ToString(E e) -> const std::string& {");
    out.Indent();
    // The names are stored by position, so the value goes through Index first; this holds for both
    // kinds of table.
    out.Line("return ::Kiro::App::ConstantTable::CachedName(s_ToStrings, ", N::Extension(t), "::Index(e), ",
             rows, "::kNames);");
    out.Outdent();
    out.Line("}");
    for (const auto& f : features) f->ImplDefinitions(out);
}

}  // namespace

// ---------------------------------------------------------------- names

std::string GeneratedNames::Namespace(const TableDefinition& t) {
    // Has no leading "::", because the result is also written after the keyword namespace. The
    // parts App and Data give Kiro::App::Data, and the functions below add the "::".
    std::string s = "Kiro";
    for (const std::string& p : t.Namespace) s += "::" + p;
    return s;
}
std::string GeneratedNames::Facade(const TableDefinition& t) {
    return "::" + Namespace(t) + "::" + t.Name;
}
std::string GeneratedNames::Binder(const TableDefinition& t) {
    return "::" + Namespace(t) + "::Inner::" + t.Name;
}
std::string GeneratedNames::Extension(const TableDefinition& t) {
    // The table's namespace is not part of this name, so two tables need different extension
    // names.
    return "::Kiro::" + t.ExtensionName();
}
std::string GeneratedNames::Impl(const TableDefinition& t) {
    return "::" + Namespace(t) + "::" + t.Name + "Impl";
}

std::string GeneratedNames::RowValue(const TableDefinition& t, const RowDefinition& row) {
    if (row.Name) return "E::" + *row.Name;
    // A free position has no enumerator to name. Position 7 is written as static_cast<E>(7).
    return "static_cast<E>(" + CodeText::IntLiteral(RowNumber(t, row)) + ")";
}

int32_t GeneratedNames::RowNumber(const TableDefinition& t, const RowDefinition& row) {
    // This one choice decides what the enumerators hold. The hash is the one the checker stored,
    // so it is meaningful only for a checked table.
    return t.Values == RowValues::NameHash ? row.ComputedHash : row.Number;
}

// ---------------------------------------------------------------- files

std::string TableWriter::Banner(const std::string& source) {
    // Ends with its own newline and is therefore passed to Raw, not to Line.
    return "// Generated by kiro_codegen from " + source + ". Edit the definition, not this file.\n";
}

std::string TableWriter::FacadeHeader(const DefinitionFile& file, const WriteOptions&) {
    CodeText out;
    out.Raw(Banner(file.Stem + ".def"));
    out.Line("#pragma once");
    out.Blank();
    std::vector<std::string> includes =
        SystemIncludes({"array", "cstdint", "functional", "memory", "optional", "string", "string_view"});
    includes.push_back(Local("app/interface/ConstantTable.h"));
    // Kept in step with file.Tables by index. The features are needed twice, for the includes at
    // the top and for the table's parts below.
    std::vector<std::vector<std::unique_ptr<TableFeature>>> features;
    for (const TableDefinition& t : file.Tables) {
        features.push_back(FeaturesOf(t));
        for (const auto& f : features.back()) f->FacadeIncludes(includes);
    }
    Includes(out, includes);
    for (size_t i = 0; i < file.Tables.size(); ++i) {
        const TableDefinition& t = file.Tables[i];
        out.Blank();
        out.Line("namespace ", N::Namespace(t), " {");
        out.Blank();
        // The facade has to come before the binder and the extension, since both name its E.
        WriteFacade(out, t);
        out.Blank();
        out.Line("// A value as formatted text and the log show it: the row's name, \"None\",");
        out.Line("// or the number of a value that is no row.");
        out.Line("std::string_view EnumName(", t.Name, "::E value);");
        out.Blank();
        out.Line("namespace Inner {");
        out.Blank();
        WriteBinder(out, t, features[i]);
        out.Blank();
        out.Line("}  // namespace Inner");
        out.Blank();
        // The table's namespace is closed first, because the extension belongs directly to Kiro.
        out.Line("}  // namespace ", N::Namespace(t));
        out.Blank();
        out.Line("namespace Kiro {");
        out.Blank();
        WriteExtension(out, t, features[i]);
        out.Blank();
        out.Line("}  // namespace Kiro");
    }
    return out.Str();
}

std::string TableWriter::FacadeSource(const DefinitionFile& file, const WriteOptions& options) {
    CodeText out;
    out.Raw(Banner(file.Stem + ".def"));
    // The file's own header stands apart at the top, so the build shows whether it can be included
    // by itself.
    out.Line("#include ", Local(Header(file, options, "")));
    out.Blank();
    Includes(out, {Local("base/interface/Assembly.h"), Local("base/interface/EnumNames.h"),
                   Local("base/interface/ReflectionNew.h"), Local("base/interface/System.h")});
    for (const TableDefinition& t : file.Tables) {
        std::vector<std::unique_ptr<TableFeature>> features = FeaturesOf(t);
        out.Blank();
        out.Line("// ---- ", t.QualifiedName());
        out.Blank();
        // Written outside any namespace, since it opens and closes the table's own around the
        // macro.
        WriteEnumName(out, t);
        out.Blank();
        WriteFacadeBodies(out, t);
        out.Blank();
        WriteBind(out, t, features);
        out.Blank();
        WriteExtensionBodies(out, t, features);
    }
    return out.Str();
}

std::string TableWriter::ImplHeader(const DefinitionFile& file, const WriteOptions& options) {
    CodeText out;
    out.Raw(Banner(file.Stem + ".def"));
    out.Line("#pragma once");
    out.Blank();
    std::vector<std::string> includes =
        SystemIncludes({"cstdint", "memory", "optional", "string", "string_view"});
    includes.push_back(Local(Header(file, options, "")));
    includes.push_back(Local("base/interface/AssemblyRegistry.h"));
    // The includes of all tables have to be gathered before the first class is written, so the
    // features are made here once and again in the loop below.
    for (const TableDefinition& t : file.Tables)
        for (const auto& f : FeaturesOf(t)) f->ImplIncludes(includes);
    Includes(out, includes);
    for (const TableDefinition& t : file.Tables) {
        std::vector<std::unique_ptr<TableFeature>> features = FeaturesOf(t);
        out.Blank();
        out.Line("namespace ", N::Namespace(t), " {");
        out.Blank();
        WriteImplClass(out, t, features);
        out.Blank();
        out.Line("}  // namespace ", N::Namespace(t));
        // Runs after the table's namespace is closed, so a feature that writes classes here has to
        // open a namespace itself.
        for (const auto& f : features) f->ImplHeaderClasses(out);
    }
    return out.Str();
}

std::string TableWriter::ImplSource(const DefinitionFile& file, const WriteOptions& options) {
    CodeText out;
    out.Raw(Banner(file.Stem + ".def"));
    out.Line("#include ", Local(Header(file, options, "Impl")));
    out.Blank();
    Includes(out, {Local("base/interface/Hash.h")});
    for (const TableDefinition& t : file.Tables) {
        std::vector<std::unique_ptr<TableFeature>> features = FeaturesOf(t);
        out.Blank();
        out.Line("// ---- ", t.QualifiedName());
        out.Blank();
        out.Line("namespace ", N::Namespace(t), " {");
        // The row data is used only in this source, so an unnamed namespace keeps its names from
        // meeting those of other sources.
        out.Line("namespace {");
        out.Blank();
        WriteRowData(out, t);
        out.Blank();
        out.Line("}  // namespace");
        out.Line("}  // namespace ", N::Namespace(t));
        out.Blank();
        // The bodies stand outside the namespaces under their full names. They still reach the row
        // data by its short path, because lookup from a member function goes on into the namespace
        // of its class.
        WriteImplBodies(out, t, features);
        for (const auto& f : features) f->ImplSourceClasses(out);
    }
    return out.Str();
}

std::vector<RegisteredClass> TableWriter::Registrations(const DefinitionFile& file) {
    std::vector<RegisteredClass> classes;
    for (const TableDefinition& t : file.Tables) {
        std::vector<std::unique_ptr<TableFeature>> features = FeaturesOf(t);
        RegisteredClass impl;
        impl.Assembly = t.Assembly;
        impl.FullName = t.ImplFullName();
        impl.CppType = N::Impl(t);
        // These are the names that the generated Bind looks up; one missing here would not be
        // found at run time.
        impl.Functions = {"GetByIndex", "GetByHash32", "GetByName", "IsValid", "Index", "ToString"};
        for (const auto& f : features) f->ImplFunctions(impl.Functions);
        // The implementation class goes in ahead of the classes its features add, and the order of
        // the tables is kept.
        classes.push_back(std::move(impl));
        for (const auto& f : features) f->Registrations(classes);
    }
    return classes;
}

}  // namespace Kiro::Tools
