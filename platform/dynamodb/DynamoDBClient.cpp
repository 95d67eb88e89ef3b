/*
 * Builds typed attribute values and turns them into DynamoDB's JSON, in which a value is an object
 * with one key naming its type. The factories set a type tag and fill the field that goes with it;
 * ToJson later picks the field to read by that tag. ToJson and ItemToJson call each other, so
 * nested maps come out by recursion. The body functions wrap whole items into request bodies and
 * send nothing.
 */
#include "platform/interface/DynamoDBClient.h"

namespace Platform {
AttributeValue AttributeValue::String(std::string text) {
    AttributeValue value;
    value._type = Type::S;
    value._text = std::move(text);
    return value;
}

AttributeValue AttributeValue::Number(std::string decimal) {
    // Shares the text field with String, then changes the tag. The decimal stays text, so its
    // digits reach the request as given, with no rounding through a float.
    AttributeValue value = String(std::move(decimal));
    value._type = Type::N;
    return value;
}

AttributeValue AttributeValue::Binary(std::string bytes) {
    // The raw bytes are stored as they come; Base64 is applied in ToJson.
    AttributeValue value = String(std::move(bytes));
    value._type = Type::B;
    return value;
}

AttributeValue AttributeValue::Bool(bool flag) {
    AttributeValue value;
    value._type = Type::Bool;
    value._bool = flag;
    return value;
}

AttributeValue AttributeValue::Null() {
    return AttributeValue();
}

AttributeValue AttributeValue::Map(DynamoDBItem members) {
    AttributeValue value;
    value._type = Type::M;
    value._members = std::make_shared<const DynamoDBItem>(std::move(members));
    return value;
}

AttributeValue AttributeValue::List(std::vector<AttributeValue> elements) {
    AttributeValue value;
    value._type = Type::L;
    value._elements = std::move(elements);
    return value;
}

AttributeValue AttributeValue::StringSet(std::vector<std::string> texts) {
    AttributeValue value;
    value._type = Type::SS;
    value._texts = std::move(texts);
    return value;
}

AttributeValue AttributeValue::NumberSet(std::vector<std::string> decimals) {
    AttributeValue value = StringSet(std::move(decimals));
    value._type = Type::NS;
    return value;
}

AttributeValue AttributeValue::BinarySet(std::vector<std::string> blobs) {
    AttributeValue value = StringSet(std::move(blobs));
    value._type = Type::BS;
    return value;
}

const DynamoDBItem& AttributeValue::Members() const {
    // A value that holds no map answers with a shared empty one, so operator== and ToJson need no
    // null check.
    static const DynamoDBItem s_Empty;
    return _members ? *_members : s_Empty;
}

nlohmann::json AttributeValue::ToJson() const {
    switch (_type) {
        case Type::S:
            return {{"S", _text}};
        case Type::N:
            return {{"N", _text}};
        case Type::B:
            return {{"B", Base64(_text)}};
        case Type::Bool:
            return {{"BOOL", _bool}};
        case Type::Null:
            return {{"NULL", true}};
        case Type::M:
            return {{"M", ItemToJson(Members())}};
        case Type::L: {
            nlohmann::json list = nlohmann::json::array();
            for (const AttributeValue& element : _elements) list.push_back(element.ToJson());
            return {{"L", std::move(list)}};
        }
        case Type::SS:
            return {{"SS", _texts}};
        case Type::NS:
            return {{"NS", _texts}};
        case Type::BS: {
            nlohmann::json blobs = nlohmann::json::array();
            for (const std::string& blob : _texts) blobs.push_back(Base64(blob));
            return {{"BS", std::move(blobs)}};
        }
    }
    return {{"NULL", true}};
}

// The tag counts, so the number 5 and the string 5 differ although both hold the same text.
// Numbers compare as text (1 and 1.0 are unequal) and sets compare in order.
bool operator==(const AttributeValue& a, const AttributeValue& b) {
    return a._type == b._type && a._bool == b._bool && a._text == b._text && a._texts == b._texts &&
           a._elements == b._elements && a.Members() == b.Members();
}

nlohmann::json ItemToJson(const DynamoDBItem& item) {
    // Made an object explicitly, because a default json is null and an item without attributes has
    // to come out as {}.
    nlohmann::json object = nlohmann::json::object();
    for (const auto& [name, value] : item) object[name] = value.ToJson();
    return object;
}

std::string Base64(std::string_view bytes) {
    static constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    out.reserve((bytes.size() + 2) / 3 * 4);
    size_t i = 0;
    // Tested as i + 2 < size, since size() - 2 would wrap round for inputs shorter than two bytes.
    for (; i + 2 < bytes.size(); i += 3) {
        const uint32_t n = static_cast<uint8_t>(bytes[i]) << 16 | static_cast<uint8_t>(bytes[i + 1]) << 8 |
                           static_cast<uint8_t>(bytes[i + 2]);
        out += kAlphabet[n >> 18 & 63];
        out += kAlphabet[n >> 12 & 63];
        out += kAlphabet[n >> 6 & 63];
        out += kAlphabet[n & 63];
    }
    const size_t rest = bytes.size() - i;
    // One or two bytes are left: missing bits count as zero and = fills the group to four
    // characters. The bytes 4D 61 give n = 0x4D6100, whose six-bit groups 19, 22 and 4 become TWE,
    // followed by one =.
    if (rest > 0) {
        uint32_t n = static_cast<uint8_t>(bytes[i]) << 16;
        if (rest == 2) n |= static_cast<uint8_t>(bytes[i + 1]) << 8;
        out += kAlphabet[n >> 18 & 63];
        out += kAlphabet[n >> 12 & 63];
        out += rest == 2 ? kAlphabet[n >> 6 & 63] : '=';
        out += '=';
    }
    return out;
}

nlohmann::json PutItemBody(const std::optional<std::string>& tableName, const DynamoDBItem* item) {
    nlohmann::json body = nlohmann::json::object();
    // An absent table name or a null item leaves its key out, while an empty item still gives an
    // empty Item object.
    if (tableName) body["TableName"] = *tableName;
    if (item) body["Item"] = ItemToJson(*item);
    return body;
}

nlohmann::json TransactWriteItemsBody(const TransactWriteItemsRequest& request) {
    nlohmann::json entries = nlohmann::json::array();
    for (const TransactPut& put : request.TransactItems)
        entries.push_back({{"Put", PutItemBody(put.TableName, put.Item.get())}});
    return {{"TransactItems", std::move(entries)}};
}

}  // namespace Platform
