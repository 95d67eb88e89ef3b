/*
 * Reads the text form of the constant tables into DefinitionFile values. Parser goes through the
 * text line by line: a section line opens a table, settings and rows fill it, and the next section
 * line or the end of the text closes it. Settings above the first table are defaults for the file,
 * and FinishTable merges them with the table's own when it closes. The first fault throws a
 * DefinitionError that starts with the file or the line it concerns. The naming methods at the end
 * derive the generated names from a table's namespace and name.
 */
#include "tools/interface/DefinitionParser.h"

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>

#include "tools/interface/TableFeature.h"

namespace Kiro::Tools {
namespace {

// The carriage return is cut at the end only, which lets files with Windows line ends parse like
// others.
std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
    return s;
}

// Runs of blanks give no empty words: "Jump  0  5" gives three words. The word counts checked by
// the callers rely on this.
std::vector<std::string> SplitWords(std::string_view s) {
    std::vector<std::string> words;
    std::string word;
    for (char c : s) {
        if (c == ' ' || c == '\t') {
            if (!word.empty()) words.push_back(std::move(word));
            word.clear();
        } else {
            word += c;
        }
    }
    if (!word.empty()) words.push_back(std::move(word));
    return words;
}

[[noreturn]] void Fail(const SourceLocation& where, const std::string& message) {
    throw DefinitionError(where.ToString() + ": " + message);
}

// Takes a signed decimal number and nothing after it. "12a" fails because the scan stops at the a,
// and 2147483648 fails because it is one above INT32_MAX.
int32_t ParseInt(const SourceLocation& where, std::string_view text, const char* what) {
    std::string s(Trim(text));
    if (s.empty()) Fail(where, std::string(what) + " is missing");
    char* end = nullptr;
    // strtoll sets errno on overflow but never clears it, so an older error would otherwise be
    // taken for this number's.
    errno = 0;
    long long value = std::strtoll(s.c_str(), &end, 10);
    if (errno != 0 || *end != '\0' || value < INT32_MIN || value > INT32_MAX)
        Fail(where, std::string(what) + " \"" + s + "\" is not a 32-bit decimal number");
    return static_cast<int32_t>(value);
}

uint32_t ParseHex(const SourceLocation& where, std::string_view text) {
    std::string s(Trim(text));
    // The fixed length of ten keeps the value within 32 bits, so the cast below loses nothing.
    // Leading zeros must be written: 0x0000001F is read as 31, while 0x1F is refused.
    if (s.size() != 10 || s[0] != '0' || (s[1] != 'x' && s[1] != 'X'))
        Fail(where, "the hash \"" + s + "\" is not written as 0x and eight hexadecimal digits");
    char* end = nullptr;
    unsigned long long value = std::strtoull(s.c_str() + 2, &end, 16);
    if (*end != '\0') Fail(where, "the hash \"" + s + "\" is not hexadecimal");
    return static_cast<uint32_t>(value);
}

// A cell is either a quoted text, taken verbatim between its quotes (the
// closing quote is the last one before the cell's closing bar), or plain text.
struct Cell {
    std::string Text;
    bool Quoted = false;
};

// Gives one cell for each stretch between two bars. Blanks around a plain cell are dropped, and
// those inside quotes are kept. "||" gives one empty cell.
std::vector<Cell> SplitCells(const SourceLocation& where, std::string_view line) {
    line = Trim(line);
    if (line.size() < 2 || line.front() != '|' || line.back() != '|')
        Fail(where, "a table line starts and ends with '|'");
    std::vector<Cell> cells;
    size_t pos = 1;
    while (pos < line.size()) {
        while (pos < line.size() && (line[pos] == ' ' || line[pos] == '\t')) ++pos;
        Cell cell;
        if (pos < line.size() && line[pos] == '"') {
            // The closing quote is followed by blanks and the bar.
            size_t close = std::string_view::npos;
            // Quotes inside a text need no escape, since a quote closes the cell only when blanks
            // and a bar follow it. In | "say "hi"" | the quotes before and after hi are passed
            // over, and the text is say "hi". A bar inside the text is kept as well, unless a
            // quote stands right before it.
            for (size_t q = pos + 1; q < line.size(); ++q) {
                if (line[q] != '"') continue;
                size_t after = q + 1;
                while (after < line.size() && (line[after] == ' ' || line[after] == '\t')) ++after;
                if (after < line.size() && line[after] == '|') {
                    close = q;
                    break;
                }
            }
            if (close == std::string_view::npos)
                Fail(where, "a quoted text has no closing quote before its '|'");
            cell.Text = std::string(line.substr(pos + 1, close - pos - 1));
            cell.Quoted = true;
            // Continues from the bar behind the closing quote, which the search above has already
            // found.
            pos = line.find('|', close);
        } else {
            // A bar is always found here, because the line ends with one and pos still lies before
            // or on it.
            size_t bar = line.find('|', pos);
            cell.Text = std::string(Trim(line.substr(pos, bar - pos)));
            pos = bar;
        }
        cells.push_back(std::move(cell));
        ++pos;  // past the bar
    }
    return cells;
}

// Recognises the Markdown line under a header, such as | --- | :-: |. A free position like | 3 | -
// | is not taken for one, because its number cell holds a digit.
bool IsSeparator(const std::vector<Cell>& cells) {
    for (const Cell& c : cells) {
        if (c.Quoted || c.Text.empty()) return false;
        for (char ch : c.Text)
            if (ch != '-' && ch != ':') return false;
    }
    return true;
}

enum class Column { Number, Name, Hash32, Hash32Hex, Text };

struct ColumnSpec {
    Column Kind;
    // Index into kLanguages for a text column; the other kinds leave it at -1.
    int Language = -1;
};

// The settings a file may give once for all of its tables.
struct Settings {
    std::optional<std::string> Assembly;
    std::optional<bool> EmptyRow;
    std::optional<bool> Element;
    std::optional<RowOrder> Order;
    std::optional<RowValues> Values;
    std::optional<std::string> TextStoreAssembly;
    std::map<std::string, FeatureSetting> Features;
};

class Parser {
public:
    explicit Parser(std::string_view path) {
        _file.Path = std::string(path);
        size_t slash = _file.Path.find_last_of('/');
        std::string name = slash == std::string::npos ? _file.Path : _file.Path.substr(slash + 1);
        size_t dot = name.find('.');
        _file.Stem = dot == std::string::npos ? name : name.substr(0, dot);
    }

