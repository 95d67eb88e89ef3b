/*
 * Turns reflected methods, fields and type names into source text for generated code: parameter
 * lists, argument lists, return types and delegate types. Where types and names are both needed, a
 * member list is first flattened into two parallel lists, and the pieces built from them are
 * joined with commas. Parameter types pass through Rendered, which rewrites the known generics,
 * turns nested-type marks into dots and drops the given namespace. GetPropertyName stands apart
 * and parses the text of an accessor expression.
 */
#include <string>
#include <string_view>
#include <vector>

#include "base/interface/Exceptions.h"
#include "base/interface/Reflection.h"
#include "base/interface/Text.h"
#include "base/interface/TypeNames.h"

// The code generator's texts of the reflection utilities.

namespace Kiro::KiroSystem {
namespace {

// Full names put '+' between an outer type and its nested type, which source text writes as a dot:
// "Outer+Inner" becomes "Outer.Inner".
std::string NestedAsDots(std::string text) {
    for (char& c : text) {
        if (c == '+') c = '.';
    }
    return text;
}

std::string LowerFirst(std::string_view name) {
    // An empty name throws, and through the list builders that ends the whole call.
    if (name.empty()) throw ArgumentOutOfRangeException("Index was out of range: an empty name.");
    std::string text(name);
    // Only ASCII capitals change: "Count" becomes "count" and "_id" stays.
    if (text[0] >= 'A' && text[0] <= 'Z') text[0] = static_cast<char>(text[0] - 'A' + 'a');
    return text;
}

std::string Join(const std::vector<std::string>& parts) {
    std::string text;
    for (size_t i = 0; i < parts.size(); ++i) {
        if (i > 0) text += ", ";
        text += parts[i];
    }
    return text;
}

// A type as the parameter lists write it.
std::string Rendered(std::string_view fullName, std::string_view ns) {
    // The generic rewrite comes first, as it needs the full definition at the start of the text.
    // With ns "Game", "Game.Outer+Inner" ends as "Outer.Inner".
    return Text::RemoveDuplicateAtStart(NestedAsDots(Reflection::FullNameModifyGeneral(fullName, ns)), ns);
}

// The generic one-argument type written with its shortened argument in angle
// brackets, when text is of that definition and names its argument.
void WriteGeneric(std::string& text, std::string_view definition, std::string_view word,
                  std::string_view ns) {
    if (text.compare(0, definition.size(), definition) != 0) return;
    // A longer name that only begins with the definition is another type and stays as it is.
    if (text.size() != definition.size() && text[definition.size()] != '[') return;
    // The argument's full name ends at the first comma, before its assembly name. With definition
    // D, word W and ns "Game", "D[[Game.Item, Asm]]" has open 1 and comma 12, so the argument is
    // "Game.Item" and the text becomes "W<Item>". Without a comma or a name the text is left
    // alone.
    const size_t open = text.find("[[");
    const size_t comma = text.find(',');
    if (open == std::string::npos || comma == std::string::npos || comma <= open + 2) return;
    const std::string argument = text.substr(open + 2, comma - open - 2);
    text = std::string(word) + "<" + Text::RemoveDuplicateAtStart(argument, ns) + ">";
}

std::vector<std::string> FieldNames(const std::vector<const MemberInfo*>& fields) {
    std::vector<std::string> names;
    for (const MemberInfo* field : fields) names.push_back(field->Name);
    return names;
}

std::vector<std::string> FieldTypes(const std::vector<const MemberInfo*>& fields) {
    std::vector<std::string> types;
    // A field without a type getter gives an empty string instead of being skipped, so that entry
    // i still belongs to entry i of FieldNames. The pointers must not be null.
    for (const MemberInfo* field : fields)
        types.push_back(field->ValueTypeFullName != nullptr ? field->ValueTypeFullName() : std::string());
    return types;
}

std::vector<std::string> ParameterNames(const MethodInfo& method) {
    std::vector<std::string> names;
    for (const ParameterInfo& p : method.Parameters) names.push_back(p.Name);
    return names;
}

std::vector<std::string> ParameterTypes(const MethodInfo& method) {
    std::vector<std::string> types;
    for (const ParameterInfo& p : method.Parameters) types.push_back(p.TypeFullName);
    return types;
}

bool IsIdentifierStart(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
}

bool IsIdentifierPart(char c) {
    return IsIdentifierStart(c) || (c >= '0' && c <= '9');
}

[[noreturn]] void RefuseExpression() {
    throw ArgumentException(
        "You must pass a lambda of the form: '() => Class.Property' or '() => object.Property'");
}

// The result is a view into the caller's text. Only spaces are cut, not tabs, and a blank text
// gives an empty view.
std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    return text;
}

}  // namespace

