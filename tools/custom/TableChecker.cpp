/*
 * Checks table definitions and collects readable errors instead of stopping at the first one. It
 * also completes the definitions in place: it inserts the Empty row, stores each named row's hash
 * and picks the accessor name of each series. The writer reads these values, so a table has to
 * pass through here before any code is generated from it. A Checker runs the general rules on one
 * table, then the table's features add theirs, and the overload for files also compares table
 * names across all files.
 */
#include "tools/interface/TableChecker.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <set>

#include "base/interface/Hash.h"
#include "tools/interface/TableFeature.h"

namespace Kiro::Tools {
namespace {

const std::set<std::string> kReservedNames = {
    // C++ keywords that a PascalCase name could still meet, and the rest for safety.
    "alignas",
    "alignof",
    "and",
    "and_eq",
    "asm",
    "auto",
    "bitand",
    "bitor",
    "bool",
    "break",
    "case",
    "catch",
    "char",
    "char8_t",
    "char16_t",
    "char32_t",
    "class",
    "compl",
    "concept",
    "const",
    "consteval",
    "constexpr",
    "constinit",
    "const_cast",
    "continue",
    "co_await",
    "co_return",
    "co_yield",
    "decltype",
    "default",
    "delete",
    "do",
    "double",
    "dynamic_cast",
    "else",
    "enum",
    "explicit",
    "export",
    "extern",
    "false",
    "float",
    "for",
    "friend",
    "goto",
    "if",
    "inline",
    "int",
    "long",
    "mutable",
    "namespace",
    "new",
    "noexcept",
    "not",
    "not_eq",
    "nullptr",
    "operator",
    "or",
    "or_eq",
    "private",
    "protected",
    "public",
    "register",
    "reinterpret_cast",
    "requires",
    "return",
    "short",
    "signed",
    "sizeof",
    "static",
    "static_assert",
    "static_cast",
    "struct",
    "switch",
    "template",
    "this",
    "thread_local",
    "throw",
    "true",
    "try",
    "typedef",
    "typeid",
    "typename",
    "union",
    "unsigned",
    "using",
    "virtual",
    "void",
    "volatile",
    "wchar_t",
    "while",
    "xor",
    "xor_eq",
    // Macros of common system headers.
    "NULL",
    "EOF",
    "TRUE",
    "FALSE",
};

// Names the facade already uses for its own members.
const std::set<std::string> kFacadeMembers = {"E",          "Begin",       "End",      "Kinds",
                                              "GetByIndex", "GetByHash32", "GetByName"};

// Rejects the empty string first, which also keeps s[0] valid. The casts to unsigned char are
// needed because the character functions are undefined for negative values.
bool IsIdentifier(const std::string& s) {
    if (s.empty() || !(std::isalpha(static_cast<unsigned char>(s[0])) || s[0] == '_')) return false;
    for (char c : s)
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_')) return false;
    return true;
}

// The direction of folding matters for '_', which sorts after 'Z' but before 'a'. Lower-cased,
// "Object_1" comes before "ObjectA"; upper-cased, it comes after it.
std::string Folded(const std::string& s, RowOrder order) {
    std::string out = s;
    for (char& c : out) {
        unsigned char u = static_cast<unsigned char>(c);
        c = static_cast<char>(order == RowOrder::LowerCase ? std::tolower(u) : std::toupper(u));
    }
    return out;
}

// Takes four bits at a time from the top, so the result has eight digits, leading zeros included:
// 255 gives 0x000000FF.
std::string Hex(uint32_t v) {
    static const char* digits = "0123456789ABCDEF";
    std::string s = "0x";
    for (int shift = 28; shift >= 0; shift -= 4) s += digits[(v >> shift) & 0xF];
    return s;
}

// Splits "Combo1" into "Combo" and "1", "Object_00" into "Object_" and "00".
bool SplitNumber(const std::string& name, std::string& stem, std::string& digits) {
    size_t end = name.size();
    size_t start = end;
    while (start > 0 && std::isdigit(static_cast<unsigned char>(name[start - 1]))) --start;
    // A name without trailing digits, or made of digits alone, has no stem to count from; stem and
    // digits are then left untouched.
    if (start == end || start == 0) return false;
    stem = name.substr(0, start);
    digits = name.substr(start);
    return true;
}

// Pads with zeros up to the width and never cuts: 7 at width 2 gives "07", 123 at width 2 stays
// "123".
std::string Padded(int32_t number, size_t width) {
    std::string s = std::to_string(number);
    while (s.size() < width) s = "0" + s;
    return s;
}

// Holds a reference to the caller's table, so what the checks fill in stays in the definition
// after the Checker is gone.
class Checker {
public:
    explicit Checker(TableDefinition& table) : _t(table) {}

