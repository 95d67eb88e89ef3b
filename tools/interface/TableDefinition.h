#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Kiro::Tools {

// Where a definition came from, for messages that point at the line to fix.
struct SourceLocation {
    std::string File;
    int Line = 0;
    std::string ToString() const { return File + ":" + std::to_string(Line); }
};

// How a table numbers its rows; the checker holds the rows to it.
enum class RowOrder {
    Listed,     // the numbers are as written, with no rule behind them
    LowerCase,  // ascending by the lower-cased name, characters compared by code
    UpperCase,  // ascending by the upper-cased name, characters compared by code
};

// What the value of a row is.
enum class RowValues {
    Position,  // the row's number
    NameHash,  // the 32-bit hash of the row's name; the number is only its position
};

// The languages of a text table, in the order of their values.
inline constexpr const char* kLanguages[] = {"US", "KR", "JP", "TW"};
inline constexpr int kLanguageCount = 4;

struct RowDefinition {
    SourceLocation Where;
    int32_t Number = 0;               // the row's number (its position in a name-hash table)
    std::optional<std::string> Name;  // none: a free position without an enumerator
    std::optional<int32_t> Hash32;    // the hash as the table gives it, signed
    std::optional<uint32_t> Hash32Hex;
    std::vector<std::string> Texts;  // by language value, for text tables
    bool Implicit = false;           // added by the generator (the Empty row when not written)

    int32_t ComputedHash = 0;  // filled by the checker
};

// A numbered run of rows reached through a nested class of the facade.
struct SeriesDefinition {
    SourceLocation Where;
    std::string Name;      // "Combo": names the class _Combo and the field __Combo
    std::string Property;  // the facade's accessor, the name unless that is taken
    int32_t Begin = 0;
    int32_t End = 0;
    std::string FirstRow;
    bool IsGroup = false;  // an element group: Begin 0, rows Name_00, Name_01, ...
};

// A setting that belongs to a table feature ("resource-contents = Sounds"), kept for it as written.
struct FeatureSetting {
    SourceLocation Where;
    std::string Value;
};

struct TableDefinition {
    SourceLocation Where;
    std::vector<std::string> Namespace;  // {"K", "App"}
    std::string Name;                    // "RewardAdsResult"
    std::string Assembly;                // "AppPassive"
    bool EmptyRow = false;               // row 0 is Empty, the real rows follow from 1
    bool ElementTable = false;           // element-table rules: groups detected, hashes never 0
    RowOrder Order = RowOrder::Listed;
    RowValues Values = RowValues::Position;
    std::optional<std::string> TextStore;  // full class name of the text store, for text tables
    std::string TextStoreAssembly;         // the assembly the text store is found in
    std::vector<RowDefinition> Rows;       // in number order once checked, Empty included
    std::vector<SeriesDefinition> Series;
    std::map<std::string, FeatureSetting> FeatureSettings;  // by key, the file's defaults included

    int32_t Begin() const { return EmptyRow ? 1 : 0; }
    int32_t End() const { return static_cast<int32_t>(Rows.size()); }

    // "K::App::RewardAdsResult"
    std::string QualifiedName() const;
    // "Kiro.K.App.RewardAdsResultImpl"
    std::string ImplFullName() const;
    // "RewardAdsResult_Extention"; tables nested deeper join the inner names with "__".
    std::string ExtensionName() const;
};

// The rows and tables of one definition file.
struct DefinitionFile {
    std::string Path;
    std::string Stem;  // the file name without its extension: names the generated files
    std::vector<TableDefinition> Tables;
};

}  // namespace Kiro::Tools
