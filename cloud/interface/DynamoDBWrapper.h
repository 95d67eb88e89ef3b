#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "cloud/interface/Result.h"
#include "platform/interface/DynamoDBClient.h"
#include "platform/interface/Routine.h"

namespace Kiro::AWSSDK {

// A table name that may be missing (nullopt) as well as empty.
using TableName = std::optional<std::string>;
// An item that may be missing (null). The wrapper never looks inside.
using Item = std::shared_ptr<const Platform::DynamoDBItem>;
using ResultCallback = std::function<void(Result)>;

namespace Detail {

struct NamedItem {
    TableName Table;
    Item Value;
};

template <class Tuple, size_t... I>
constexpr bool PairsFit(std::index_sequence<I...>) {
    return ((std::is_convertible_v<std::tuple_element_t<2 * I, Tuple>, TableName> &&
             std::is_convertible_v<std::tuple_element_t<2 * I + 1, Tuple>, Item>)&&...);
}

// (tableName0, item0, ..., tableNameN-1, itemN-1, resultCallback) with Min <= N <= Max.
template <size_t Min, size_t Max, class... Args>
concept PairsThenCallback =
    sizeof...(Args) % 2 == 1 && sizeof...(Args) / 2 >= Min &&
    sizeof...(Args) / 2 <= Max&& PairsFit<std::tuple<Args...>>(
                               std::make_index_sequence<sizeof...(Args) / 2>{}) &&
    std::is_convertible_v<std::tuple_element_t<sizeof...(Args) - 1, std::tuple<Args...>>, ResultCallback>;

template <class... Args>
std::pair<std::vector<NamedItem>, ResultCallback> Collect(Args&&... args) {
    auto all = std::forward_as_tuple(std::forward<Args>(args)...);
    constexpr size_t n = sizeof...(Args) / 2;
    std::vector<NamedItem> pairs;
    pairs.reserve(n);
    [&]<size_t... I>(std::index_sequence<I...>) {
        (pairs.push_back(NamedItem{TableName(std::get<2 * I>(all)), Item(std::get<2 * I + 1>(all))}), ...);
    }
    (std::make_index_sequence<n>{});
    return {std::move(pairs), ResultCallback(std::get<sizeof...(Args) - 1>(all))};
}

}  // namespace Detail

// Writes items into the cloud table store through the platform's client. Every operation is a routine for the
// host's runner: nothing happens until its first step, and it ends by calling its result callback once.
//
// Single and parallel puts send their requests in the first step and then check once per frame, at most 601
// times (check counters 0 to 600), for all their completions; what is missing at the last check is a
// time-out. A completion is kept in a slot it owns a share of, and a routine keeps its client from its first
// step on, so a completion that comes after the time-out, after the host stopped the routine or after a new
// wrapper replaced this one lands in memory that is still there and that nobody reads.
//
// Transactions report their code from the completion and then send the one signal "TransactPutToDynamoDB",
// which their routine waits for. Since every transaction sends the same signal, a routine that sees it before
// its own completion has reported waits for the next one: it ends only after its own result was reported.
//
// Made shared (Create, SS::AWSSDK::Init): the routines hold the wrapper until their first step.
class DynamoDBWrapper : public std::enable_shared_from_this<DynamoDBWrapper> {
    struct Passkey {};

public:
    static constexpr std::string_view kTransactSignal = "TransactPutToDynamoDB";
    // The check counter's last value.
    static constexpr int kLastCheck = 600;
    static constexpr size_t kMostTransactItems = 15;

    explicit DynamoDBWrapper(Passkey) {}
    static std::shared_ptr<DynamoDBWrapper> Create() { return std::make_shared<DynamoDBWrapper>(Passkey{}); }

    std::shared_ptr<Platform::IDynamoDBClient> DynamoDBClient;

    Platform::Routine PutToDynamoDB(TableName tableName0, Item item0, ResultCallback resultCallback);

    // (tableName0, item0, ..., resultCallback), two to six pairs.
    template <class... Args>
    requires Detail::PairsThenCallback<2, 6, Args...> Platform::Routine PutToDynamoDBAsync(Args&&... args) {
        auto [pairs, callback] = Detail::Collect(std::forward<Args>(args)...);
        return Put(shared_from_this(), std::move(pairs), std::move(callback));
    }

    // The list form: one pair is a single put, 2 to 15 a transaction; more fails with an error.
    Platform::Routine TransactPutToDynamoDB(std::optional<std::vector<TableName>> tableNames,
                                            std::optional<std::vector<Item>> items,
                                            ResultCallback resultCallback);

    // (tableName0, item0, ..., resultCallback), two to fifteen pairs.
    template <class... Args>
    requires Detail::PairsThenCallback<2, kMostTransactItems, Args...> Platform::Routine
    TransactPutToDynamoDB(Args&&... args) {
        auto [pairs, callback] = Detail::Collect(std::forward<Args>(args)...);
        return TransactPairs(shared_from_this(), std::move(pairs), std::move(callback));
    }

private:
    Platform::Routine _TransactPutToDynamoDB(Platform::TransactWriteItemsRequest request,
                                             ResultCallback resultCallback);

    static Platform::Routine Put(std::shared_ptr<DynamoDBWrapper> self, std::vector<Detail::NamedItem> puts,
                                 ResultCallback resultCallback);
    static Platform::Routine TransactList(std::shared_ptr<DynamoDBWrapper> self,
                                          std::optional<std::vector<TableName>> tableNames,
                                          std::optional<std::vector<Item>> items,
                                          ResultCallback resultCallback);
    static Platform::Routine TransactPairs(std::shared_ptr<DynamoDBWrapper> self,
                                           std::vector<Detail::NamedItem> pairs,
                                           ResultCallback resultCallback);
    static Platform::Routine TransactRunner(std::shared_ptr<DynamoDBWrapper> self,
                                            Platform::TransactWriteItemsRequest request,
                                            ResultCallback resultCallback);
};

}  // namespace Kiro::AWSSDK