    // Moves the result out of the parser, so a Parser serves one run. Line numbers start at 1 and
    // count blank and comment lines too.
    DefinitionFile Run(std::string_view text) {
        int lineNumber = 0;
        size_t start = 0;
        while (start <= text.size()) {
            size_t end = text.find('\n', start);
            if (end == std::string_view::npos) end = text.size();
            ++lineNumber;
            Line({_file.Path, lineNumber}, text.substr(start, end - start));
            start = end + 1;
        }
        // No section line follows the last table, so it is closed here.
        FinishTable();
        return std::move(_file);
    }

private:
    void Line(const SourceLocation& where, std::string_view raw) {
        std::string_view line = Trim(raw);
        if (line.empty() || line.front() == '#') return;
        if (line.front() == '[') return Section(where, line);
        // Rows are recognised before the search for '=', since a quoted text may hold that sign
        // itself.
        if (line.front() == '|') return TableLine(where, line);
        size_t eq = line.find('=');
        if (eq == std::string_view::npos)
            Fail(where, "expected \"key = value\", a \"[table ...]\" line or a '|' row");
        // The first '=' divides the line, and any later one belongs to the value.
        Setting(where, std::string(Trim(line.substr(0, eq))), std::string(Trim(line.substr(eq + 1))));
    }

