/*
 * Checks transactional puts in both their forms, separate pairs and two lists, against a scripted
 * client. Unlike a plain put, whose routine looks for its answer on each frame, a transaction
 * reports from the completion itself and then sends a named signal on which its routine ends. The
 * tests therefore follow three things: the codes collected, the number of signals sent and whether
 * the routine still runs. They cover normal answers, refused input, a missing or throwing client,
 * overlapping transactions, and completions that come after a second Init or a stop.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "cloud/tests/CloudFixture.h"

namespace Kiro::Testing {
namespace {

using AWSSDK::Result;

// One name serves every transaction, so a signal does not tell by itself which of them has
// finished.
constexpr std::string_view kSignal = "TransactPutToDynamoDB";

// Builds both forms with the same names, T0 with I0, T1 with I1 and so on, so that one helper can
// check the entries of either.
class TransactTest : public CloudTest {
protected:
    template <size_t N>
    Platform::Routine Overload() {
        auto call = [](auto&&... args) {
            return Wrapper().TransactPutToDynamoDB(std::forward<decltype(args)>(args)...);
        };
        return WithPairs<N>(call, Record());
    }

    // The length is free here, unlike in Overload, which lets tests try 1 and 16 as well as the
    // lengths that make a transaction.
    Platform::Routine List(size_t n) {
        std::vector<AWSSDK::TableName> names;
        std::vector<AWSSDK::Item> items;
        for (size_t i = 0; i < n; ++i) {
            names.push_back("T" + std::to_string(i));
            items.push_back(MakeItem("I" + std::to_string(i)));
        }
        return Wrapper().TransactPutToDynamoDB(std::move(names), std::move(items), Record());
    }

    int Signals() { return Board.Sent[std::string(kSignal)]; }

    void ExpectEntriesInOrder(const Platform::ScriptedDynamoDBClient::Request& request, size_t n) {
        EXPECT_EQ(request.Operation, "TransactWriteItems");
        // A fatal check in a helper leaves only the helper. A wrong size therefore skips the loop,
        // which would index past the end, but the calling test carries on.
        ASSERT_EQ(request.Transaction.TransactItems.size(), n);
        for (size_t i = 0; i < n; ++i) {
            EXPECT_EQ(request.Transaction.TransactItems[i].TableName, "T" + std::to_string(i));
            EXPECT_EQ(request.Transaction.TransactItems[i].Item->at("Id"),
                      Platform::AttributeValue::String("I" + std::to_string(i)));
        }
    }
};

// Only exactly 200 succeeds; a transaction never reports Fail_ByHTTP or a time-out. The code comes from the
// completion, before the routine ends on the signal it then sends.
TEST_F(TransactTest, TheCompletionReportsBeforeTheRoutineEnds) {
    // An empty Status means that the request completes without any response.
    struct Case {
        std::optional<int> Status;
        Result Expected;
    };
    const Case cases[] = {
        {200, Result::Success},      {201, Result::Fail_Unknown}, {400, Result::Fail_Unknown},
        {500, Result::Fail_Unknown}, {503, Result::Fail_Unknown}, {std::nullopt, Result::Fail_Unknown},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Status ? std::to_string(*c.Status) : "no response");
        Fresh();
        const int64_t start = FrameNow();
        Platform::RoutineHandle handle{};
        bool runningAtCallback = false;
        Platform::Routine routine = Overload<2>();
        handle = Start(std::move(routine));
        ASSERT_EQ(Client->Requests().size(), 1u);
        ExpectEntriesInOrder(Client->Requests()[0], 2);
        // The body is compared as exact text, so the order of the keys and the lack of spaces
        // count too.
        EXPECT_EQ(Client->Requests()[0].Body,
                  R"({"TransactItems":[{"Put":{"Item":{"Id":{"S":"I0"}},"TableName":"T0"}},)"
                  R"({"Put":{"Item":{"Id":{"S":"I1"}},"TableName":"T1"}}]})");
        if (c.Status)
            Client->Answer(0, start + 3, *c.Status);
        else
            Client->AnswerWithoutResponse(0, start + 3);
        // Starts the count from zero, so that the single signal expected below can only be this
        // transaction's.
        Board.Sent.clear();
        // Looks at the state at the very moment of the signal: the code must already be recorded
        // and the routine still running. Passing the name on to Board keeps the count and lets the
        // routine end. Only the member is replaced and not the helper, because the transaction
        // holds on to the helper it started with. The lambda refers to locals of this pass and
        // must not be called after it.
        SS::Inner::AWSSDK::HostAppHelper->SendSignal = [&](std::string_view name) {
            runningAtCallback = Platform::Routines().IsRunning(handle) && Results.size() == 1;
            Board.Send(name);
        };
        Step(3);
        ASSERT_EQ(Results.size(), 1u);
        EXPECT_EQ(Results[0].Code, c.Expected);
        EXPECT_EQ(Results[0].Frame, start + 3);
        EXPECT_TRUE(runningAtCallback);
        EXPECT_EQ(Signals(), 1);
        EXPECT_FALSE(Platform::Routines().IsRunning(handle));
    }
}

// One pair is a single put with its codes and time-out; 2 to 15 pairs are one request of as many entries in
// argument order; 16 is an error and reports nothing.
TEST_F(TransactTest, TheListFormDispatchesByItsLength) {
    // The shortest and the longest list that make a transaction, and one between them.
    for (size_t n : {2u, 6u, 15u}) {
        SCOPED_TRACE(n);
        Fresh();
        Start(List(n));
        ASSERT_EQ(Client->Requests().size(), 1u);
        ExpectEntriesInOrder(Client->Requests()[0], n);
        Client->Answer(0, FrameNow() + 1, 200);
        Step(2);
        EXPECT_EQ(Codes(), std::vector<Result>{Result::Success});
    }

    Fresh();
    Start(List(1));
    ASSERT_EQ(Client->Requests().size(), 1u);
    EXPECT_EQ(Client->Requests()[0].Operation, "PutItem");
    EXPECT_EQ(Client->Requests()[0].TableName, "T0");
    // A 500 tells the two paths apart: a single put gives Fail_ByHTTP, where a transaction would
    // give Fail_Unknown.
    Client->Answer(0, FrameNow() + 1, 500);
    Step(1);
    EXPECT_EQ(Codes(), std::vector<Result>{Result::Fail_ByHTTP});

    Fresh();
    const int64_t start = FrameNow();
    Start(List(1));
    // No answer is scripted, so the single put runs to its last check, 601 frames after sending.
    Step(601);
    ASSERT_EQ(Results.size(), 1u);
    EXPECT_EQ(Results[0].Code, Result::Fail_TimeOut);
    EXPECT_EQ(Results[0].Frame, start + 601);

    Fresh();
    // Drops earlier messages, so that the one error counted below comes from the list of 16.
    Logs.clear();
    Start(List(16));
    Step(2);
    EXPECT_TRUE(Client->Requests().empty());
    EXPECT_TRUE(Results.empty());
    ASSERT_EQ(Errors().size(), 1u);
    // The Korean text says that TransactPutToDynamoDB is not defined. Only this part is compared,
    // so the message may have more around it.
    EXPECT_NE(Errors()[0].find("TransactPutToDynamoDB가 정의 되어 있지 않다"), std::string::npos);
}

TEST_F(TransactTest, TheOverloadsSendOneRequestOfTheirPairs) {
    // Fifteen pairs is also the longest list that is accepted.
    Start(Overload<15>());
    ASSERT_EQ(Client->Requests().size(), 1u);
    ExpectEntriesInOrder(Client->Requests()[0], 15);
}

TEST_F(TransactTest, BadListsReportFailUnknownAndSendNothing) {
    using Names = std::optional<std::vector<AWSSDK::TableName>>;
    using Items = std::optional<std::vector<AWSSDK::Item>>;
    struct Case {
        const char* Name;
        Names TableNames;
        Items ItemList;
    };
    // A missing list and an empty one are separate cases with the same outcome. In the last row
    // three names meet two items, and nothing is sent for the two pairs that would match.
    const Case cases[] = {
        {"no names", std::nullopt, Items{{MakeItem("a"), MakeItem("b")}}},
        {"no items", Names{{"T0", "T1"}}, std::nullopt},
        {"empty items", Names{std::vector<AWSSDK::TableName>{}}, Items{std::vector<AWSSDK::Item>{}}},
        {"lengths differ", Names{{"T0", "T1", "T2"}}, Items{{MakeItem("a"), MakeItem("b")}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Fresh();
        Start(Wrapper().TransactPutToDynamoDB(c.TableNames, c.ItemList, Record()));
        EXPECT_TRUE(Client->Requests().empty());
        EXPECT_EQ(Codes(), std::vector<Result>{Result::Fail_Unknown});
        // These lists are refused before a transaction begins, so no signal is due.
        EXPECT_EQ(Signals(), 0);
    }
}

// Every table name is checked before any item.
TEST_F(TransactTest, TableNamesAreCheckedBeforeItems) {
    // A false entry in ItemPresent passes a null item at that position.
    struct Case {
        const char* Name;
        AWSSDK::TableName Names[3];
        bool ItemPresent[3];
        Result Expected;
    };
    // The first row has two faults, a missing item at index 0 and an empty name at index 1.
    // Checking pair by pair would meet the item first, so the table name code proves that all
    // names are looked at beforehand. The second row shows that a missing name counts as invalid
    // just like an empty one.
    const Case cases[] = {
        {"empty second name, missing first item",
         {"T0", "", "T2"},
         {false, true, true},
         Result::Fail_HasContainInvalidTableName},
        {"missing third name",
         {"T0", "T1", std::nullopt},
         {true, true, true},
         Result::Fail_HasContainInvalidTableName},
        {"missing third item", {"T0", "T1", "T2"}, {true, true, false}, Result::Fail_HasContainInvalidItem},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Fresh();
        auto item = [&](int i) { return c.ItemPresent[i] ? MakeItem("I") : nullptr; };
        Start(Wrapper().TransactPutToDynamoDB(c.Names[0], item(0), c.Names[1], item(1), c.Names[2], item(2),
                                              Record()));
        EXPECT_TRUE(Client->Requests().empty());
        EXPECT_EQ(Codes(), std::vector<Result>{c.Expected});
        EXPECT_EQ(Signals(), 0);
    }
}

// A missing client is tested, not called: the overload reports Fail_Unknown and sends the signal that ends
// its routine; the list form reports without a signal. A client that raises while sending takes the same
// road.
TEST_F(TransactTest, WithoutAClientOrWhenSendingFailsTheErrorPathReportsAndSignals) {
    Wrapper().DynamoDBClient.reset();
    Platform::RoutineHandle overload = Start(Overload<2>());
    // Code and signal both come within Start, before any frame has passed; the routine is expected
    // to be gone one frame later.
    EXPECT_EQ(Codes(), std::vector<Result>{Result::Fail_Unknown});
    EXPECT_EQ(Signals(), 1);
    Step(1);
    EXPECT_FALSE(Platform::Routines().IsRunning(overload));

    Fresh();
    Wrapper().DynamoDBClient.reset();
    Start(List(2));
    EXPECT_EQ(Codes(), std::vector<Result>{Result::Fail_Unknown});
    EXPECT_EQ(Signals(), 0);

    Fresh();
    // Here a client exists and fails only when used, so the list form gets past its own test for a
    // client and does send the signal, unlike the list of two above.
    Client->ThrowOnSend("connection pool exhausted");
    Platform::RoutineHandle raising = Start(List(3));
    EXPECT_EQ(Codes(), std::vector<Result>{Result::Fail_Unknown});
    EXPECT_EQ(Signals(), 1);
    Step(1);
    EXPECT_FALSE(Platform::Routines().IsRunning(raising));
    // The exception shows only as the reported code and is not logged as an error.
    EXPECT_TRUE(Errors().empty());
}

// Transactions share one signal; each routine still ends only after its own completion reported, also one
// started while an earlier transaction's signal still stands.
TEST_F(TransactTest, TwoTransactionsInFlightEachEndAfterTheirOwnResult) {
    const int64_t start = FrameNow();
    // The callbacks hold this by reference, so all three transactions have to report before the
    // test returns. The steps add up to 22 frames and the last answer lands at 20.
    std::vector<std::string> order;
    Platform::RoutineHandle first = Start(Wrapper().TransactPutToDynamoDB(
        "A0", MakeItem("a"), "A1", MakeItem("a"), [&](Result r) { order.push_back("A " + EnumName(r)); }));
    Platform::RoutineHandle second = Start(Wrapper().TransactPutToDynamoDB(
        "B0", MakeItem("b"), "B1", MakeItem("b"), [&](Result r) { order.push_back("B " + EnumName(r)); }));
    // Request 0 belongs to the first transaction and request 1 to the second.
    Client->Answer(0, start + 2, 200);
    Client->Answer(1, start + 10, 500);
    Step(3);
    EXPECT_EQ(order, std::vector<std::string>{"A Success"});
    EXPECT_FALSE(Platform::Routines().IsRunning(first));
    // The first transaction's signal went out at frame 2, but the second has not reported yet and
    // must not end on it.
    EXPECT_TRUE(Platform::Routines().IsRunning(second));

    // Starts at frame 3, just after the first signal, and must also outlast the second one at
    // frame 10.
    Platform::RoutineHandle third = Start(Wrapper().TransactPutToDynamoDB(
        "C0", MakeItem("c"), "C1", MakeItem("c"), [&](Result r) { order.push_back("C " + EnumName(r)); }));
    Client->Answer(2, start + 20, 200);
    // Reaches frame 10, where the second transaction's 500 becomes Fail_Unknown.
    Step(7);
    EXPECT_EQ(order, (std::vector<std::string>{"A Success", "B Fail_Unknown"}));
    EXPECT_FALSE(Platform::Routines().IsRunning(second));
    EXPECT_TRUE(Platform::Routines().IsRunning(third));
    Step(12);
    EXPECT_EQ(order.back(), "C Success");
    EXPECT_FALSE(Platform::Routines().IsRunning(third));
}

// The transaction keeps the client and the host helper it started with.
TEST_F(TransactTest, ATransactionOutlivesASecondInit) {
    const int64_t start = FrameNow();
    Platform::RoutineHandle handle = Start(Overload<3>());
    // Once Init has replaced the wrapper, the transaction's own reference is what keeps this
    // pointer valid, so the answer has to be scripted before the frames that complete it.
    Platform::ScriptedDynamoDBClient* client = Client.get();
    Client.reset();
    SS::AWSSDK::Init();
    client->Answer(0, start + 2, 200);
    Step(3);
    EXPECT_EQ(Codes(), std::vector<Result>{Result::Success});
    // Still counted on the same board, since the signal goes through the helper from before Init.
    EXPECT_EQ(Signals(), 1);
    EXPECT_FALSE(Platform::Routines().IsRunning(handle));
}

TEST_F(TransactTest, AStoppedTransactionsLateCompletionStillReportsAndSignalsSafely) {
    const int64_t start = FrameNow();
    Platform::RoutineHandle handle = Start(Overload<2>());
    Platform::Routines().Stop(handle);
    // Stopping the routine does not withdraw its request. A stopped plain put reports nothing
    // more, but here the code comes from the completion, so the result and the signal still arrive
    // with no routine left to wait for them.
    Client->Answer(0, start + 2, 200);
    Step(3);
    EXPECT_EQ(Codes(), std::vector<Result>{Result::Success});
    EXPECT_EQ(Signals(), 1);
}

}  // namespace
}  // namespace Kiro::Testing
