#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <ranges>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "base/interface/AssemblyRegistry.h"
#include "base/interface/DateTime.h"
#include "base/interface/Exceptions.h"
#include "base/interface/JsonContract.h"

namespace Kiro::KiroSystem {

// Kinds of JSON token. The numbers are fixed: generated code compares against them. Only
// the kinds the framework produces are named.
enum class JTokenType : int32_t {
    Object = 1,
    Array = 2,
    Integer = 6,
    Float = 7,
    String = 8,
    Boolean = 9,
};

// The JSON facade. Trees keep their members in insertion order.
//
// Errors of the JSON library come out as the framework's kinds: malformed text
// as FormatException, a value of the wrong kind for what was asked as
// InvalidCastException. File errors are std::filesystem::filesystem_error.
class Json {
public:
    using Token = nlohmann::ordered_json;

    // Text that must hold a JSON object.
    Token Parse(std::string_view text) const;
    // A file holding a JSON object: UTF-8, or UTF-16 of either byte order when
    // it starts with that byte-order mark.
    Token ParseFromPath(const std::filesystem::path& path) const;
    // Any JSON text, as a tree or a plain value.
    Token ToObject(std::string_view json) const;

    // For a class implementing IJsonSource: an object made with its
    // DontUseExtern constructor (its defaults are never applied), filled by its
    // serialiser; null when the serialiser refuses it. For any other T: the
    // value by the library's generic mapping (from_json found by ADL).
    template <class T>
    auto ToObject(std::string_view json) const;

    // For an object implementing IJsonSource (also behind an Object pointer or
    // reference): its serialiser's text. Otherwise the generic mapping (to_json
    // found by ADL). A null pointer gives "null".
    //
    // The generic mapping works on Token (an ordered_json). Write to_json and
    // from_json for it, or as templates over the JSON type: this library
    // version's NLOHMANN_DEFINE_TYPE_* macros serve nlohmann::json only.
    template <class T>
    std::string ToJson(T&& obj, bool isIndent = false) const;

    // An object: its properties by name, recursively into member objects
    // (arrays are left as they are, objects inside arrays too). Names compare
    // by ordinal order, that is byte by byte in UTF-8, which is code-point order.
    // An array: its elements by value, stable; numbers by value, texts by
    // ordinal order, false before true, null first. Elements that cannot be
    // compared (objects, arrays, or numbers beside texts) throw
    // InvalidOperationException and leave the array as it was.
    // Any other token throws InvalidCastException.
    void Sort(Token& token) const;

    // The property names of an object in its order.
    std::vector<std::string> GetKeys(const Token& object) const;

    template <class T>
    static constexpr JTokenType ToJTokenType();

    // The writer every JSON text of the framework goes through: compact, or
    // indented by two blanks per level with ": " after each name. Stored user
    // records are in the indented form, so it must not change. Non-ASCII text
    // is written as it is; text that is not valid UTF-8 throws FormatException.
    static std::string Write(const Token& token, bool isIndent);

    // Dates as stored records hold them: ISO 8601 in UTC, "yyyy-MM-ddTHH:mm:ss",
    // then "." and the fraction of a second (one to seven digits, trailing zeros
    // dropped) when there is one, and "Z". The ticks are written as they are,
    // whatever the value's kind.
    static std::string WriteDate(DateTime time);
    // The reverse, exactly: that form with one to seven fraction digits (zeros
    // allowed) and the "Z", nothing before or after, naming a real calendar
    // date; the result is marked UTC. Any other text, and any token that is no
    // string, gives nothing.
    static std::optional<DateTime> ReadDate(std::string_view text);
    static std::optional<DateTime> ReadDateToken(const Token& token);