    void Section(const SourceLocation& where, std::string_view line) {
        if (line.back() != ']') Fail(where, "a section line ends with ']'");
        std::vector<std::string> words = SplitWords(line.substr(1, line.size() - 2));
        if (words.size() != 2 || words[0] != "table") Fail(where, "expected \"[table K::Layer::Name]\"");
        // Closes the previous table while its settings and columns are still in place; they are
        // replaced further down.
        FinishTable();
        TableDefinition table;
        table.Where = where;
        std::string qualified = words[1];
        size_t pos = 0;
        std::vector<std::string> parts;
        while (true) {
            size_t sep = qualified.find("::", pos);
            parts.push_back(qualified.substr(pos, sep == std::string::npos ? std::string::npos : sep - pos));
            if (sep == std::string::npos) break;
            pos = sep + 2;
        }
        // K::R::Sounds::SFX becomes the namespace K, R, Sounds and the name SFX. K::SFX is refused
        // because it has no layer.
        if (parts.size() < 3 || parts[0] != "K") Fail(where, "a table is named K::<Layer>::...::<Name>");
        for (const std::string& p : parts)
            if (p.empty()) Fail(where, "the table name \"" + qualified + "\" has an empty part");
        table.Name = parts.back();
        parts.pop_back();
        table.Namespace = std::move(parts);
        _table = std::move(table);
        _tableSettings = Settings{};
        _columns.clear();
    }

    void Setting(const SourceLocation& where, const std::string& key, const std::string& value) {
        // Once a section line has been read a table is always open, so file defaults can be given
        // only above the first table. A setting given twice in the same place keeps its last
        // value.
        Settings& s = _table ? _tableSettings : _defaults;
        if (key == "assembly") {
            if (value.empty()) Fail(where, "the assembly has no name");
            s.Assembly = value;
        } else if (key == "variant") {
            if (value == "plain")
                s.EmptyRow = false;
            else if (value == "empty-row")
                s.EmptyRow = true;
            else
                Fail(where, "variant is plain or empty-row, not \"" + value + "\"");
        } else if (key == "kind") {
            if (value == "plain")
                s.Element = false;
            else if (value == "element")
                s.Element = true;
            else
                Fail(where, "kind is plain or element, not \"" + value + "\"");
        } else if (key == "order") {
            if (value == "listed")
                s.Order = RowOrder::Listed;
            else if (value == "lower-case")
                s.Order = RowOrder::LowerCase;
            else if (value == "upper-case")
                s.Order = RowOrder::UpperCase;
            else
                Fail(where, "order is listed, lower-case or upper-case, not \"" + value + "\"");
        } else if (key == "values") {
            if (value == "position")
                s.Values = RowValues::Position;
            else if (value == "name-hash")
                s.Values = RowValues::NameHash;
            else
                Fail(where, "values is position or name-hash, not \"" + value + "\"");
        } else if (key == "text-store-assembly") {
            if (value.empty()) Fail(where, "the text store's assembly has no name");
            s.TextStoreAssembly = value;
        } else if (key == "text-store" || key == "series" || key == "group") {
            if (!_table) Fail(where, "\"" + key + "\" belongs to a table");
            TableSetting(where, key, value);
        } else if (IsFeatureSetting(key)) {
            if (value.empty()) Fail(where, "\"" + key + "\" has no value");
            // The line is kept with the value, so that a later fault in the setting can name its
            // place.
            s.Features[key] = {where, value};
        } else {
            Fail(where, "unknown setting \"" + key + "\"");
        }
    }

    void TableSetting(const SourceLocation& where, const std::string& key, const std::string& value) {
        if (key == "text-store") {
            if (value.empty()) Fail(where, "the text store has no class name");
            _table->TextStore = value;
            return;
        }
        std::vector<std::string> words = SplitWords(value);
        SeriesDefinition series;
        series.Where = where;
        if (key == "series") {
            // series = <Name> <Begin> <End> <FirstRow>
            if (words.size() != 4) Fail(where, "expected \"series = <Name> <Begin> <End> <FirstRow>\"");
            series.Name = words[0];
            series.Begin = ParseInt(where, words[1], "the series' Begin");
            series.End = ParseInt(where, words[2], "the series' End");
            series.FirstRow = words[3];
        } else {
            // group = <Name> <End>
            if (words.size() != 2) Fail(where, "expected \"group = <Name> <End>\"");
            series.Name = words[0];
            series.Begin = 0;
            series.End = ParseInt(where, words[1], "the group's End");
            // A group is a series that starts at 0 and whose first row follows from its name:
            // "group = Jump 5" gives Begin 0, End 5 and FirstRow Jump_00.
            series.FirstRow = words[0] + "_00";
            series.IsGroup = true;
        }
        _table->Series.push_back(std::move(series));
    }