    std::vector<std::string> Run() {
        CheckNaming();
        // Has to run before the checks below. They take a row's place in the vector as its number,
        // and they keep pointers to rows, which an insertion would invalidate.
        AddEmptyRow();
        CheckNumbers();
        CheckNames();
        CheckHashes();
        CheckOrder();
        CheckTexts();
        CheckSeries();
        if (_t.ElementTable) CheckGroups();
        // A member is not moved by a plain return, so the move is spelled out; the Checker has no
        // errors left to give afterwards.
        return std::move(_errors);
    }

private:
    void Error(const SourceLocation& where, const std::string& message) {
        _errors.push_back(where.ToString() + ": table " + _t.QualifiedName() + ": " + message);
    }
    // A free position has no name and is shown as "-".
    void RowError(const RowDefinition& row, const std::string& message) {
        std::string name = row.Name ? *row.Name : "-";
        Error(row.Where, "row " + std::to_string(row.Number) + " " + name + ": " + message);
    }

    // The names that become C++ names or registration functions.
    void CheckNaming() {
        for (const std::string& part : _t.Namespace)
            if (!IsIdentifier(part))
                Error(_t.Where, "the namespace part \"" + part + "\" is not an identifier");
        if (!IsIdentifier(_t.Name)) Error(_t.Where, "the table name is not an identifier");
        if (!IsIdentifier(_t.Assembly))
            Error(_t.Where, "the assembly name \"" + _t.Assembly + "\" is not an identifier");
        // The remaining checks concern the text store, which only a text table names.
        if (!_t.TextStore) return;
        if (!IsIdentifier(_t.TextStoreAssembly))
            Error(_t.Where, "the assembly name \"" + _t.TextStoreAssembly + "\" is not an identifier");
        // "Kiro.<Namespace>.<Class>": the class sits in a namespace below Kiro.
        const std::string& store = *_t.TextStore;
        // Two dots are the least that leave a namespace and a class after Kiro, so "Kiro.Texts"
        // fails and "Kiro.Texts.Items" goes on to the check of its parts.
        bool good = store.rfind("Kiro.", 0) == 0 && std::count(store.begin(), store.end(), '.') >= 2;
        size_t start = 0;
        while (good) {
            size_t dot = store.find('.', start);
            // Checks one part between dots per round, the last one included, since the loop ends
            // only after its result is stored. An empty part, as in "Kiro..Items", is no
            // identifier and fails.
            good =
                IsIdentifier(store.substr(start, dot == std::string::npos ? std::string::npos : dot - start));
            if (dot == std::string::npos) break;
            start = dot + 1;
        }
        if (!good) Error(_t.Where, "the text store \"" + store + "\" is not named Kiro.<Namespace>.<Class>");
    }