    // Turns an error of the JSON library into the framework's kind.
    [[noreturn]] static void ThrowJsonError(const nlohmann::json::exception& error);

private:
    static std::string ToJsonThroughContract(IJsonSource& source, Object* self, bool isIndent);
    static std::string ToJsonErased(Object& obj, bool isIndent);
};

namespace JsonDetail {

template <class T>
struct IsSmartPointer : std::false_type {};
template <class T, class D>
struct IsSmartPointer<std::unique_ptr<T, D>> : std::true_type {};
template <class T>
struct IsSmartPointer<std::shared_ptr<T>> : std::true_type {};

template <class T>
constexpr bool IsCharacter =
    std::is_same_v<T, char> || std::is_same_v<T, signed char> || std::is_same_v<T, unsigned char> ||
    std::is_same_v<T, wchar_t> || std::is_same_v<T, char8_t> || std::is_same_v<T, char16_t> ||
    std::is_same_v<T, char32_t>;

template <class T>
constexpr bool IsText = std::is_same_v<T, std::string> || std::is_same_v<T, std::string_view> ||
                        std::is_same_v<T, const char*> || std::is_same_v<T, char*>;

}  // namespace JsonDetail

template <class T>
constexpr JTokenType Json::ToJTokenType() {
    using D = std::remove_cvref_t<T>;
    if constexpr (std::is_same_v<D, bool>) {
        return JTokenType::Boolean;
    } else if constexpr (std::is_integral_v<D> && !JsonDetail::IsCharacter<D> &&
                         ((std::is_signed_v<D> && (sizeof(D) == 4 || sizeof(D) == 8)) ||
                          (std::is_unsigned_v<D> && sizeof(D) == 4))) {
        return JTokenType::Integer;
    } else if constexpr (std::is_same_v<D, float> || std::is_same_v<D, double>) {
        return JTokenType::Float;
    } else if constexpr (JsonDetail::IsText<D>) {
        // Tested before the range test: a text can be walked, but it is a text.
        return JTokenType::String;
    } else if constexpr (std::ranges::range<D>) {
        return JTokenType::Array;
    } else {
        return JTokenType::Object;
    }
}

template <class T>
auto Json::ToObject(std::string_view json) const {
    if constexpr (std::is_base_of_v<IJsonSource, T>) {
        static_assert(std::is_base_of_v<Object, T>, "a JSON source is also a KiroSystem::Object");
        static_assert(std::is_constructible_v<T, DontUseExtern>,
                      "a JSON source has a DontUseExtern constructor");
        auto obj = std::make_unique<T>(DontUseExtern{});
        IJsonValue* serialiser = obj->Json();
        if (serialiser == nullptr) throw NullReferenceException("The object has no JSON serialiser.");
        Object* self = obj.get();
        Object* filled = serialiser->FromJson(self, std::string(json));
        if (filled != self) obj.reset();
        return obj;
    } else {
        Token token = ToObject(json);
        try {
            return token.template get<T>();
        } catch (const nlohmann::json::exception& e) {
            ThrowJsonError(e);
        }
    }
}

template <class T>
std::string Json::ToJson(T&& obj, bool isIndent) const {
    using D = std::remove_cvref_t<T>;
    if constexpr (std::is_null_pointer_v<D>) {
        return "null";
    } else if constexpr (JsonDetail::IsText<D>) {
        if constexpr (std::is_pointer_v<D>) {
            if (obj == nullptr) return "null";
        }
        return Write(Token(std::string(obj)), isIndent);
    } else if constexpr (std::is_pointer_v<D> || JsonDetail::IsSmartPointer<D>::value) {
        if (obj == nullptr) return "null";
        return ToJson(*obj, isIndent);
    } else if constexpr (std::is_base_of_v<IJsonSource, D>) {
        static_assert(std::is_base_of_v<Object, D>, "a JSON source is also a KiroSystem::Object");
        static_assert(!std::is_const_v<std::remove_reference_t<T>>,
                      "a serialiser may repair the object it writes; pass it as non-const");
        return ToJsonThroughContract(obj, &obj, isIndent);
    } else if constexpr (std::is_base_of_v<Object, D> && !std::is_constructible_v<Token, const D&>) {
        static_assert(!std::is_const_v<std::remove_reference_t<T>>,
                      "a serialiser may repair the object it writes; pass it as non-const");
        return ToJsonErased(obj, isIndent);
    } else {
        try {
            return Write(Token(obj), isIndent);
        } catch (const nlohmann::json::exception& e) {
            ThrowJsonError(e);
        }
    }
}

}  // namespace Kiro::KiroSystem