    void TableLine(const SourceLocation& where, std::string_view line) {
        if (!_table) Fail(where, "a row before any \"[table ...]\" line");
        std::vector<Cell> cells = SplitCells(where, line);
        // The first bar line of a table is its header. Section empties _columns so that this holds
        // for each table.
        if (_columns.empty()) return Header(where, cells);
        if (IsSeparator(cells)) return;
        if (cells.size() != _columns.size())
            Fail(where, "the row has " + std::to_string(cells.size()) + " cells, the header " +
                            std::to_string(_columns.size()));
        RowDefinition row;
        row.Where = where;
        // Sized before the cells are read, because texts are stored by language and the columns
        // may come in any order.
        if (_textColumns) row.Texts.resize(kLanguageCount);
        bool hasNumber = false;
        for (size_t i = 0; i < cells.size(); ++i) {
            const Cell& cell = cells[i];
            const ColumnSpec& column = _columns[i];
            if (column.Kind == Column::Text) {
                // Quotes are required even for an empty text, so an empty cell cannot pass for
                // one.
                if (!cell.Quoted)
                    Fail(where, std::string("the ") + kLanguages[column.Language] +
                                    " text is written in double quotes");
                row.Texts[static_cast<size_t>(column.Language)] = cell.Text;
                continue;
            }
            if (cell.Quoted) Fail(where, "only texts are quoted");
            switch (column.Kind) {
                case Column::Number:
                    row.Number = ParseInt(where, cell.Text, "the row number");
                    hasNumber = true;
                    break;
                case Column::Name: {
                    std::string name = cell.Text;
                    // Markdown backticks around a name are dropped, so `Jump` and Jump name the
                    // same row.
                    if (name.size() >= 2 && name.front() == '`' && name.back() == '`')
                        name = name.substr(1, name.size() - 2);
                    if (name.empty()) Fail(where, "the row has no name (write - for a free position)");
                    if (name != "-") row.Name = name;
                    break;
                }
                case Column::Hash32:
                    // An empty hash cell is allowed and leaves the row without a written hash.
                    if (!cell.Text.empty()) row.Hash32 = ParseInt(where, cell.Text, "the hash");
                    break;
                case Column::Hash32Hex:
                    if (!cell.Text.empty()) row.Hash32Hex = ParseHex(where, cell.Text);
                    break;
                case Column::Text:
                    break;
            }
        }
        if (!hasNumber) Fail(where, "the row has no number");
        _table->Rows.push_back(std::move(row));
    }

    // Fills _columns in the order of the header's cells; TableLine then reads each row by the same
    // positions.
    void Header(const SourceLocation& where, const std::vector<Cell>& cells) {
        static const std::map<std::string, Column> kColumns = {
            {"value", Column::Number},  {"position", Column::Number},     {"name", Column::Name},
            {"hash32", Column::Hash32}, {"hash32hex", Column::Hash32Hex},
        };
        bool name = false, number = false;
        int texts = 0;
        for (const Cell& cell : cells) {
            ColumnSpec spec{Column::Text};
            auto known = kColumns.find(cell.Text);
            if (known != kColumns.end()) {
                spec.Kind = known->second;
            } else {
                for (int l = 0; l < kLanguageCount; ++l)
                    if (cell.Text == kLanguages[l]) spec.Language = l;
                if (spec.Language < 0) Fail(where, "unknown column \"" + cell.Text + "\"");
                ++texts;
            }
            // Compares kinds rather than headings, so value and position together count as a
            // duplicate. Text columns are told apart by their language.
            for (const ColumnSpec& seen : _columns)
                if (seen.Kind == spec.Kind && seen.Language == spec.Language)
                    Fail(where, "the column \"" + cell.Text + "\" appears twice");
            name |= spec.Kind == Column::Name;
            number |= spec.Kind == Column::Number;
            _columns.push_back(spec);
        }
        if (!name || !number)
            Fail(where, "the header names a number column (value or position) and a name column");
        // As duplicates are refused above, the full count means that each language is there once.
        if (texts != 0 && texts != kLanguageCount)
            Fail(where, "a text table has a column for each of US, KR, JP and TW");
        _textColumns = texts != 0;
    }

