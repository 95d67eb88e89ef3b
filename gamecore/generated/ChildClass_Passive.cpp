/*
 * Converts a child record to JSON and back, and copies it. ToJson and FromJson check the object's
 * class, then pass the work to ToToken and FromToken, which handle the tree without touching text.
 */
#include "gamecore/generated/ChildClass_Passive.h"

#include "base/interface/System.h"
#include "platform/interface/JsonNumbers.h"

namespace Kiro::GameCore {

using Token = KiroSystem::Json::Token;

Token ChildClass_Passive::ToToken(const ChildClass& record) {
    Token object = Token::object();
    object["_intValue"] = record.IntValue();
    // A missing text is written as null. FromToken skips null, so reading it into a record that
    // holds a text keeps that text.
    object["_stringValue"] = record.StringValue() ? Token(*record.StringValue()) : Token(nullptr);
    return object;
}

void ChildClass_Passive::FromToken(ChildClass& record, const Token& object) {
    if (auto found = object.find("_intValue"); found != object.end()) {
        if (std::optional<int32_t> value = Platform::JsonRoundedInt32(*found))
            record._Inner_IntValue() = *value;
    }
    if (auto found = object.find("_stringValue"); found != object.end() && found->is_string())
        record._Inner_StringValue() = found->get<std::string>();
}

std::string ChildClass_Passive::ToJson(KiroSystem::Object* originalRaw, bool isIndent) {
    auto* record = dynamic_cast<ChildClass*>(originalRaw);
    if (record == nullptr) return {};
    return KiroSystem::Json::Write(ToToken(*record), isIndent);
}

KiroSystem::Object* ChildClass_Passive::FromJson(KiroSystem::Object* raw, const std::string& json) {
    auto* record = dynamic_cast<ChildClass*>(raw);
    if (record == nullptr) return nullptr;
    FromToken(*record, SS::System::Json().Parse(json));
    return record;
}

// The caller must pass a record, as it is dereferenced unchecked; the returned copy belongs to the
// caller.
std::unique_ptr<ChildClass> ChildClass_Passive::Clone(ChildClass* record) {
    auto copy = std::make_unique<ChildClass>(KiroSystem::DontUseExtern{});
    copy->_Inner_IntValue() = record->IntValue();
    copy->_Inner_StringValue() = record->StringValue();
    return copy;
}

}  // namespace Kiro::GameCore
