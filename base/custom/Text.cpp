/*
 * Holds string helpers: line and bracket searches, trimming of names, number and time formatting,
 * and strict parsing. The searches work on UTF-16 units, and their UTF-8 overloads convert the
 * whole text on each call. One state object holds the cached texts and the thousands separator;
 * the methods that need it go through State, which builds it on first use. Reset destroys that
 * state, so references taken from it earlier must not be used afterwards.
 */
#include "base/interface/Text.h"

#include <cstdio>
#include <memory>

#include "base/interface/Exceptions.h"
#include "base/interface/Hash.h"
#include "base/interface/Math.h"
#include "base/interface/TimeOld.h"
#include "base/interface/Type.h"
#include "base/interface/Utf.h"

namespace Kiro::KiroSystem {
namespace {

constexpr char16_t kLineFeed = 10;
constexpr char16_t kCarriageReturn = 13;

struct TextState {
    T::TextData Data;
    std::string ThousandsSeparator = ",";
};

std::unique_ptr<TextState>& Slot() {
    static std::unique_ptr<TextState> s_state;
    return s_state;
}

TextState& State() {
    if (!Slot()) Slot() = std::make_unique<TextState>();
    return *Slot();
}

// Signed, so that the searches can step to -1 and compare without unsigned wrap-around.
int32_t Length(std::u16string_view text) {
    return static_cast<int32_t>(text.size());
}

int32_t ClampIndex(std::u16string_view text, int32_t index) {
    return Math::Clamp(index, 0, Length(text) - 1);
}

char LowerAscii(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// The two digits at text[at], or -1.
int TwoDigits(std::string_view text, size_t at) {
    // The caller must make sure that at + 1 lies inside the text.
    if (!IsDigit(text[at]) || !IsDigit(text[at + 1])) return -1;
    return (text[at] - '0') * 10 + (text[at + 1] - '0');
}

}  // namespace

// Puts the separator back to "," and drops the cached texts, which are built again on demand. The
// table in C::Number is separate and stays.
void Text::Reset() {
    Slot().reset();
}

const std::array<std::string, 100>& Text::C::Number() {
    static const std::array<std::string, 100> s_numbers = [] {
        std::array<std::string, 100> numbers;
        for (int k = 0; k < 100; ++k) numbers[static_cast<size_t>(k)] = std::to_string(k);
        return numbers;
    }();
    return s_numbers;
}

T::TextData& Text::D() {
    return State().Data;
}

std::string Text::FromBytes(Convert::Bytes bytes) {
    if (bytes.IsNull()) return "";
    const std::string_view raw(reinterpret_cast<const char*>(bytes.Data()), bytes.Size());
    return Utf16ToUtf8(Utf8ToUtf16(raw));
}

// Gives "Count" as "_count". Null and empty differ in the exception they throw.
std::string Text::PrivateMemberValueFormat(std::optional<std::string_view> text) {
    if (!text) throw NullReferenceException("Object reference not set to an instance of an object.");
    if (text->empty()) throw IndexOutOfRangeException("Index was outside the bounds of the array.");
    return "_" + std::string(1, LowerAscii(text->front())) + std::string(text->substr(1));
}

std::string Text::MakeFlagDisplay(uint32_t /*flag*/, const Type& /*flagKind*/) {
    return "";
}

bool Text::IsEqureForBigText(std::string_view lhs, std::string_view rhs) {
    if (Utf16Units::Count(lhs) != Utf16Units::Count(rhs)) return false;
    return Hash::Compute64(0, lhs) == Hash::Compute64(0, rhs);
}

// Walks back to the nearest line feed and returns the index after it. In "ab\ncd" from 4 the feed
// is read at 2, i has by then dropped to 1, and adding 2 gives 3. Without a feed i ends at -1 and
// is clamped to 0.
int32_t Text::StartLine(std::u16string_view text, int32_t startIndex) {
    int32_t i = startIndex;
    while (i >= 0 && i < Length(text)) {
        const char16_t c = text[static_cast<size_t>(i)];
        --i;
        if (c == kLineFeed) {
            i += 2;
            break;
        }
    }
    return ClampIndex(text, i);
}

// The index and the result count UTF-16 units, not bytes: after a two-byte letter the two differ
// by one.
int32_t Text::StartLine(std::string_view text, int32_t startIndex) {
    return StartLine(Utf8ToUtf16(text), startIndex);
}

// From 0 in "ab\ncd" the result is 3. On the last line no feed is found, and the clamp gives the
// text's last index.
int32_t Text::NextLine(std::u16string_view text, int32_t startIndex) {
    int32_t i = startIndex;
    while (i >= 0 && i < Length(text)) {
        const char16_t c = text[static_cast<size_t>(i)];
        ++i;
        if (c == kLineFeed) break;
    }
    return ClampIndex(text, i);
}

int32_t Text::NextLine(std::string_view text, int32_t startIndex) {
    return NextLine(Utf8ToUtf16(text), startIndex);
}

// Counts nesting from startIndex: in "{a{b}c}" the depth runs 1, 2, 1, 0 and the result is 6.
// Without a match the last index comes back. startChar and endChar must differ, since an equal
// pair would only raise the depth.
int32_t Text::NextMatchIndex(std::u16string_view text, int32_t startIndex, char16_t startChar,
                             char16_t endChar) {
    if (startIndex < 0) return 0;
    int32_t i = startIndex;
    int32_t depth = 0;
    while (i < Length(text)) {
        const char16_t c = text[static_cast<size_t>(i)];
        if (c == startChar) {
            ++depth;
        } else if (c == endChar) {
            if (--depth == 0) break;
        } else if (c == u'\\' && i + 1 < Length(text) && text[static_cast<size_t>(i) + 1] == u'\\') {
            // NextLine lands past i here: i is at most the last index but one.
            i = NextLine(text, i);
            // i already points at the next character to read, so the increment below is skipped.
            // What follows two backslashes on a line is not counted.
            continue;
        }
        ++i;
    }
    return ClampIndex(text, i);
}

int32_t Text::NextMatchIndex(std::string_view text, int32_t startIndex, char16_t startChar,
                             char16_t endChar) {
    return NextMatchIndex(Utf8ToUtf16(text), startIndex, startChar, endChar);
}

std::u16string Text::GetLine(std::u16string_view text, int32_t textIndex) {
    if (text.empty()) return {};
    if (textIndex < 0 || textIndex >= Length(text)) {
        throw ArgumentOutOfRangeException("Index was out of range. (Parameter 'textIndex')");
    }
    // The search includes textIndex itself, so an index on a line feed gives the line after it.
    const size_t lastFeed = text.rfind(kLineFeed, static_cast<size_t>(textIndex));
    const size_t start = lastFeed == std::u16string_view::npos ? 0 : lastFeed + 1;
    size_t end = text.find(kLineFeed, start);
    if (end == std::u16string_view::npos) end = text.size();
    // Drops the carriage return of a two-character line end: index 0 of "ab\r\ncd" gives "ab".
    if (end > 0 && text[end - 1] == kCarriageReturn) --end;
    return end <= start ? std::u16string() : std::u16string(text.substr(start, end - start));
}

std::string Text::GetLine(std::string_view text, int32_t textIndex) {
    return Utf16ToUtf8(GetLine(Utf8ToUtf16(text), textIndex));
}

// Gives "Item_12" as "Item". A text of digits only becomes empty, and null stays null.
std::optional<std::string> Text::RemoveLastNumber(std::optional<std::string_view> text) {
    if (!text) return std::nullopt;
    if (text->empty()) return std::string();
    size_t end = text->size();
    while (end > 0 && IsDigit((*text)[end - 1])) --end;
    if (end == 0) return std::string();
    // The character before the digits goes too, with all of its bytes.
    --end;
    while (end > 0 && (static_cast<unsigned char>((*text)[end]) & 0xC0) == 0x80) --end;
    return std::string(text->substr(0, end));
}

// Cuts after the last dot in the shared start. "Game.Data.Item" against "Game.Ui" shares "Game.",
// whose dot is at 4, so "Data.Item" remains.
std::string Text::RemoveDuplicateAtStart(std::string_view toGet, std::string_view duplicatedCheck) {
    const std::u16string get = Utf8ToUtf16(toGet);
    const std::u16string check = Utf8ToUtf16(duplicatedCheck);
    size_t n = 0;
    while (n < get.size() && n < check.size() && get[n] == check[n]) ++n;
    // One shared letter does not count as a common start, and the text stays whole.
    if (n <= 1) return std::string(toGet);
    // At or before n; when toGet is all common prefix, from its last character.
    const size_t dot = get.rfind(u'.', std::min(n, get.size() - 1));
    const size_t from = dot != std::u16string::npos ? dot + 1 : n + 1;
    return from >= get.size() ? std::string() : Utf16ToUtf8(std::u16string_view(get).substr(from));
}

std::string Text::EndBy(std::optional<std::string_view> text, char endChar) {
    if (!text || text->empty()) return std::string(1, endChar);
    if (text->back() == endChar) return std::string(*text);
    return std::string(*text) + endChar;
}

bool Text::IsExist(const std::vector<std::string>& list, std::string_view text) {
    return Common::IsExist(list, std::string(text));
}

Common::ContainerMatchResult<std::string> Text::ContainerMatch(const std::vector<std::string>& lhss,
                                                               const std::vector<std::string>& rhss) {
    return Common::ContainerMatch(lhss, rhss, Common::ContainerMatchPolicy::All);
}

std::string Text::DisplayString(int64_t value) {
    return std::to_string(value);
}

// Pads to two digits but does not cut: 5 and 7 give "05:07", 125 and 3 give "125:03". Pairs
// outside the table, negatives included, are formatted on each call.
std::string Text::SimpleTimeFormat(int32_t minutes, int32_t seconds) {
    auto format = [&] {
        char buffer[32];
        std::snprintf(buffer, sizeof buffer, "%02d:%02d", static_cast<int>(minutes),
                      static_cast<int>(seconds));
        return std::string(buffer);
    };
    const bool cached =
        minutes >= 0 && minutes < C::MaxSimpleTimeformat && seconds >= 0 && seconds < C::MaxSimpleTimeformat;
    if (!cached) return format();
    std::string& cell = D().SimpleTimeForamt[static_cast<size_t>(minutes)][static_cast<size_t>(seconds)];
    // An empty cell means not formatted yet, which works because a formatted time is never empty.
    if (cell.empty()) cell = format();
    return cell;
}

const std::string& Text::ScriptInitComplete(const Type& type) {
    auto [it, added] = D().ScriptInitComplete.try_emplace(&type);
    if (added) it->second = std::string(Type::FullName) + "ScriptInitComplete";
    return it->second;
}

// Reads "1,234" as 1234. INT32_MIN marks failure and cannot clash with a result, since a sign is
// refused.
int32_t Text::GetIntNumberN0(std::optional<std::string_view> s) {
    constexpr int32_t failure = INT32_MIN;
    if (!s || s->empty() || !IsDigit(s->front())) return failure;
    // An empty separator has to be ruled out below: it would match at every position without
    // moving i forward.
    const std::string& separator = ThousandsSeparator();
    int64_t value = 0;
    for (size_t i = 0; i < s->size();) {
        if (IsDigit((*s)[i])) {
            value = value * 10 + ((*s)[i] - '0');
            // Checked after each digit, so value stops at 2147483647 * 10 + 9 at most, far inside
            // int64_t.
            if (value > INT32_MAX) return failure;
            ++i;
        } else if (!separator.empty() && s->substr(i, separator.size()) == separator) {
            i += separator.size();
        } else {
            return failure;
        }
    }
    return static_cast<int32_t>(value);
}

const std::string& Text::ThousandsSeparator() {
    return State().ThousandsSeparator;
}

void Text::SetThousandsSeparator(std::string separator) {
    State().ThousandsSeparator = std::move(separator);
}

DateTime Text::GetDateTimeFormat(std::optional<std::string_view> s, bool isUtc) {
    if (!s) throw ArgumentNullException("Value cannot be null. (Parameter 's')");
    const std::string_view text = *s;
    auto fail = [&]() -> DateTime {
        throw FormatException("String '" + std::string(text) + "' was not recognized as a valid DateTime.");
    };
    // yy/MM/dd HH:mm:ss
    constexpr std::string_view shape = "00/00/00 00:00:00";
    if (text.size() != shape.size()) return fail();
    // The separators must match exactly. Digit places are left to TwoDigits, whose -1 fails the
    // range tests below.
    for (size_t i = 0; i < shape.size(); ++i) {
        if (shape[i] != '0' && text[i] != shape[i]) return fail();
    }
    const int yy = TwoDigits(text, 0), month = TwoDigits(text, 3), day = TwoDigits(text, 6);
    const int hour = TwoDigits(text, 9), minute = TwoDigits(text, 12), second = TwoDigits(text, 15);
    if (yy < 0 || month < 1 || month > 12 || day < 1 || hour < 0 || hour > 23 || minute < 0 || minute > 59 ||
        second < 0 || second > 59) {
        return fail();
    }
    // 00 to 29 mean 2000 to 2029, and 30 to 99 mean 1930 to 1999.
    const int year = yy <= 29 ? 2000 + yy : 1900 + yy;
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
    // month is known to be 1 to 12 here, so the index holds. 29 February passes for 24 (2024) and
    // fails for 23.
    if (day > kDays[month - 1] + (month == 2 && leap ? 1 : 0)) return fail();
    const DateTime parsed(year, month, day, hour, minute, second, DateTimeKind::Utc);
    if (isUtc) return parsed;
    // The text is local time in this case. Both clocks carry the same AddHour, so their difference
    // leaves the device's offset: at nine hours ahead, 10:00 becomes 01:00.
    return parsed - (TimeOld::Now() - TimeOld::UtcNow());
}

std::string TextExtention::IntToExcelRow(int32_t row) {
    auto letter = [](int32_t digit, bool blankForZero) {
        return digit == 0 && blankForZero ? ' ' : static_cast<char>(64 + digit);
    };
    std::string text{letter(row / 676 % 26, true), letter(row / 26 % 26, true), letter(row % 26, false)};
    const size_t first = text.find_first_not_of(' ');
    const size_t last = text.find_last_not_of(' ');
    return first == std::string::npos ? std::string() : text.substr(first, last - first + 1);
}

std::optional<std::string> TextExtention::PluralToSingleNoun(std::optional<std::string_view> text) {
    if (!text) return std::nullopt;
    const std::string_view t = *text;
    auto endsWith = [&](std::string_view suffix) {
        return t.size() >= suffix.size() && t.substr(t.size() - suffix.size()) == suffix;
    };
    // At most one suffix goes, List before the plural s: "ItemList" and "Items" give "Item", and
    // "ItemsList" gives "Items".
    if (endsWith("List") || endsWith("list")) return std::string(t.substr(0, t.size() - 4));
    if (endsWith("s")) return std::string(t.substr(0, t.size() - 1));
    return std::string(t);
}

}  // namespace Kiro::KiroSystem
