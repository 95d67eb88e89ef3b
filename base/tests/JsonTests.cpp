/*
 * Checks the JSON facade: parsing text and files, mapping to and from C++ types, sorting, listing
 * keys, naming token kinds and reading dates. Values take one of two routes. A type that is an
 * IJsonSource is written and read by the serialiser its Json() returns, with Record, RecordJson
 * and Orphan as fixtures, while Point and the standard containers use the generic to_json and
 * from_json mapping. The exception type matters throughout, since it tells a fault in the text
 * from a value of the wrong shape. Apart from Record's static counter and its one stateless
 * serialiser the tests share nothing, so they can run in any order.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <list>
#include <map>
#include <string>
#include <vector>

#include "base/interface/Json.h"
#include "base/interface/System.h"

using Kiro::KiroSystem::DontUseExtern;
using Kiro::KiroSystem::IJsonSource;
using Kiro::KiroSystem::IJsonValue;
using Kiro::KiroSystem::JTokenType;
using Kiro::KiroSystem::Object;
using JsonFacade = Kiro::KiroSystem::Json;
using Token = JsonFacade::Token;

namespace {

JsonFacade& Facade() {
    return Kiro::SS::System::Json();
}

// A data class with its own serialiser, shaped as generated records are.
class Record final : public Object, public IJsonSource {
public:
    // Raised by the default constructor alone and never reset, so a test has to compare it with an
    // earlier reading instead of expecting a fixed number.
    inline static int s_DefaultsApplied = 0;

    Record() : Name("-"), Count(5) { ++s_DefaultsApplied; }
    // Leaves Name empty and Count at 0, unlike the "-" and 5 of the default constructor, so the
    // field values also show which constructor ran.
    explicit Record(DontUseExtern) {}

    // Defined below RecordJson because it hands out the address of the static instance. Callers
    // borrow that pointer and must not delete it.
    IJsonValue* Json() override;

    std::string Name;
    int Count = 0;
    // Set while writing, which shows that the serialiser received the caller's own object and not
    // a copy.
    bool Repaired = false;
};

// Keeps no state, so one instance serves all records. Both directions take a plain Object and find
// the record by dynamic_cast; an object of another class gives an empty string when writing and
// null when reading.
class RecordJson final : public IJsonValue {
public:
    std::string ToJson(Object* originalRaw, bool isIndent) override {
        auto* record = dynamic_cast<Record*>(originalRaw);
        if (record == nullptr) return "";
        record->Repaired = true;  // writers may repair the record first
        // The token keeps members in the order they are added, and the expected strings in the
        // tests rely on Name coming before Count.
        Token token;
        token["Name"] = record->Name;
        token["Count"] = record->Count;
        return JsonFacade::Write(token, isIndent);
    }
    // Fills the object it is given and returns that same pointer; null means the text was refused.
    // Parse runs before any field is assigned, so text that is not a JSON object throws with the
    // record untouched.
    Object* FromJson(Object* raw, const std::string& json) override {
        auto* record = dynamic_cast<Record*>(raw);
        if (record == nullptr) return nullptr;
        Token token = Facade().Parse(json);
        // Lets a test make the serialiser decline well-formed text. Without the key, value() falls
        // back to false and reading goes on.
        if (token.value("refuse", false)) return nullptr;
        // A member that is absent or of another type is skipped, so the field keeps what the
        // constructor gave it.
        if (token.contains("Name") && token["Name"].is_string()) record->Name = token["Name"];
        if (token.contains("Count") && token["Count"].is_number()) record->Count = token["Count"];
        return record;
    }
};

RecordJson s_RecordJson;
IJsonValue* Record::Json() {
    return &s_RecordJson;
}

// A source whose serialiser could not be made.
class Orphan final : public Object, public IJsonSource {
public:
    explicit Orphan(DontUseExtern) {}
    // A null serialiser is a different case from a class that is no source at all: the tests
    // expect NullReferenceException here and NotSupportedException for Plain.
    IJsonValue* Json() override { return nullptr; }
};

// A plain class: no contract, no generic mapping.
class Plain final : public Object {};

// Neither an Object nor a source, so only the two free functions below connect it to JSON.
struct Point {
    int X = 0;
    int Y = 0;
};

// A template over the JSON type, so it fits whichever specialisation the facade uses. It is found
// by argument-dependent lookup and must therefore stay in the same namespace as Point.
template <class BasicJson>
void to_json(BasicJson& j, const Point& p) {
    j = BasicJson{{"X", p.X}, {"Y", p.Y}};
}
template <class BasicJson>
void from_json(const BasicJson& j, Point& p) {
    // at() throws when the key is missing and get_to() when the type does not fit; GenericMapping
    // expects both to reach the caller as InvalidCastException.
    j.at("X").get_to(p.X);
    j.at("Y").get_to(p.Y);
}

// Keeps a file on disk for as long as the object lives. The object's address is part of the file
// name, so two instances alive at once in a process get different files.
class TempFile {
public:
    explicit TempFile(const std::string& bytes) {
        _path = std::filesystem::temp_directory_path() /
                ("kiro_json_" + std::to_string(reinterpret_cast<uintptr_t>(this)) + ".json");
        // The unnamed stream is destroyed at the end of this statement, which flushes and closes
        // the file before a test opens it. Binary mode stops any newline translation from changing
        // the bytes.
        std::ofstream(_path, std::ios::binary) << bytes;
    }
    ~TempFile() { std::filesystem::remove(_path); }
    const std::filesystem::path& Path() const { return _path; }

private:
    std::filesystem::path _path;
};

}  // namespace

// Parse demands an object at the top level: "[1,2]" is valid JSON and still fails with the same
// exception as cut-off or empty text. ToObject is the call that accepts other values.
TEST(Json, ParseWantsAnObject) {
    Token token = Facade().Parse("{\"b\":1,\"a\":[true,null]}");
    // Keys come back in text order, "b" before "a", not sorted.
    EXPECT_EQ(Facade().GetKeys(token), (std::vector<std::string>{"b", "a"}));
    EXPECT_THROW(Facade().Parse("[1,2]"), Kiro::FormatException);
    EXPECT_THROW(Facade().Parse("{\"a\":"), Kiro::FormatException);
    EXPECT_THROW(Facade().Parse(""), Kiro::FormatException);
    // A number no double holds is a fault of the text too.
    EXPECT_THROW(Facade().Parse("{\"a\":1e400}"), Kiro::FormatException);
    EXPECT_THROW(Facade().ToObject("-1e400"), Kiro::FormatException);
}

TEST(Json, ParseFromPathDetectsTheByteOrderMark) {
    // {"k":"한"} in each encoding.
    const std::string utf8 = "{\"k\":\"\xED\x95\x9C\"}";
    std::string utf16le = "\xFF\xFE";
    std::string utf16be = "\xFE\xFF";
    // Splits each 16-bit unit into two bytes. U+D55C becomes 5C D5 in the little-endian text and
    // D5 5C in the big-endian one, and ASCII characters gain a zero byte.
    for (char16_t unit : std::u16string(u"{\"k\":\"\uD55C\"}")) {
        utf16le += static_cast<char>(unit & 0xFF);
        utf16le += static_cast<char>(unit >> 8);
        utf16be += static_cast<char>(unit >> 8);
        utf16be += static_cast<char>(unit & 0xFF);
    }
    const std::pair<const char*, std::string> cases[] = {{"plain UTF-8", utf8},
                                                         {"UTF-8 with mark", "\xEF\xBB\xBF" + utf8},
                                                         {"UTF-16 LE", utf16le},
                                                         {"UTF-16 BE", utf16be}};
    for (const auto& [name, bytes] : cases) {
        SCOPED_TRACE(name);
        TempFile file(bytes);
        EXPECT_EQ(Facade().ParseFromPath(file.Path())["k"], "\xED\x95\x9C");
    }
    // A missing file surfaces as the filesystem's own error, so it can be told apart from a file
    // with bad content.
    EXPECT_THROW(Facade().ParseFromPath("/nonexistent/kiro/none.json"), std::filesystem::filesystem_error);
}

TEST(Json, ToObjectGivesAnyValue) {
    EXPECT_TRUE(Facade().ToObject("[1,\"a\"]").is_array());
    EXPECT_EQ(Facade().ToObject("42"), 42);
    EXPECT_EQ(Facade().ToObject("\"x\""), "x");
    // The text null is a proper value and gives a null token, not an exception.
    EXPECT_TRUE(Facade().ToObject("null").is_null());
    EXPECT_THROW(Facade().ToObject("{,}"), Kiro::FormatException);
}

TEST(Json, GenericMapping) {
    Point p = Facade().ToObject<Point>("{\"X\":3,\"Y\":-4}");
    EXPECT_EQ(p.X, 3);
    EXPECT_EQ(p.Y, -4);
    EXPECT_EQ(Facade().ToJson(p), "{\"X\":3,\"Y\":-4}");
    EXPECT_EQ(Facade().ToJson(p, true), "{\n  \"X\": 3,\n  \"Y\": -4\n}");
    EXPECT_EQ(Facade().ToObject<std::vector<std::string>>("[\"a\",\"b\"]"),
              (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(Facade().ToJson(std::map<std::string, int>{{"k", 1}}), "{\"k\":1}");
    EXPECT_EQ(Facade().ToJson(std::string("\xED\x95\x9C")),
              "\"\xED\x95\x9C\"");  // written as it is, no \u escape
    EXPECT_EQ(Facade().ToJson("text"), "\"text\"");
    // Both texts parse, so the fault lies in the mapping: first X has the wrong type, then Y is
    // missing. That is why the cast exception is expected and not the format one.
    EXPECT_THROW(Facade().ToObject<Point>("{\"X\":\"three\",\"Y\":1}"), Kiro::InvalidCastException);
    EXPECT_THROW(Facade().ToObject<Point>("{\"X\":1}"), Kiro::InvalidCastException);
    // The byte FF can't occur in UTF-8, and writing it throws instead of putting a replacement
    // character in the output.
    EXPECT_THROW(Facade().ToJson(std::string("\xFF")), Kiro::FormatException);
}

// Each null has its own static type, because the type decides how the argument would be written if
// it were not null. All of them must end in the same literal, including an empty unique_ptr to a
// source, whose serialiser can't be asked for.
TEST(Json, NullWritesTheNullLiteral) {
    Point* none = nullptr;
    Object* noObject = nullptr;
    const char* noText = nullptr;
    EXPECT_EQ(Facade().ToJson(none), "null");
    EXPECT_EQ(Facade().ToJson(noObject), "null");
    EXPECT_EQ(Facade().ToJson(noText), "null");
    EXPECT_EQ(Facade().ToJson(nullptr), "null");
    EXPECT_EQ(Facade().ToJson(std::unique_ptr<Record>()), "null");
}

TEST(Json, ToObjectOfASourceNeverAppliesDefaults) {
    // Read just before the call, since other tests may already have created default records.
    int before = Record::s_DefaultsApplied;
    std::unique_ptr<Record> record = Facade().ToObject<Record>("{\"Count\":9}");
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(Record::s_DefaultsApplied, before);
    EXPECT_EQ(record->Name, "");  // absent in the text, and no default "-" either
    EXPECT_EQ(record->Count, 9);

    // Three failures kept apart: a serialiser that refuses gives a null result, a source without a
    // serialiser throws NullReferenceException, and text of the wrong shape throws
    // FormatException.
    EXPECT_EQ(Facade().ToObject<Record>("{\"refuse\":true}"), nullptr);
    EXPECT_THROW(Facade().ToObject<Orphan>("{}"), Kiro::NullReferenceException);
    EXPECT_THROW(Facade().ToObject<Record>("[]"), Kiro::FormatException);
}

TEST(Json, ToJsonOfASourceGoesThroughItsSerialiser) {
    Record record;
    record.Name = "kim";
    EXPECT_EQ(Facade().ToJson(record), "{\"Name\":\"kim\",\"Count\":5}");
    EXPECT_TRUE(record.Repaired);
    EXPECT_EQ(Facade().ToJson(&record, true), "{\n  \"Name\": \"kim\",\n  \"Count\": 5\n}");

    // The static type is now only Object, so the facade has to discover at run time that the
    // record is a source. The output must match that of the typed call.
    Object& erased = record;
    EXPECT_EQ(Facade().ToJson(erased), "{\"Name\":\"kim\",\"Count\":5}");
    Plain plain;
    EXPECT_THROW(Facade().ToJson(static_cast<Object&>(plain)), Kiro::NotSupportedException);
    Orphan orphan{DontUseExtern{}};
    EXPECT_THROW(Facade().ToJson(orphan), Kiro::NullReferenceException);
}

TEST(Json, SortObjectByNameRecursively) {
    Token token = Facade().Parse("{\"b\":1,\"a\":{\"d\":1,\"c\":2}}");
    // Sorts in place. dump() writes members in stored order, so the string comparison shows the
    // new order directly, at both levels.
    Facade().Sort(token);
    EXPECT_EQ(token.dump(), "{\"a\":{\"c\":2,\"d\":1},\"b\":1}");

    // Arrays, and objects inside them, stay as they were; names compare byte by
    // byte (upper case before lower case, Hangul after ASCII).
    Token mixed = Facade().Parse(
        "{\"\xED\x95\x9C\":0,\"b\":[3,1,{\"z\":0,\"y\":0}],\"B\":{\"y\":{\"q\":0,\"p\":0},\"x\":0},\"a\":0}");
    Facade().Sort(mixed);
    EXPECT_EQ(
        mixed.dump(),
        "{\"B\":{\"x\":0,\"y\":{\"p\":0,\"q\":0}},\"a\":0,\"b\":[3,1,{\"z\":0,\"y\":0}],\"\xED\x95\x9C\":0}");

    Token empty = Token::object();
    Facade().Sort(empty);
    EXPECT_TRUE(empty.empty());
}

TEST(Json, SortArrayByValue) {
    // The first row puts the extremes of signed and unsigned 64-bit numbers beside a fraction. A
    // comparison that cast everything to int64_t would read 18446744073709551615 as -1 and place
    // it among the negatives. The other rows fix that null sorts first, false precedes true, and a
    // prefix such as "a" precedes "ab".
    const std::pair<const char*, const char*> cases[] = {
        {"[3,-1,2.5,18446744073709551615,-9223372036854775808,0]",
         "[-9223372036854775808,-1,0,2.5,3,18446744073709551615]"},
        {"[\"b\",\"B\",\"a\",\"\xED\x95\x9C\",\"ab\"]", "[\"B\",\"a\",\"ab\",\"b\",\"\xED\x95\x9C\"]"},
        {"[true,null,false,true]", "[null,false,true,true]"},
        {"[2,null,1]", "[null,1,2]"},
        {"[]", "[]"},
    };
    for (const auto& [input, sorted] : cases) {
        SCOPED_TRACE(input);
        Token token = Facade().ToObject(input);
        Facade().Sort(token);
        EXPECT_EQ(token.dump(), sorted);
    }
    // Stable: equal numbers of different kinds keep their order.
    Token equal = Facade().ToObject("[1.0,1,0]");
    Facade().Sort(equal);
    EXPECT_EQ(equal.dump(), "[0,1.0,1]");
}

TEST(Json, SortArrayThatCannotBeComparedIsLeftIntact) {
    // Each row holds elements with no common order. Null may stand beside numbers, as in
    // [2,null,1], but in the last row it does not make a string and a number comparable.
    const char* cases[] = {"[3,{\"a\":1},1]", "[2,[1],1]", "[\"a\",1]", "[true,1]", "[null,\"a\",2]"};
    for (const char* input : cases) {
        SCOPED_TRACE(input);
        Token token = Facade().ToObject(input);
        // A full copy, so that even a partly finished reordering before the exception would show
        // up as a difference.
        Token before = token;
        EXPECT_THROW(Facade().Sort(token), Kiro::InvalidOperationException);
        EXPECT_EQ(token, before);
    }
    Token scalar = 5;
    // A token that is neither object nor array is the wrong kind of argument, hence a different
    // exception from the one for an array with unlike elements.
    EXPECT_THROW(Facade().Sort(scalar), Kiro::InvalidCastException);
}

TEST(Json, GetKeys) {
    EXPECT_TRUE(Facade().GetKeys(Token::object()).empty());
    // Only the top level is listed: "in", nested under "a", does not appear.
    EXPECT_EQ(Facade().GetKeys(Facade().Parse("{\"z\":1,\"a\":{\"in\":0},\"m\":[]}")),
              (std::vector<std::string>{"z", "a", "m"}));
    EXPECT_THROW(Facade().GetKeys(Token::array()), Kiro::InvalidCastException);
}

TEST(Json, ToJTokenType) {
    // Being usable in static_assert is part of the check: the mapping must stay constexpr and
    // depend on the type alone.
    static_assert(JsonFacade::ToJTokenType<bool>() == JTokenType::Boolean);
    static_assert(JsonFacade::ToJTokenType<int32_t>() == JTokenType::Integer);
    static_assert(JsonFacade::ToJTokenType<uint32_t>() == JTokenType::Integer);
    static_assert(JsonFacade::ToJTokenType<int64_t>() == JTokenType::Integer);
    static_assert(JsonFacade::ToJTokenType<long long>() == JTokenType::Integer);
    static_assert(JsonFacade::ToJTokenType<float>() == JTokenType::Float);
    static_assert(JsonFacade::ToJTokenType<double>() == JTokenType::Float);
    static_assert(JsonFacade::ToJTokenType<std::string>() == JTokenType::String);
    static_assert(JsonFacade::ToJTokenType<const std::string&>() == JTokenType::String);
    static_assert(JsonFacade::ToJTokenType<std::vector<int>>() == JTokenType::Array);
    static_assert(JsonFacade::ToJTokenType<std::list<std::string>>() == JTokenType::Array);
    // The integer kinds are a closed list. Unsigned 64-bit, 16-bit and char32_t values fall
    // through to Object, the same answer as for an unknown class like Point.
    static_assert(JsonFacade::ToJTokenType<uint64_t>() == JTokenType::Object);
    static_assert(JsonFacade::ToJTokenType<int16_t>() == JTokenType::Object);
    static_assert(JsonFacade::ToJTokenType<char32_t>() == JTokenType::Object);
    static_assert(JsonFacade::ToJTokenType<Point>() == JTokenType::Object);
    // The numbers are part of the contract with generated code.
    EXPECT_EQ(static_cast<int>(JsonFacade::ToJTokenType<std::string>()), 8);
    EXPECT_EQ(static_cast<int>(JsonFacade::ToJTokenType<uint64_t>()), 1);
    EXPECT_EQ(static_cast<int>(JsonFacade::ToJTokenType<std::vector<int>>()), 2);
    EXPECT_EQ(static_cast<int>(JsonFacade::ToJTokenType<int>()), 6);
    EXPECT_EQ(static_cast<int>(JsonFacade::ToJTokenType<double>()), 7);
    EXPECT_EQ(static_cast<int>(JsonFacade::ToJTokenType<bool>()), 9);
}

namespace {

using Kiro::KiroSystem::DateTime;
using Kiro::KiroSystem::DateTimeKind;

}  // namespace

TEST(Json, DatesAreWrittenInUtcWithTheFractionTheyHave) {
    // One tick is 100 nanoseconds, ten million to the second. So 1'230'000 extra ticks are .123
    // and a single tick is .0000001; trailing zeros are dropped, and a zero fraction drops the
    // point as well.
    const DateTime second(2024, 5, 6, 7, 8, 9, DateTimeKind::Utc);
    struct Case {
        int64_t ExtraTicks;
        const char* Text;
    };
    const Case cases[] = {
        {0, "2024-05-06T07:08:09Z"},
        {1'230'000, "2024-05-06T07:08:09.123Z"},
        {1, "2024-05-06T07:08:09.0000001Z"},
        {5'000'000, "2024-05-06T07:08:09.5Z"},
        {9'999'999, "2024-05-06T07:08:09.9999999Z"},
        {1'000'010, "2024-05-06T07:08:09.100001Z"},
    };
    for (const Case& c : cases) {
        const DateTime time = second.AddTicks(c.ExtraTicks);
        EXPECT_EQ(JsonFacade::WriteDate(time), c.Text) << c.ExtraTicks;
        std::optional<DateTime> back = JsonFacade::ReadDate(c.Text);
        // An assertion and not an expectation, because the lines after it dereference the
        // optional.
        ASSERT_TRUE(back.has_value()) << c.Text;
        EXPECT_EQ(back->Ticks(), time.Ticks()) << c.Text;
        EXPECT_EQ(back->Kind(), DateTimeKind::Utc);
    }
    // The two ends of the range. No kind is given here, and the clock fields are still written
    // unshifted and with the Z.
    EXPECT_EQ(JsonFacade::WriteDate(DateTime(1, 1, 1)), "0001-01-01T00:00:00Z");
    EXPECT_EQ(JsonFacade::WriteDate(DateTime(DateTime::MaxTicks)), "9999-12-31T23:59:59.9999999Z");
}

TEST(Json, OnlyTheExactDateFormReadsAsADate) {
    // Reading is a little wider than writing: the trailing zero of .1230 is accepted and means 123
    // milliseconds, though WriteDate would leave it out.
    EXPECT_EQ(JsonFacade::ReadDate("2024-05-06T07:08:09.1230Z")->Ticks(),
              DateTime(2024, 5, 6, 7, 8, 9, 123, DateTimeKind::Utc).Ticks());
    EXPECT_TRUE(JsonFacade::ReadDate("2024-02-29T23:59:59Z").has_value());
    // Nearly every text breaks a single rule: a missing or lower-case Z, an offset, a bare point,
    // eight fraction digits, spaces around the date, or a field out of range. "+024" and ".-1" are
    // there because a number parser that accepts signs would let them through. 2023-02-29 is the
    // counterpart of the valid leap day above.
    const char* refused[] = {
        "",
        "2024-05-06",
        "2024-05-06T07:08:09",
        "2024-05-06 07:08:09Z",
        "2024-05-06T07:08:09z",
        "2024-05-06T07:08:09+00:00",
        "2024-05-06T07:08:09.Z",
        "2024-05-06T07:08:09.12345678Z",
        "2024-05-06T07:08:09Z ",
        " 2024-05-06T07:08:09Z",
        "2024-5-06T07:08:09Z",
        "+024-05-06T07:08:09Z",
        "0000-01-01T00:00:00Z",
        "2023-02-29T00:00:00Z",
        "2024-13-01T00:00:00Z",
        "2024-04-31T00:00:00Z",
        "2024-05-06T24:00:00Z",
        "2024-05-06T07:60:00Z",
        "2024-05-06T07:08:60Z",
        "2024-05-06T07:08:09.-1Z",
    };
    for (const char* text : refused)
        EXPECT_FALSE(JsonFacade::ReadDate(text).has_value()) << '"' << text << '"';
    // A token that is not a string gives an empty result instead of throwing, even when its digits
    // look like a date.
    EXPECT_FALSE(JsonFacade::ReadDateToken(Token(20240506)).has_value());
    EXPECT_FALSE(JsonFacade::ReadDateToken(Token(nullptr)).has_value());
    EXPECT_TRUE(JsonFacade::ReadDateToken(Token("2019-01-01T01:01:01Z")).has_value());
}