    void AddEmptyRow() {
        if (!_t.EmptyRow) return;
        if (_t.Values == RowValues::NameHash)
            Error(_t.Where, "a table valued by name hashes has no Empty row");
        // A definition may write row 0 itself. It is then kept, and has to be named Empty; a free
        // position there is reported too.
        if (!_t.Rows.empty() && _t.Rows.front().Number == 0) {
            if (_t.Rows.front().Name != std::optional<std::string>("Empty"))
                RowError(_t.Rows.front(), "row 0 of an Empty-row table is Empty");
            return;
        }
        RowDefinition empty;
        // The row stands nowhere in the definition, so errors about it point to the table.
        empty.Where = _t.Where;
        empty.Number = 0;
        empty.Name = "Empty";
        empty.Implicit = true;
        // CheckTexts reads one text per language from every row, so the added row needs that many
        // entries as well.
        if (_t.TextStore) empty.Texts.assign(kLanguageCount, "");
        _t.Rows.insert(_t.Rows.begin(), std::move(empty));
    }

    void CheckNumbers() {
        // Rows in front of Begin() do not count, so a table holding nothing else is reported as
        // having none.
        if (_t.Rows.size() <= static_cast<size_t>(_t.Begin())) Error(_t.Where, "the table has no rows");
        for (size_t i = 0; i < _t.Rows.size(); ++i) {
            // The number has to equal the row's place in the vector, since other code uses one for
            // the other. Rows numbered 0, 1, 3, 4 give two errors: 3 where 2 is expected and 4
            // where 3 is.
            if (_t.Rows[i].Number != static_cast<int32_t>(i))
                RowError(_t.Rows[i], "expected the number " + std::to_string(i) +
                                         ": rows are numbered from " + std::to_string(_t.Begin()) +
                                         " without gaps");
        }
    }

    void CheckNames() {
        std::map<std::string, const RowDefinition*> seen;
        for (const RowDefinition& row : _t.Rows) {
            // A row without a name is a free position: it keeps its number but gets no enumerator.
            // Where the values are name hashes it would have no value, so it is refused there.
            if (!row.Name) {
                if (_t.Values == RowValues::NameHash)
                    RowError(row, "a table valued by name hashes has no free positions");
                if (row.Hash32 || row.Hash32Hex) RowError(row, "a free position has no hash");
                continue;
            }
            const std::string& name = *row.Name;
            if (!IsIdentifier(name)) RowError(row, "the name is not made of letters, digits and '_'");
            if (kReservedNames.count(name)) RowError(row, "the name is reserved in C++");
            // None is the enumerator written for -1 in every table, so a row of that name would
            // declare it twice.
            if (name == "None") RowError(row, "None stands for no row and is no row's name");
            if (name == "Empty" && _t.EmptyRow && row.Number != 0)
                RowError(row, "Empty is row 0 of an Empty-row table");
            // The map keeps the first row of each name, so a later duplicate is reported with the
            // number of the earlier one.
            auto [it, fresh] = seen.emplace(name, &row);
            if (!fresh) RowError(row, "the name is also row " + std::to_string(it->second->Number));
        }
    }

    void CheckHashes() {
        std::map<int32_t, const RowDefinition*> seen;
        for (RowDefinition& row : _t.Rows) {
            if (!row.Name) continue;
            // Stored even when a written hash disagrees, because the writer uses only this value.
            // Written hashes serve as a cross-check, in decimal, in hexadecimal or both.
            row.ComputedHash = KiroSystem::Hash::Compute32(0, std::string_view(*row.Name));
            uint32_t computedHex = static_cast<uint32_t>(row.ComputedHash);
            if (row.Hash32 && *row.Hash32 != row.ComputedHash)
                RowError(row, "the hash " + std::to_string(*row.Hash32) +
                                  " is written, but the name hashes to " + std::to_string(row.ComputedHash));
            if (row.Hash32Hex && *row.Hash32Hex != computedHex)
                RowError(row, "the hash " + Hex(*row.Hash32Hex) + " is written, but the name hashes to " +
                                  Hex(computedHex));
            if (_t.ElementTable && row.ComputedHash == 0)
                RowError(row, "the name hashes to 0, which no element may");
            // In such a table the hash is the enumerator's value, so this row could not be told
            // from None.
            if (_t.Values == RowValues::NameHash && row.ComputedHash == -1)
                RowError(row, "the name hashes to -1, the value of None");
            // Two rows with one hash would become two equal case labels in the generated switch,
            // which does not compile.
            auto [it, fresh] = seen.emplace(row.ComputedHash, &row);
            if (!fresh)
                RowError(row, "the name hashes like row " + std::to_string(it->second->Number) + " " +
                                  *it->second->Name);
        }
    }

