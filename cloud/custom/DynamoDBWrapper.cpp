/*
 * Sends item writes to the table client and turns their completions into one result code for the
 * caller's callback. The public methods only pack their arguments and a share of the wrapper into
 * a static routine, so the routine's frame owns what it needs. Puts go through Put, which polls
 * shared slots frame by frame. Transactions go from TransactList through TransactPairs, which
 * checks the pairs, to TransactRunner, which sends the request and waits for the host helper's
 * signal. The callback is moved along this chain, so just one routine holds it at a time.
 */
#include "cloud/interface/DynamoDBWrapper.h"

#include <stdexcept>

#include "cloud/interface/AWSSDK.h"
#include "cloud/interface/HostAppHelper.h"

namespace Kiro::AWSSDK {
namespace {

// What a put reads of a completion: whether it came, and its status when it carried a response.
struct PutSlot {
    bool Arrived = false;
    // Stays empty when the completion carried no response, which FirstFailure tells apart from a
    // bad status.
    std::optional<int> Status;
};

void Report(const ResultCallback& callback, Result result) {
    if (callback) callback(result);
}

bool AllArrived(const std::vector<PutSlot>& slots) {
    for (const PutSlot& slot : slots)
        if (!slot.Arrived) return false;
    return true;
}

// The first item in argument order that failed decides the code.
Result FirstFailure(const std::vector<PutSlot>& slots) {
    // Call it only once all slots have arrived, since an empty status would otherwise also mean
    // "still waiting". Statuses 200, none, 500 give Fail_Unknown: the second slot decides and the
    // third is not looked at.
    for (const PutSlot& slot : slots) {
        if (!slot.Status) return Result::Fail_Unknown;
        if (*slot.Status != 200) return Result::Fail_ByHTTP;
    }
    return Result::Success;
}

// A transaction's completion record: reports once, then sends the signal through the helper the
// transaction started with.
struct TransactRecord {
    ResultCallback Callback;
    std::shared_ptr<Inner::HostAppHelper> Helper;
    bool Reported = false;

