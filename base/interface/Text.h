#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/interface/Common.h"
#include "base/interface/Convert.h"
#include "base/interface/DateTime.h"
#include "base/interface/ProcessState.h"

namespace Kiro::KiroSystem {

class Type;

namespace T {

struct TextInnerData {};

// The caches of the text operations.
struct TextData {
    std::map<const Type*, std::string> ScriptInitComplete;
    // By minutes, then seconds; a cell stays empty until its text is first asked for.
    std::array<std::array<std::string, 61>, 61> SimpleTimeForamt;
};

}  // namespace T

// The base library's text operations. Texts are UTF-8; the line scanners and
// RemoveDuplicateAtStart count positions in UTF-16 code units, as the texts
// they scan are indexed by the tools that call them (the u16 forms take such
// text directly). A null text is std::nullopt where it differs from an empty one.
class Text {
public:
    Text() = delete;

    struct C {
        static constexpr std::string_view SimpleTime = "{0:D2}:{1:D2}";
        static constexpr std::string_view LocalRankTime = "yy/MM/dd HH:mm:ss";
        static constexpr std::string_view SceneNameSuffix = "Scene";
        static constexpr int32_t MaxSimpleTimeformat = 61;
        // "0" .. "99".
        static const std::array<std::string, 100>& Number();
    };

    static T::TextData& D();

    // The text the bytes hold, each malformed sequence as U+FFFD; null bytes give "".
    static std::string FromBytes(Convert::Bytes bytes);
    // "_" and the text with its first character in lower case (Score gives
    // _score). An empty text throws IndexOutOfRangeException, a null one
    // NullReferenceException.
    static std::string PrivateMemberValueFormat(std::optional<std::string_view> text);
    static std::string MakeFlagDisplay(uint32_t flag, const Type& flagKind);
    // Equal lengths and equal 64-bit name hashes, so two texts whose hashes
    // collide count as equal.
    static bool IsEqureForBigText(std::string_view lhs, std::string_view rhs);

    // Every index below is clamped to 0 .. length - 1 (0 for an empty text).
    // The first index of the line that holds startIndex.
    static int32_t StartLine(std::u16string_view text, int32_t startIndex);
    static int32_t StartLine(std::string_view text, int32_t startIndex);
    // The index after the next line feed, or the last index.
    static int32_t NextLine(std::u16string_view text, int32_t startIndex);
    static int32_t NextLine(std::string_view text, int32_t startIndex);
    // From an opening character, the index of its matching closing one (the
    // last index without a match); a double backslash skips the rest of its line.
    static int32_t NextMatchIndex(std::u16string_view text, int32_t startIndex, char16_t startChar,
                                  char16_t endChar);
    static int32_t NextMatchIndex(std::string_view text, int32_t startIndex, char16_t startChar,
                                  char16_t endChar);
    // The line that holds textIndex, without its line end. An index outside a
    // non-empty text throws ArgumentOutOfRangeException.
    static std::u16string GetLine(std::u16string_view text, int32_t textIndex);
    static std::string GetLine(std::string_view text, int32_t textIndex);

    // Drops the trailing decimal digits and the character before them as well:
    // Item_12 gives Item, Stage3 gives Stag, abc gives ab. A text of digits only
    // gives the empty text; null and empty come back as they are.
    static std::optional<std::string> RemoveLastNumber(std::optional<std::string_view> text);
    // Drops from toGet the leading namespace part it shares with duplicatedCheck:
    // Kiro.App.Foo against Kiro.App.Bar gives Foo, against Kiro.View.Bar App.Foo,
    // abcd against abxy d. A common prefix of one character or none leaves toGet;
    // when toGet is the common prefix itself, what follows its last "." is left,
    // or the empty text when it has none.
    static std::string RemoveDuplicateAtStart(std::string_view toGet, std::string_view duplicatedCheck);
    // The text with endChar at its end, added when missing; null or empty gives endChar alone.
    static std::string EndBy(std::optional<std::string_view> text, char endChar);
    static bool IsExist(const std::vector<std::string>& list, std::string_view text);
    static Common::ContainerMatchResult<std::string> ContainerMatch(const std::vector<std::string>& lhss,
                                                                    const std::vector<std::string>& rhss);
    static std::string DisplayString(int64_t value);
    // "mm:ss", each number with at least two characters, the sign counted
    // (05:07, 100:05, -1:05); texts of 0..60 and 0..60 are cached in D.
    static std::string SimpleTimeFormat(int32_t minutes, int32_t seconds);
    // The type service's full name followed by "ScriptInitComplete", kept in D.
    static const std::string& ScriptInitComplete(const Type& type);

    // A decimal number of digits and the thousands separator (after the first
    // digit), nothing else; -2147483648 for anything else or a value past 32 bits.
    static int32_t GetIntNumberN0(std::optional<std::string_view> s);
    // The separator GetIntNumberN0 accepts; "," until set.
    static const std::string& ThousandsSeparator();
    static void SetThousandsSeparator(std::string separator);
    // Exactly "yy/MM/dd HH:mm:ss" (00..29 are 2000..2029, 30..99 1930..1999), a
    // UTC time when isUtc and otherwise the device's local time, turned to UTC
    // by its current offset. Any other text throws FormatException, null
    // ArgumentNullException.
    static DateTime GetDateTimeFormat(std::optional<std::string_view> s, bool isUtc);

private:
    friend void ResetProcessState();
    static void Reset();
};

// Two name utilities of the code generator.
class TextExtention {
public:
    TextExtention() = delete;

    // Spreadsheet column letters for a row number, the system's way: each of
    // three base-26 digits as the character 64 + digit, the upper two blank when
    // 0, trimmed. 1 gives A, 27 AA, 703 AAA; 26 gives A@, 0 @, 676 A @.
    static std::string IntToExcelRow(int32_t row);
    // Drops "List" or "list", else a final "s"; null stays null.
    static std::optional<std::string> PluralToSingleNoun(std::optional<std::string_view> text);
};

}  // namespace Kiro::KiroSystem