    void CheckOrder() {
        if (_t.Order == RowOrder::Listed) return;
        const RowDefinition* previous = nullptr;
        // Starts at Begin(), so rows in front of it, such as Empty, take no part in the order.
        for (size_t i = static_cast<size_t>(_t.Begin()); i < _t.Rows.size(); ++i) {
            const RowDefinition& row = _t.Rows[i];
            if (!row.Name) continue;
            // The comparison is strict: two names that differ only in case, such as "Ab" and "AB",
            // fold to the same text and are reported.
            if (previous && !(Folded(*previous->Name, _t.Order) < Folded(*row.Name, _t.Order)))
                RowError(row, std::string("the rows are numbered by their ") +
                                  (_t.Order == RowOrder::LowerCase ? "lower-cased" : "upper-cased") +
                                  " names, and this one does not come after " + *previous->Name);
            // Moves on even after an error, so each row is compared with its nearest named
            // neighbour. In A, C, B, D only B is reported.
            previous = &row;
        }
    }

    void CheckTexts() {
        if (!_t.TextStore) return;
        if (!_t.EmptyRow) Error(_t.Where, "a text table has the Empty row, so that row k holds text k");
        for (const RowDefinition& row : _t.Rows) {
            // The name is tested in the loop condition, so a named row skips this loop altogether.
            for (int l = 0; l < kLanguageCount && !row.Name; ++l)
                if (!row.Texts[static_cast<size_t>(l)].empty())
                    RowError(row,
                             std::string("a free position has the empty text, also in ") + kLanguages[l]);
            for (int l = 0; l < kLanguageCount; ++l)
                if (row.Texts[static_cast<size_t>(l)] == "\xE2\x80\x94")  // an em dash: a text not filled in
                    RowError(row, std::string("the ") + kLanguages[l] + " text is still to be written");
        }
    }

    // Compares an optional with a string, so a free position never matches. Returns null when no
    // row has the name.
    const RowDefinition* FindRow(const std::string& name) const {
        for (const RowDefinition& row : _t.Rows)
            if (row.Name == name) return &row;
        return nullptr;
    }

    void CheckSeries() {
        std::set<std::string> names;
        for (SeriesDefinition& s : _t.Series) {
            // The property becomes a static function of the struct named after the table, and C++
            // allows no such member with the struct's own name. A series Combo in a table Combo is
            // therefore reached as Combo_.
            s.Property = s.Name == _t.Name ? s.Name + "_" : s.Name;
            if (!IsIdentifier(s.Name)) Error(s.Where, "the series name " + s.Name + " is not an identifier");
            if (kFacadeMembers.count(s.Property) || kReservedNames.count(s.Property))
                Error(s.Where, "the series " + s.Name + " would hide a member of the facade");
            if (!names.insert(s.Name).second) Error(s.Where, "the series " + s.Name + " is given twice");
            // End is exclusive, so Begin 1 and End 4 mean three rows. The later steps need at
            // least one row and are skipped for this series.
            if (s.End <= s.Begin) {
                Error(s.Where, "the series " + s.Name + " has no rows (End is not above Begin)");
                continue;
            }
            const RowDefinition* first = FindRow(s.FirstRow);
            if (!first) {
                Error(s.Where, "the series " + s.Name + " starts at " + s.FirstRow + ", which is no row");
                continue;
            }
            std::string stem, digits;
            if (!SplitNumber(s.FirstRow, stem, digits)) {
                Error(s.Where, "the first row of the series " + s.Name + " ends in no number");
                continue;
            }
            if (std::stoll(digits) != s.Begin)
                Error(s.Where, "the series " + s.Name + " begins at " + std::to_string(s.Begin) +
                                   ", its first row at " + digits);
            // Ties a group's name to its rows: the group Object has to start at a row such as
            // Object_00, whose stem is "Object_".
            if (s.IsGroup && stem != s.Name + "_")
                Error(s.Where, "the rows of the group " + s.Name + " are named " + s.Name + "_00, " + s.Name +
                                   "_01, ...");
            // The series has to lie in consecutive rows with rising numbers. With FirstRow Combo1
            // at row 5, Begin 1 and End 4, rows 5, 6 and 7 have to be Combo1, Combo2 and Combo3.
            for (int32_t k = 0; k < s.End - s.Begin; ++k) {
                size_t at = static_cast<size_t>(first->Number + k);
                // The width of the first row's digits is kept, so Object_00 leads to Object_09 and
                // then Object_10, while Combo9 leads to Combo10.
                std::string expected = stem + Padded(s.Begin + k, digits.size());
                if (at >= _t.Rows.size() || _t.Rows[at].Name != expected) {
                    Error(s.Where, "the series " + s.Name + " expects the row " + expected + " at " +
                                       std::to_string(at));
                    // One gap would shift every later row, so only the first mismatch of a series
                    // is reported.
                    break;
                }
            }
        }
    }

