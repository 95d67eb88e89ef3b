#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/interface/DynamoDBClient.h"
#include "platform/interface/FrameClock.h"
#include "platform/interface/FrameDriver.h"

namespace Platform {

// A client for tests and benchmarks: it records every request and completes request k (counted from 0 in
// sending order) as scripted, in the InputDispatch phase of a chosen frame: with a status, without a
// response, or never (an unscripted request stays open). A script may come before or after its request; a
// frame already past completes at the next poll. It can also raise an error while sending, as a foreign
// client might.
class ScriptedDynamoDBClient final : public IDynamoDBClient {
public:
    struct Request {
        std::string Operation;  // "PutItem", "TransactWriteItems" or the operation given to Call
        std::optional<std::string> TableName;
        std::shared_ptr<const DynamoDBItem> Item;
        TransactWriteItemsRequest Transaction;
        std::string Body;  // the JSON body the request would carry
        int64_t Frame = 0;
        bool Completed = false;
    };

    // With `pollEachFrame` the client polls itself from the process frame driver's InputDispatch hook;
    // otherwise the owner calls Poll.
    explicit ScriptedDynamoDBClient(const FrameClock& clock = Frame(), bool pollEachFrame = true);
    ~ScriptedDynamoDBClient() override;

    void PutItem(std::optional<std::string> tableName, std::shared_ptr<const DynamoDBItem> item,
                 DynamoDBCompletionCallback completion) override;
    void TransactWriteItems(TransactWriteItemsRequest request,
                            DynamoDBCompletionCallback completion) override;
    void Call(std::string_view operation, std::string body, DynamoDBCompletionCallback completion) override;

    void Answer(size_t request, int64_t frame, int status, std::string body = "{}");
    void AnswerWithoutResponse(size_t request, int64_t frame);
    // Sends from now on raise std::runtime_error with this message; empty stops it.
    void ThrowOnSend(std::string message) { _throwOnSend = std::move(message); }

    // Calls, in request order, the completions scripted for this frame or an earlier one.
    void Poll();

    const std::vector<Request>& Requests() const { return _requests; }
    size_t OpenCount() const { return _open.size(); }

private:
    void Record(Request request, DynamoDBCompletionCallback completion);

    const FrameClock& _clock;
    std::vector<Request> _requests;
    std::vector<DynamoDBCompletionCallback> _completions;
    std::vector<size_t> _open;
    std::map<size_t, std::pair<int64_t, DynamoDBCompletion>> _scripts;
    std::string _throwOnSend;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
    FrameDriver::ScopedHook _pollHook;
};

}  // namespace Platform