    void FinishTable() {
        if (!_table) return;
        TableDefinition& t = *_table;
        // The test asks whether a value was given, not whether it is true. A table with variant =
        // plain thus overrides a file default of empty-row.
        auto pick = [](const auto& own, const auto& file) { return own ? own : file; };
        std::optional<std::string> assembly = pick(_tableSettings.Assembly, _defaults.Assembly);
        if (!assembly) Fail(t.Where, "the table " + t.QualifiedName() + " names no assembly");
        t.Assembly = *assembly;
        t.EmptyRow = pick(_tableSettings.EmptyRow, _defaults.EmptyRow).value_or(false);
        t.ElementTable = pick(_tableSettings.Element, _defaults.Element).value_or(false);
        // Element tables are ordered by lower-case name unless an order is given, so the kind must
        // be settled first.
        t.Order = pick(_tableSettings.Order, _defaults.Order)
                      .value_or(t.ElementTable ? RowOrder::LowerCase : RowOrder::Listed);
        t.Values = pick(_tableSettings.Values, _defaults.Values).value_or(RowValues::Position);
        t.FeatureSettings = _defaults.Features;
        // Features merge key by key: a table that sets one of them keeps the file's values for the
        // rest.
        for (const auto& [key, setting] : _tableSettings.Features) t.FeatureSettings[key] = setting;
        // Must come before the text check below, because without a header _textColumns still holds
        // the value of the table before.
        if (_columns.empty()) Fail(t.Where, "the table " + t.QualifiedName() + " has no rows");
        if (_textColumns != t.TextStore.has_value())
            Fail(t.Where, "a table has text columns exactly when it names its text store");
        if (t.TextStore) {
            std::optional<std::string> storeAssembly =
                pick(_tableSettings.TextStoreAssembly, _defaults.TextStoreAssembly);
            if (!storeAssembly)
                Fail(t.Where, "the table " + t.QualifiedName() + " names no text-store-assembly");
            t.TextStoreAssembly = *storeAssembly;
        }
        if (!_textColumns)
            for (RowDefinition& r : t.Rows) r.Texts.clear();
        _file.Tables.push_back(std::move(t));
        // t refers into _table, so it must not be used after this.
        _table.reset();
    }

    DefinitionFile _file;
    Settings _defaults;
    Settings _tableSettings;
    std::optional<TableDefinition> _table;
    std::vector<ColumnSpec> _columns;
    bool _textColumns = false;
};

}  // namespace

// Parses text already in memory. The path is not opened; it serves for messages and the stem.
DefinitionFile DefinitionParser::Parse(std::string_view path, std::string_view text) {
    return Parser(path).Run(text);
}

DefinitionFile DefinitionParser::ParseFile(const std::string& path) {
    // Binary mode passes the bytes on unchanged, and Trim deals with the carriage returns.
    std::ifstream in(path, std::ios::binary);
    if (!in) throw DefinitionError(path + ": cannot be read");
    std::ostringstream text;
    text << in.rdbuf();
    return Parse(path, text.str());
}

std::string TableDefinition::QualifiedName() const {
    std::string s;
    for (const std::string& part : Namespace) s += part + "::";
    return s + Name;
}

// K::View::GameMain gives Kiro.K.View.GameMainImpl.
std::string TableDefinition::ImplFullName() const {
    std::string s = "Kiro.";
    for (const std::string& part : Namespace) s += part + ".";
    return s + Name + "Impl";
}

std::string TableDefinition::ExtensionName() const {
    // K::<Layer>::<Name> gives <Name>_Extention; names nested below the layer
    // join in front with two underscores (K::R::Sounds::SFX -> Sounds__SFX_Extention).
    std::string s;
    // Starts at 2 to leave out K and the layer, so K::View::GameMain gives just
    // GameMain_Extention.
    for (size_t i = 2; i < Namespace.size(); ++i) s += Namespace[i] + "__";
    return s + Name + "_Extention";
}

}  // namespace Kiro::Tools