    // Every run of rows named <stem>_<two digits> is a group of an element
    // table; the declared groups are exactly those runs.
    void CheckGroups() {
        std::map<std::string, int32_t> runs;
        for (const RowDefinition& row : _t.Rows) {
            if (!row.Name) continue;
            const std::string& n = *row.Name;
            // Needs exactly two digits after the last '_' and a stem in front: Object_07 counts
            // for "Object", but neither _07 nor Object_123 counts for anything.
            if (n.size() > 3 && n[n.size() - 3] == '_' &&
                std::isdigit(static_cast<unsigned char>(n[n.size() - 2])) &&
                std::isdigit(static_cast<unsigned char>(n[n.size() - 1])))
                ++runs[n.substr(0, n.size() - 3)];
        }
        for (const SeriesDefinition& s : _t.Series) {
            if (!s.IsGroup) {
                Error(s.Where, "an element table has groups, not series");
                continue;
            }
            auto run = runs.find(s.Name);
            if (run == runs.end()) continue;  // reported by CheckSeries
            // A group counts from 00, so its exclusive End equals its number of rows: Object_00 to
            // Object_04 are five rows with End 5.
            if (run->second != s.End)
                Error(s.Where, "the group " + s.Name + " has " + std::to_string(run->second) + " rows, not " +
                                   std::to_string(s.End));
            // Matched runs are removed, so what is left after the loop are the groups nobody
            // declared.
            runs.erase(run);
        }
        for (const auto& [stem, count] : runs)
            Error(_t.Where, "the rows " + stem + "_00 ... form a group of " + std::to_string(count) +
                                " that the table does not declare");
    }

    TableDefinition& _t;
    std::vector<std::string> _errors;
};

}  // namespace

std::vector<std::string> TableChecker::Check(TableDefinition& table) {
    std::vector<std::string> errors = Checker(table).Run();
    // The features come last, when the Empty row, the hashes and the series properties are in
    // place.
    for (const auto& feature : FeaturesOf(table)) feature->Check(errors);
    return errors;
}

std::vector<std::string> TableChecker::Check(std::vector<DefinitionFile>& files) {
    std::vector<std::string> errors;
    std::map<std::string, SourceLocation> tables;
    for (DefinitionFile& file : files) {
        for (TableDefinition& table : file.Tables) {
            // The first table of a qualified name is remembered with its location, across files. A
            // later one is reported against it and still gets its own checks.
            auto [it, fresh] = tables.emplace(table.QualifiedName(), table.Where);
            if (!fresh)
                errors.push_back(table.Where.ToString() + ": table " + table.QualifiedName() +
                                 " is also defined at " + it->second.ToString());
            std::vector<std::string> own = Check(table);
            errors.insert(errors.end(), own.begin(), own.end());
        }
    }
    return errors;
}

}  // namespace Kiro::Tools