std::string Reflection::FullNameModifyGeneral(std::string_view fullName, std::string_view ns) {
    std::string text(fullName);
    // A text that starts with the procedure definition is not tried as a callable. A type of none
    // of the three definitions passes through with only its '+' changed.
    if (text.compare(0, TypeNames::ProcedureOfOne.size(), TypeNames::ProcedureOfOne) == 0)
        WriteGeneric(text, TypeNames::ProcedureOfOne, TypeNames::ProcedureWord, ns);
    else
        WriteGeneric(text, TypeNames::CallableOfOne, TypeNames::CallableWord, ns);
    WriteGeneric(text, TypeNames::ListOfOne, TypeNames::ListWord, ns);
    return NestedAsDots(std::move(text));
}

std::string Reflection::ToOnlyNameString(const std::vector<std::string>& names) {
    std::vector<std::string> parts;
    for (const std::string& name : names) parts.push_back(LowerFirst(name));
    return Join(parts);
}

std::string Reflection::MethodInfoToOnlyNameString(const MethodInfo& method) {
    return ToOnlyNameString(ParameterNames(method));
}

std::string Reflection::FieldInfosToOnlyNameString(const std::vector<const MemberInfo*>& fields) {
    return ToOnlyNameString(FieldNames(fields));
}

std::string Reflection::ToOnlyTypeAndNameString(const std::vector<std::string>& types,
                                                const std::vector<std::string>& names, std::string_view ns) {
    std::vector<std::string> parts;
    // The names lead: surplus types are ignored, while a name without a type throws. Type
    // "Game.Item" and name "Target" with ns "Game" give "Item target".
    for (size_t i = 0; i < names.size(); ++i) {
        if (i >= types.size())
            throw ArgumentOutOfRangeException("Index was out of range: more names than types.");
        parts.push_back(Rendered(types[i], ns) + " " + LowerFirst(names[i]));
    }
    return Join(parts);
}

std::string Reflection::FieldInfosToOnlyTypeAndNameString(const std::vector<const MemberInfo*>& fields,
                                                          std::string_view ns) {
    return ToOnlyTypeAndNameString(FieldTypes(fields), FieldNames(fields), ns);
}

std::string Reflection::MethodInfoToOnlyTypeAndNameString(const MethodInfo& method, std::string_view ns) {
    return ToOnlyTypeAndNameString(ParameterTypes(method), ParameterNames(method), ns);
}

std::string Reflection::MethodInfoToOnlyTypeString(const MethodInfo& method, std::string_view ns) {
    std::vector<std::string> parts;
    for (const ParameterInfo& p : method.Parameters) parts.push_back(Rendered(p.TypeFullName, ns));
    return Join(parts);
}

std::string Reflection::MethodInfoToReturn(const MethodInfo& method, std::string_view ns) {
    if (!method.ReturnTypeFullName) return "void";
    return Rendered(*method.ReturnTypeFullName, ns);
}

std::string Reflection::MethodInfoToDelegateString(const MethodInfo& method, std::string_view ns) {
    std::string text;
    // A void method without parameters gives the bare word, with no angle brackets. Otherwise the
    // arguments come in order, and a return type goes last.
    if (!method.ReturnTypeFullName) {
        text = TypeNames::ProcedureWord;
        if (!method.Parameters.empty()) text += "<" + MethodInfoToOnlyTypeString(method, ns) + ">";
    } else {
        text = std::string(TypeNames::CallableWord) + "<";
        if (!method.Parameters.empty()) text += MethodInfoToOnlyTypeString(method, ns) + ", ";
        text += *method.ReturnTypeFullName + ">";
    }
    return NestedAsDots(std::move(text));
}

// The "() =>" head and a closing "()" are optional. "() => player->Stats.Level" walks through
// player, Stats and Level and returns "Level"; "Level" alone has one part and is refused, as are
// spaces around a separator.
std::string Reflection::GetPropertyName(std::string_view expression) {
    std::string_view text = Trimmed(expression);
    if (text.starts_with("()")) {
        text = Trimmed(text.substr(2));
        if (!text.starts_with("=>")) RefuseExpression();
        text = Trimmed(text.substr(2));
    }
    if (text.ends_with("()")) text = Trimmed(text.substr(0, text.size() - 2));
    // Identifiers joined by ".", "::" or "->": an owner and the property at least.
    std::string_view last;
    int parts = 0;
    size_t i = 0;
    for (;;) {
        // Also refuses an empty text and a trailing separator, since an identifier must follow
        // each separator.
        if (i >= text.size() || !IsIdentifierStart(text[i])) RefuseExpression();
        const size_t start = i;
        while (i < text.size() && IsIdentifierPart(text[i])) ++i;
        last = text.substr(start, i - start);
        ++parts;
        if (i == text.size()) break;
        if (text[i] == '.') {
            i += 1;
        } else if (text.substr(i, 2) == "::" || text.substr(i, 2) == "->") {
            i += 2;
        } else {
            RefuseExpression();
        }
    }
    if (parts < 2) RefuseExpression();
    return std::string(last);
}

}  // namespace Kiro::KiroSystem
