/*
 * Stands in for a DynamoDB client by logging requests and answering them from a script. Each send
 * goes through Record, which gives it the next index; Answer and AnswerWithoutResponse tie a
 * result and a due frame to an index, and Poll delivers what has come due. A script may be set
 * before or after its request is sent, since the two meet by index in Poll.
 */
#include "platform/interface/ScriptedDynamoDBClient.h"

#include <stdexcept>
#include <utility>

namespace Platform {

ScriptedDynamoDBClient::ScriptedDynamoDBClient(const FrameClock& clock, bool pollEachFrame) : _clock(clock) {
    if (pollEachFrame)
        _pollHook = FrameDriver::ScopedHook(
            FrameDriver::Process().AddPhaseHook(FramePhase::InputDispatch, [this] { Poll(); }));
}

ScriptedDynamoDBClient::~ScriptedDynamoDBClient() {
    *_alive = false;
}

void ScriptedDynamoDBClient::PutItem(std::optional<std::string> tableName,
                                     std::shared_ptr<const DynamoDBItem> item,
                                     DynamoDBCompletionCallback completion) {
    Request request;
    request.Operation = "PutItem";
    // Rendered before tableName and item are moved from. The replace handler swaps invalid UTF-8
    // for U+FFFD, where dump would otherwise throw.
    request.Body =
        PutItemBody(tableName, item.get()).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    request.TableName = std::move(tableName);
    request.Item = std::move(item);
    Record(std::move(request), std::move(completion));
}

void ScriptedDynamoDBClient::TransactWriteItems(TransactWriteItemsRequest transaction,
                                                DynamoDBCompletionCallback completion) {
    Request request;
    request.Operation = "TransactWriteItems";
    request.Body =
        TransactWriteItemsBody(transaction).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    request.Transaction = std::move(transaction);
    Record(std::move(request), std::move(completion));
}

void ScriptedDynamoDBClient::Call(std::string_view operation, std::string body,
                                  DynamoDBCompletionCallback completion) {
    Request request;
    request.Operation = operation;
    request.Body = std::move(body);
    Record(std::move(request), std::move(completion));
}

void ScriptedDynamoDBClient::Record(Request request, DynamoDBCompletionCallback completion) {
    // Throws before anything is stored, so a failed send uses up no index.
    if (!_throwOnSend.empty()) throw std::runtime_error(_throwOnSend);
    request.Frame = _clock.FrameCount();
    _open.push_back(_requests.size());
    _requests.push_back(std::move(request));
    _completions.push_back(std::move(completion));
}

void ScriptedDynamoDBClient::Answer(size_t request, int64_t frame, int status, std::string body) {
    DynamoDBCompletion completion;
    completion.Response = DynamoDBResponse{status, std::move(body)};
    _scripts[request] = {frame, std::move(completion)};
}

void ScriptedDynamoDBClient::AnswerWithoutResponse(size_t request, int64_t frame) {
    DynamoDBCompletion completion;
    completion.Error = "scripted: no response";
    _scripts[request] = {frame, std::move(completion)};
}

void ScriptedDynamoDBClient::Poll() {
    const int64_t now = _clock.FrameCount();
    // Shares ownership of the flag, so it can still be read after a completion has destroyed this
    // client.
    const std::shared_ptr<bool> alive = _alive;
    // By index, re-reading the size: a completion may send further requests.
    for (size_t i = 0; i < _open.size();) {
        const size_t index = _open[i];
        auto script = _scripts.find(index);
        if (script == _scripts.end() || script->second.first > now) {
            ++i;
            continue;
        }
        // Closed before the callback runs, so a nested Poll cannot answer it again. i stays put
        // because the next entry slides into its place: with 0, 1 and 2 open and 0 and 2 due, the
        // passes read 0, then 1 at i = 0, then 2 at i = 1.
        _open.erase(_open.begin() + static_cast<std::ptrdiff_t>(i));
        _requests[index].Completed = true;
        // Callback and result become locals first, because the callback may send, script again or
        // destroy the client.
        DynamoDBCompletionCallback completion = std::move(_completions[index]);
        const DynamoDBCompletion result = script->second.second;
        if (completion) completion(result);
        if (!*alive) return;
    }
}

}  // namespace Platform