    void Complete(Result result) {
        // A client may run the completion and then throw, which brings a second call from the
        // runner; this drops it. The flag is set before the callback and the signal, so whoever
        // they wake already sees the result as reported.
        if (Reported) return;
        Reported = true;
        Report(Callback, result);
        Helper->SendSignal(DynamoDBWrapper::kTransactSignal);
    }
};

}  // namespace

Platform::Routine DynamoDBWrapper::PutToDynamoDB(TableName tableName0, Item item0,
                                                 ResultCallback resultCallback) {
    std::vector<Detail::NamedItem> puts;
    puts.push_back({std::move(tableName0), std::move(item0)});
    // shared_from_this throws std::bad_weak_ptr unless a shared_ptr owns the wrapper.
    return Put(shared_from_this(), std::move(puts), std::move(resultCallback));
}

Platform::Routine DynamoDBWrapper::TransactPutToDynamoDB(std::optional<std::vector<TableName>> tableNames,
                                                         std::optional<std::vector<Item>> items,
                                                         ResultCallback resultCallback) {
    return TransactList(shared_from_this(), std::move(tableNames), std::move(items),
                        std::move(resultCallback));
}

Platform::Routine DynamoDBWrapper::_TransactPutToDynamoDB(Platform::TransactWriteItemsRequest request,
                                                          ResultCallback resultCallback) {
    return TransactRunner(shared_from_this(), std::move(request), std::move(resultCallback));
}

Platform::Routine DynamoDBWrapper::Put(std::shared_ptr<DynamoDBWrapper> self,
                                       std::vector<Detail::NamedItem> puts, ResultCallback resultCallback) {
    // Read at the first step, so a client set after the call but before that step is still used.
    // The wrapper itself is let go at once and is not kept alive by the wait.
    const std::shared_ptr<Platform::IDynamoDBClient> client = self->DynamoDBClient;
    self.reset();
    if (!client) {
        Report(resultCallback, Result::Fail_Unknown);
        co_return;
    }
    const auto slots = std::make_shared<std::vector<PutSlot>>(puts.size());
    for (size_t i = 0; i < puts.size(); ++i) {
        client->PutItem(puts[i].Table, puts[i].Value,
                        [slots, i](const Platform::DynamoDBCompletion& completion) {
                            PutSlot& slot = (*slots)[i];
                            slot.Arrived = true;
                            if (completion.Response) slot.Status = completion.Response->Status;
                        });
    }
    Result result = Result::Fail_Unknown;
    int counter = 0;
    // The first check comes a frame after sending, even if a completion arrived during the send.
    co_yield Platform::WaitFrame{};
    for (;;) {
        // The completions first: one that is there at the last check still counts.
        if (AllArrived(*slots)) {
            result = FirstFailure(*slots);
            break;
        }
        // Check 0 and check 600 are 600 frame waits apart, about ten seconds at 60 frames a
        // second.
        if (counter == kLastCheck) {
            result = Result::Fail_TimeOut;
            break;
        }
        ++counter;
        co_yield Platform::WaitFrame{};
    }
    Report(resultCallback, result);
}

Platform::Routine DynamoDBWrapper::TransactList(std::shared_ptr<DynamoDBWrapper> self,
                                                std::optional<std::vector<TableName>> tableNames,
                                                std::optional<std::vector<Item>> items,
                                                ResultCallback resultCallback) {
    // The optionals are tested before they are dereferenced. A missing client also ends here,
    // ahead of the size limit below.
    if (!tableNames || !items || items->empty() || !self->DynamoDBClient ||
        tableNames->size() != items->size()) {
        Report(resultCallback, Result::Fail_Unknown);
        co_return;
    }
    const size_t n = items->size();
    // With 16 pairs or more the routine throws while it runs, and the callback is not called.
    if (n > kMostTransactItems) throw std::runtime_error("TransactPutToDynamoDB가 정의 되어 있지 않다");
    std::vector<Detail::NamedItem> pairs;
    pairs.reserve(n);
    for (size_t i = 0; i < n; ++i) pairs.push_back({std::move((*tableNames)[i]), std::move((*items)[i])});
    // A single pair skips the name and item checks of TransactPairs and takes Put's time-out and
    // status codes instead.
    if (n == 1)
        co_yield Put(std::move(self), std::move(pairs), std::move(resultCallback));
    else
        co_yield TransactPairs(std::move(self), std::move(pairs), std::move(resultCallback));
}

Platform::Routine DynamoDBWrapper::TransactPairs(std::shared_ptr<DynamoDBWrapper> self,
                                                 std::vector<Detail::NamedItem> pairs,
                                                 ResultCallback resultCallback) {
    // Names are checked over the whole list before any item: if pair 0 lacks its item and pair 1
    // its name, the name's code is reported.
    for (const Detail::NamedItem& pair : pairs) {
        if (!pair.Table || pair.Table->empty()) {
            Report(resultCallback, Result::Fail_HasContainInvalidTableName);
            co_return;
        }
    }
    for (const Detail::NamedItem& pair : pairs) {
        if (!pair.Value) {
            Report(resultCallback, Result::Fail_HasContainInvalidItem);
            co_return;
        }
    }
    Platform::TransactWriteItemsRequest request;
    request.TransactItems.reserve(pairs.size());
    for (Detail::NamedItem& pair : pairs)
        request.TransactItems.push_back({std::move(pair.Table), std::move(pair.Value)});
    co_yield self->_TransactPutToDynamoDB(std::move(request), std::move(resultCallback));
}

Platform::Routine DynamoDBWrapper::TransactRunner(std::shared_ptr<DynamoDBWrapper> self,
                                                  Platform::TransactWriteItemsRequest request,
                                                  ResultCallback resultCallback) {
    const std::shared_ptr<Platform::IDynamoDBClient> client = self->DynamoDBClient;
    self.reset();
    // One copy serves both the record that signals and the loop that waits, so an Init in between
    // cannot split them over two helpers.
    std::shared_ptr<Inner::HostAppHelper> helper = SS::Inner::AWSSDK::HostAppHelper;
    if (!helper)
        throw std::logic_error("The cloud store has no host helper: call SS::AWSSDK::Init and bind it");
    const auto record = std::make_shared<TransactRecord>(TransactRecord{std::move(resultCallback), helper});
    bool sent = false;
    // A missing client takes the same road as a client that fails to send: the code, then the signal.
    if (client) {
        try {
            client->TransactWriteItems(
                std::move(request), [record](const Platform::DynamoDBCompletion& completion) {
                    // Anything but a response with status 200 is Fail_Unknown here; Fail_ByHTTP
                    // comes from puts alone.
                    const bool ok = completion.Response && completion.Response->Status == 200;
                    record->Complete(ok ? Result::Success : Result::Fail_Unknown);
                });
            sent = true;
        } catch (...) {
            sent = false;
        }
    }
    if (!sent) record->Complete(Result::Fail_Unknown);
    // Unlike Put, this loop has no check counter: it goes on until the record has reported.
    for (;;) {
        co_yield helper->WaitSignal(std::string(kTransactSignal));
        if (record->Reported) break;
        // Another transaction's signal. Look again from the next frame, so that a host whose wait ends at
        // once on a signal that still stands does not spin.
        co_yield Platform::WaitFrame{};
    }
}

}  // namespace Kiro::AWSSDK
