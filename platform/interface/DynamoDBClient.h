#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace Platform {

class AttributeValue;

// An item of the cloud table store: attribute names to values.
using DynamoDBItem = std::map<std::string, AttributeValue>;

// One attribute value in the store's own typing. Numbers travel as decimal text, as the store keeps them;
// binary values hold raw bytes and go on the wire as base64.
class AttributeValue {
public:
    enum class Type : uint8_t { S, N, B, Bool, Null, M, L, SS, NS, BS };

    AttributeValue() = default;  // NULL

    static AttributeValue String(std::string text);
    static AttributeValue Number(std::string decimal);
    static AttributeValue Binary(std::string bytes);
    static AttributeValue Bool(bool value);
    static AttributeValue Null();
    static AttributeValue Map(DynamoDBItem members);
    static AttributeValue List(std::vector<AttributeValue> elements);
    static AttributeValue StringSet(std::vector<std::string> texts);
    static AttributeValue NumberSet(std::vector<std::string> decimals);
    static AttributeValue BinarySet(std::vector<std::string> blobs);

    Type GetType() const { return _type; }
    // S, N and B.
    const std::string& Text() const { return _text; }
    bool BoolValue() const { return _bool; }
    // M; empty for every other type.
    const DynamoDBItem& Members() const;
    // L.
    const std::vector<AttributeValue>& Elements() const { return _elements; }
    // SS, NS and BS.
    const std::vector<std::string>& Texts() const { return _texts; }

    // The wire form: {"S": "..."}, {"N": "12"}, {"B": "<base64>"}, {"BOOL": true}, {"NULL": true}, {"M":
    // {...}},
    // {"L": [...]}, {"SS": [...]}, {"NS": [...]}, {"BS": ["<base64>", ...]}.
    nlohmann::json ToJson() const;

    friend bool operator==(const AttributeValue& a, const AttributeValue& b);

private:
    Type _type = Type::Null;
    bool _bool = false;
    std::string _text;
    std::vector<std::string> _texts;
    std::vector<AttributeValue> _elements;
    std::shared_ptr<const DynamoDBItem> _members;  // shared: values are immutable once made
};

nlohmann::json ItemToJson(const DynamoDBItem& item);
std::string Base64(std::string_view bytes);

// One Put entry of a TransactWriteItems request.
struct TransactPut {
    std::optional<std::string> TableName;
    std::shared_ptr<const DynamoDBItem> Item;
};

struct TransactWriteItemsRequest {
    std::vector<TransactPut> TransactItems;
};

// A complete HTTP answer of the store, whatever its status.
struct DynamoDBResponse {
    int Status = 0;
    std::string Body;
};

// How a request ended: with a response, or without one (the connection failed, the answer was cut short, the
// client's time-out ran out, the request could not be made). `Error` then says why, in the transport's words;
// it never holds a credential.
struct DynamoDBCompletion {
    std::optional<DynamoDBResponse> Response;
    std::string Error;

    bool HasResponse() const { return Response.has_value(); }
};

using DynamoDBCompletionCallback = std::function<void(const DynamoDBCompletion&)>;

// The request bodies of the store's JSON protocol, holding only what is given: a missing table name or item
// is left out.
nlohmann::json PutItemBody(const std::optional<std::string>& tableName, const DynamoDBItem* item);
nlohmann::json TransactWriteItemsBody(const TransactWriteItemsRequest& request);

// A client of the cloud table store. Every request ends in exactly one call of its completion, on the main
// thread, never inside the call that sent it; sending never throws.
class IDynamoDBClient {
public:
    virtual ~IDynamoDBClient() = default;

    virtual void PutItem(std::optional<std::string> tableName, std::shared_ptr<const DynamoDBItem> item,
                         DynamoDBCompletionCallback completion) = 0;
    virtual void TransactWriteItems(TransactWriteItemsRequest request,
                                    DynamoDBCompletionCallback completion) = 0;
    // Any operation of the protocol by its name ("CreateTable", "GetItem") with a prepared JSON body.
    virtual void Call(std::string_view operation, std::string body,
                      DynamoDBCompletionCallback completion) = 0;
};

}  // namespace Platform
