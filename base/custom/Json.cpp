/*
 * Reads, sorts and writes JSON on top of the nlohmann library and reports that library's parse and
 * write failures as the base library's exceptions. Text from a file is first turned into UTF-8 by
 * its byte-order mark, then parsed; Parse insists on an object, while ToObject accepts any JSON
 * value. Sort reorders a token in place. Program objects reach JSON through the IJsonSource they
 * implement, and dates have their own strict text form with a matching writer and reader.
 */
#include "base/interface/Json.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <system_error>

#include "base/interface/System.h"
#include "base/interface/Utf.h"

namespace Kiro::KiroSystem {
namespace {

using Token = Json::Token;

// The library's error for text that is not valid UTF-8 on output.
constexpr int kInvalidUtf8OnWrite = 316;

std::string ReadWholeFile(const std::filesystem::path& path) {
    auto fail = [&](int error) {
        throw std::filesystem::filesystem_error("Cannot read the JSON file", path,
                                                std::error_code(error, std::generic_category()));
    };
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (file == nullptr) fail(errno);
    // The file is open from here on, as fail throws, and closer closes it on each way out, a read
    // error included.
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> closer(file, &std::fclose);
    std::string bytes;
    char chunk[16384];
    for (;;) {
        size_t n = std::fread(chunk, 1, sizeof chunk, file);
        bytes.append(chunk, n);
        // A short read means the end of the file or an error; ferror below tells them apart.
        if (n < sizeof chunk) break;
    }
    // If errno is still zero after a failed read, that code would mean success, so EIO stands in.
    if (std::ferror(file)) fail(errno != 0 ? errno : EIO);
    return bytes;
}

std::string Utf16BytesToUtf8(std::string_view bytes, bool bigEndian) {
    std::u16string units;
    units.reserve(bytes.size() / 2);
    for (size_t i = 0; i + 1 < bytes.size(); i += 2) {
        // Going through unsigned char keeps a byte above 0x7F from being sign-extended into the
        // other half.
        auto first = static_cast<unsigned char>(bytes[i]);
        auto second = static_cast<unsigned char>(bytes[i + 1]);
        units += static_cast<char16_t>(bigEndian ? (first << 8) | second : (second << 8) | first);
    }
    // A lone last byte is half a character; the decoder shows it as a replacement.
    if (bytes.size() % 2 != 0) units += u'\uFFFD';
    return Utf16ToUtf8(units);
}

// The text of a file by its byte-order mark; UTF-8 when it has none.
std::string DecodeFileText(std::string bytes) {
    auto starts = [&](std::string_view mark) {
        // Here substr shortens the view when the file is smaller than the mark, so an empty or
        // one-byte file simply compares unequal.
        return std::string_view(bytes).substr(0, mark.size()) == mark;
    };
    if (starts("\xEF\xBB\xBF")) return bytes.substr(3);
    if (starts("\xFF\xFE")) return Utf16BytesToUtf8(std::string_view(bytes).substr(2), false);
    if (starts("\xFE\xFF")) return Utf16BytesToUtf8(std::string_view(bytes).substr(2), true);
    return bytes;
}

// Whatever stops the library reading a text is a fault of the text: a number
// too large for a double ("1e400") as much as a missing bracket.
Token ParseAny(std::string_view text) {
    try {
        return Token::parse(text);
    } catch (const nlohmann::json::exception& e) {
        throw FormatException(e.what());
    }
}

// Rebuilds the object in byte order of its names, so "10" comes before "9" and "B" before "a".
// Nested objects are sorted too, but arrays are left as they are, with any objects inside them.
void SortObject(Token& object) {
    auto& members = object.get_ref<Token::object_t&>();
    std::vector<std::pair<std::string, Token>> items;
    items.reserve(members.size());
    for (auto& [name, value] : members) items.emplace_back(name, std::move(value));
    std::stable_sort(items.begin(), items.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    members.clear();
    for (auto& [name, value] : items) {
        Token& added = members.emplace(std::move(name), std::move(value)).first->second;
        if (added.is_object()) SortObject(added);
    }
}

// The families of values an array may be sorted by; values of one family
// compare with each other, null with everything.
enum class SortFamily { Null, Boolean, Number, Text, None };

SortFamily FamilyOf(const Token& value) {
    if (value.is_null()) return SortFamily::Null;
    if (value.is_boolean()) return SortFamily::Boolean;
    if (value.is_number()) return SortFamily::Number;
    if (value.is_string()) return SortFamily::Text;
    return SortFamily::None;
}

bool NumberLess(const Token& a, const Token& b) {
    if (a.is_number_float() || b.is_number_float()) return a.get<double>() < b.get<double>();
    // The library's is_number_integer is also true of unsigned values, so they must be excluded to
    // find the signed ones.
    bool aSigned = a.is_number_integer() && !a.is_number_unsigned();
    bool bSigned = b.is_number_integer() && !b.is_number_unsigned();
    if (aSigned && bSigned) return a.get<int64_t>() < b.get<int64_t>();
    if (!aSigned && !bSigned) return a.get<uint64_t>() < b.get<uint64_t>();
    // One signed, one unsigned: a negative signed value is below every unsigned one.
    if (aSigned) return a.get<int64_t>() < 0 || static_cast<uint64_t>(a.get<int64_t>()) < b.get<uint64_t>();
    // A negative b is ruled out before the cast, which would turn -1 into the largest uint64_t.
    return b.get<int64_t>() >= 0 && a.get<uint64_t>() < static_cast<uint64_t>(b.get<int64_t>());
}

// Holds only for tokens that passed CheckSortable: past the null test, a and b are taken to be of
// one family, and a alone picks the comparison. Nulls come first and false precedes true.
bool ValueLess(const Token& a, const Token& b) {
    if (a.is_null() || b.is_null()) return a.is_null() && !b.is_null();
    if (a.is_boolean()) return !a.get<bool>() && b.get<bool>();
    if (a.is_number()) return NumberLess(a, b);
    return a.get_ref<const std::string&>() < b.get_ref<const std::string&>();
}

// Checked before anything moves, so that an array that cannot be sorted is
// left exactly as it was, and so that the order handed to the sort is a strict
// weak order.
void CheckSortable(const Token& array) {
    // Null doubles as no family seen yet, so [null, 2, null, 1] passes as numbers while [1, "a"]
    // throws at the second element.
    SortFamily family = SortFamily::Null;
    for (const Token& element : array) {
        SortFamily f = FamilyOf(element);
        // A nested object or array throws even as the only element.
        if (f == SortFamily::None) {
            throw InvalidOperationException("Failed to compare two elements in the array: " +
                                            std::string(element.type_name()) + " values cannot be compared.");
        }
        if (f == SortFamily::Null) continue;
        if (family != SortFamily::Null && f != family) {
            throw InvalidOperationException(
                "Failed to compare two elements in the array: values of different kinds.");
        }
        family = f;
    }
}

void SortArray(Token& array) {
    CheckSortable(array);
    auto& elements = array.get_ref<Token::array_t&>();
    std::stable_sort(elements.begin(), elements.end(), ValueLess);
}

}  // namespace

Json::Token Json::Parse(std::string_view text) const {
    Token token = ParseAny(text);
    if (!token.is_object()) {
        throw FormatException(std::string("The JSON text holds ") + token.type_name() + ", not an object.");
    }
    return token;
}

Json::Token Json::ParseFromPath(const std::filesystem::path& path) const {
    return Parse(DecodeFileText(ReadWholeFile(path)));
}

Json::Token Json::ToObject(std::string_view json) const {
    return ParseAny(json);
}

void Json::Sort(Token& token) const {
    if (token.is_object()) {
        SortObject(token);
    } else if (token.is_array()) {
        SortArray(token);
    } else {
        throw InvalidCastException(std::string("Only an object or an array can be sorted, not ") +
                                   token.type_name() + ".");
    }
}

std::vector<std::string> Json::GetKeys(const Token& object) const {
    if (!object.is_object())
        throw InvalidCastException(std::string("Not a JSON object but ") + object.type_name() + ".");
    std::vector<std::string> keys;
    keys.reserve(object.size());
    for (const auto& [name, value] : object.items()) keys.push_back(name);
    return keys;
}

std::string Json::Write(const Token& token, bool isIndent) {
    try {
        return token.dump(isIndent ? 2 : -1);
    } catch (const nlohmann::json::exception& e) {
        // No return is needed after this, as the function throws on all of its paths.
        ThrowJsonError(e);
    }
}

std::string Json::WriteDate(DateTime time) {
    char text[40];
    int length = std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d", time.Year(), time.Month(),
                               time.Day(), time.Hour(), time.Minute(), time.Second());
    int fraction = static_cast<int>(time.Ticks() % TimeSpan::TicksPerSecond);
    // Without this test the loop would not end, since zero stays divisible by ten.
    if (fraction != 0) {
        int digits = 7;
        while (fraction % 10 == 0) {
            fraction /= 10;
            --digits;
        }
        // The width restores leading zeros: 500000 ticks shrink to 5 with two digits left and
        // print as ".05", while 1200000 print as ".12".
        length += std::snprintf(text + length, sizeof text - static_cast<size_t>(length), ".%0*d", digits,
                                fraction);
    }
    text[length++] = 'Z';
    return std::string(text, static_cast<size_t>(length));
}

// Walks a cursor once over fixed-width fields, so a missing leading zero, a blank or a zone other
// than Z gives nullopt.
std::optional<DateTime> Json::ReadDate(std::string_view text) {
    size_t at = 0;
    // Exactly `count` decimal digits at the cursor.
    auto digits = [&](size_t count, int& out) {
        if (text.size() - at < count) return false;
        out = 0;
        for (size_t i = 0; i < count; ++i) {
            const char c = text[at + i];
            if (c < '0' || c > '9') return false;
            out = out * 10 + (c - '0');
        }
        at += count;
        return true;
    };
    // Moves the cursor only on a match, which lets the optional '.' be tried without losing the
    // place.
    auto literal = [&](char c) {
        if (at >= text.size() || text[at] != c) return false;
        ++at;
        return true;
    };
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    if (!digits(4, year) || !literal('-') || !digits(2, month) || !literal('-') || !digits(2, day) ||
        !literal('T') || !digits(2, hour) || !literal(':') || !digits(2, minute) || !literal(':') ||
        !digits(2, second)) {
        return std::nullopt;
    }
    int64_t fraction = 0;
    if (literal('.')) {
        int count = 0;
        // Stops at seven digits; an eighth is left at the cursor and then fails the test for Z.
        while (at < text.size() && text[at] >= '0' && text[at] <= '9' && count < 7) {
            fraction = fraction * 10 + (text[at] - '0');
            ++at;
            ++count;
        }
        if (count == 0) return std::nullopt;
        // Scales to ticks: ".05" is read as 5 with count 2 and becomes 500000.
        for (; count < 7; ++count) fraction *= 10;
    }
    if (!literal('Z') || at != text.size()) return std::nullopt;
    // The digits may still spell a month of 13; an out-of-range exception from DateTime becomes
    // nullopt.
    try {
        return DateTime(year, month, day, hour, minute, second, DateTimeKind::Utc).AddTicks(fraction);
    } catch (const ArgumentOutOfRangeException&) {
        return std::nullopt;
    }
}

std::optional<DateTime> Json::ReadDateToken(const Token& token) {
    if (!token.is_string()) return std::nullopt;
    return ReadDate(token.get_ref<const std::string&>());
}

// Sorts library errors into three kinds: unreadable text, misuse of an iterator, and the rest. The
// UTF-8 error is a type_error to the library, so it is picked out by id before the last line would
// make it an InvalidCastException.
void Json::ThrowJsonError(const nlohmann::json::exception& error) {
    if (dynamic_cast<const nlohmann::json::parse_error*>(&error) != nullptr ||
        error.id == kInvalidUtf8OnWrite) {
        throw FormatException(error.what());
    }
    if (dynamic_cast<const nlohmann::json::invalid_iterator*>(&error) != nullptr) {
        throw InvalidOperationException(error.what());
    }
    throw InvalidCastException(error.what());
}

std::string Json::ToJsonThroughContract(IJsonSource& source, Object* self, bool isIndent) {
    IJsonValue* serialiser = source.Json();
    if (serialiser == nullptr) throw NullReferenceException("The object has no JSON serialiser.");
    return serialiser->ToJson(self, isIndent);
}

std::string Json::ToJsonErased(Object& obj, bool isIndent) {
    // Object need not implement IJsonSource, so the cast tests for it at run time; obj itself goes
    // along as the value to write.
    if (auto* source = dynamic_cast<IJsonSource*>(&obj))
        return ToJsonThroughContract(*source, &obj, isIndent);
    throw NotSupportedException("The object has no JSON form: it implements no JSON source.");
}

}  // namespace Kiro::KiroSystem

namespace Kiro::SS {

KiroSystem::Json& System::Json() {
    // Built once at the first call, even with several threads, and shared from then on.
    static KiroSystem::Json s_Json;
    return s_Json;
}

}  // namespace Kiro::SS
