// Puts against a real local store, read back through the same client. The store starts once for this program
// (it takes seconds), so these cases run in one process.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <vector>

#include "cloud/tests/CurlFixture.h"
#include "cloud/tests/store/LocalStore.h"

namespace Kiro::Testing {
namespace {

using AWSSDK::Result;

// Waits (bounded) for one request's completion, polling by hand.
Platform::DynamoDBCompletion CallAndWait(Platform::CurlDynamoDBClient& client, std::string_view operation,
                                         const nlohmann::json& body,
                                         std::chrono::milliseconds limit = std::chrono::seconds(10)) {
    // The callback fills this optional, so an empty value means that no answer has come yet.
    std::optional<Platform::DynamoDBCompletion> result;
    client.Call(operation, body.dump(), [&](const Platform::DynamoDBCompletion& c) { result = c; });
    const auto end = std::chrono::steady_clock::now() + limit;
    while (!result && std::chrono::steady_clock::now() < end) {
        // The result is tested again right after Poll, so a request that finishes there returns
        // without another 10 ms sleep.
        client.Poll();
        if (!result) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    // A timeout comes back as a completion with no Response and an error text. Callers therefore
    // test Response before they read Status or Body.
    return result ? *result : Platform::DynamoDBCompletion{std::nullopt, "no completion in time"};
}

// Owns the emulator process and the environment variables that point the client at it. SetUp
// brings the store up in a fixed order: start the process, set the variables, build a client, wait
// for an answer, create the tables.
class StoreEnvironment : public ::testing::Environment {
public:
    // Table() in the fixture spreads items over this list, and SetUp creates each name in it, so a
    // name added here is both created and used.
    static inline const std::vector<std::string> kTables{"Users", "Auth"};

    void SetUp() override {
        try {
            // The LocalStore constructor throws when no emulator can be started. The catch turns
            // that into a fatal test failure that carries the reason.
            _store = std::make_unique<LocalStore>();
        } catch (const std::exception& e) {
            FAIL() << e.what();
        }
        // FromEnvironment below builds its client from the environment, so these values must be in
        // place before it is called. The endpoint carries the port that this run's LocalStore
        // picked.
        _env.Set("AWS_ACCESS_KEY_ID", "LOCALSTORETEST");
        _env.Set("AWS_SECRET_ACCESS_KEY", "local-store-secret");
        _env.Set("AWS_SESSION_TOKEN", nullptr);
        _env.Set("AWS_REGION", "us-east-1");
        _env.Set("AWS_ENDPOINT_URL_DYNAMODB", _store->Url());
        _env.Set("NO_PROXY", "127.0.0.1,localhost");
        Platform::CurlDynamoDBClient::Made made = Platform::CurlDynamoDBClient::FromEnvironment(false);
        ASSERT_TRUE(made.Client) << made.Error;

        // The limit is tested only between rounds. One ListTables call may itself wait 10 s, so a
        // round begun just before 60 s can end near 70 s.
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        bool ready = false;
        while (!ready && std::chrono::steady_clock::now() < end) {
            // A process that has ended can't become ready, so this fails at once with its output
            // instead of using up the whole minute.
            ASSERT_TRUE(_store->Running()) << _store->Name << " ended:\n" << _store->Output();
            const Platform::DynamoDBCompletion listed =
                CallAndWait(*made.Client, "ListTables", nlohmann::json::object());
            // While the emulator is still starting, a call may end without a Response. That counts
            // as not ready, not as a failure, and the loop tries again.
            ready = listed.Response && listed.Response->Status == 200;
            if (!ready) std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        ASSERT_TRUE(ready) << _store->Name << " did not answer within 60 s:\n" << _store->Output();
        for (const std::string& table : kTables) {
            // The key is a single string attribute, Id. DynamoDB wants only key attributes
            // declared here, so the other fields of an item need no mention. The extra pair of
            // braces makes each value an array that holds one object.
            const Platform::DynamoDBCompletion made_table =
                CallAndWait(*made.Client, "CreateTable",
                            {{"TableName", table},
                             {"AttributeDefinitions", {{{"AttributeName", "Id"}, {"AttributeType", "S"}}}},
                             {"KeySchema", {{{"AttributeName", "Id"}, {"KeyType", "HASH"}}}},
                             {"BillingMode", "PAY_PER_REQUEST"}});
            ASSERT_TRUE(made_table.Response && made_table.Response->Status == 200)
                << "CreateTable " << table << ": "
                << (made_table.Response ? made_table.Response->Body : made_table.Error);
        }
    }

    void TearDown() override { _store.reset(); }

private:
    std::unique_ptr<LocalStore> _store;
    ScopedEnvironment _env;
};

// GoogleTest takes ownership of the environment, so nothing here may delete it. Registration
// happens during static initialisation, before RUN_ALL_TESTS, which runs SetUp once ahead of the
// tests and skips them if it fails fatally.
const auto* const s_Environment = ::testing::AddGlobalTestEnvironment(new StoreEnvironment);

// Gives each test its own client, shared with the wrapper under test, and the helpers that build
// an item and compare it with what the store holds.
class LocalStoreTest : public CloudTest {
protected:
    void SetUp() override {
        CloudTest::SetUp();
        Platform::CurlDynamoDBClient::Made made = Platform::CurlDynamoDBClient::FromEnvironment();
        ASSERT_TRUE(made.Client) << made.Error;
        Curl = made.Client;
        // The wrapper's puts and the reads in Read() now go through the same client.
        Wrapper().DynamoDBClient = Curl;
        // The tests share one store and its tables. The test's name in front of each Id keeps
        // their items apart: "one" becomes "ASinglePutIsReadBackone".
        Prefix = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    }
    void TearDown() override {
        Curl.reset();
        CloudTest::TearDown();
    }

    // Builds an item that covers string, number, list, bool, null, binary and map values. The same
    // id gives an equal item within a test, which lets ExpectStored build the expected value
    // afresh. The name has quotes and non-ASCII text to exercise escaping, and the blob has a 0xff
    // byte, which is not valid UTF-8.
    AWSSDK::Item Rich(const std::string& id) const {
        return std::make_shared<const Platform::DynamoDBItem>(Platform::DynamoDBItem{
            {"Id", Platform::AttributeValue::String(Prefix + id)},
            {"Score", Platform::AttributeValue::Number("1200")},
            {"Name", Platform::AttributeValue::String("브루베일 \"quoted\"")},
            {"Flags", Platform::AttributeValue::List(
                          {Platform::AttributeValue::Bool(true), Platform::AttributeValue::Null()})},
            {"Blob", Platform::AttributeValue::Binary(std::string("\x01\x02\xff", 3))},
            {"Record", Platform::AttributeValue::Map({{"Best", Platform::AttributeValue::Number("7")}})},
        });
    }

    // The stored item, or null when there is none.
    nlohmann::json Read(const std::string& table, const std::string& id) {
        // ConsistentRead matters because DynamoDB's default read may miss a write that has only
        // just finished.
        const Platform::DynamoDBCompletion got = CallAndWait(
            *Curl, "GetItem",
            {{"TableName", table}, {"Key", {{"Id", {{"S", Prefix + id}}}}}, {"ConsistentRead", true}});
        // EXPECT is used because ASSERT can't be used in a function that returns a value. The
        // failure is recorded and the code goes on.
        EXPECT_TRUE(got.Response && got.Response->Status == 200)
            << (got.Response ? got.Response->Body : got.Error);
        if (!got.Response) return nullptr;
        // Exceptions are off, so a malformed body gives a discarded value. contains() is false for
        // it, and the result is null.
        const nlohmann::json body = nlohmann::json::parse(got.Response->Body, nullptr, false);
        return body.contains("Item") ? body["Item"] : nlohmann::json(nullptr);
    }

    void ExpectStored(const std::string& table, const std::string& id) {
        // Both sides are compared in DynamoDB's typed JSON form, so a value stored under the wrong
        // type fails too.
        EXPECT_EQ(Read(table, id), Platform::ItemToJson(*Rich(id))) << table << " " << id;
    }

    // Wraps the index around the two tables: 0 gives Users, 1 gives Auth, 2 gives Users again and
    // 5 gives Auth.
    std::string Table(size_t i) const {
        return StoreEnvironment::kTables[i % StoreEnvironment::kTables.size()];
    }

    std::shared_ptr<Platform::CurlDynamoDBClient> Curl;
    std::string Prefix;
};

TEST_F(LocalStoreTest, ASinglePutIsReadBack) {
    Start(Wrapper().PutToDynamoDB("Users", Rich("one"), Record()));
    RunUntilReported();
    EXPECT_EQ(Codes(), std::vector<Result>{Result::Success});
    ExpectStored("Users", "one");
}

TEST_F(LocalStoreTest, SixParallelPutsAreReadBack) {
    Start(Wrapper().PutToDynamoDBAsync(Table(0), Rich("p0"), Table(1), Rich("p1"), Table(2), Rich("p2"),
                                       Table(3), Rich("p3"), Table(4), Rich("p4"), Table(5), Rich("p5"),
                                       Record()));
    RunUntilReported();
    // The six puts share one report, so exactly one Success is expected, not six.
    EXPECT_EQ(Codes(), std::vector<Result>{Result::Success});
    for (size_t i = 0; i < 6; ++i) ExpectStored(Table(i), "p" + std::to_string(i));
}

TEST_F(LocalStoreTest, TransactionsOfTwoAndFifteenPairsAreReadBack) {
    for (size_t n : {2u, 15u}) {
        SCOPED_TRACE(n);
        // The vectors below expect a single code, so the first round's report must not be left
        // over for the second.
        Results.clear();
        std::vector<AWSSDK::TableName> tables;
        std::vector<AWSSDK::Item> items;
        for (size_t i = 0; i < n; ++i) {
            tables.push_back(Table(i));
            // The id holds both n and i, as in "t2-0" and "t15-14". No entry repeats within a
            // transaction, and the second round can't pass on items left by the first.
            items.push_back(Rich("t" + std::to_string(n) + "-" + std::to_string(i)));
        }
        Start(Wrapper().TransactPutToDynamoDB(tables, items, Record()));
        RunUntilReported();
        EXPECT_EQ(Codes(), std::vector<Result>{Result::Success});
        for (size_t i = 0; i < n; ++i)
            ExpectStored(Table(i), "t" + std::to_string(n) + "-" + std::to_string(i));
    }
}

TEST_F(LocalStoreTest, APutToAMissingTableIsFailByHTTP) {
    Start(Wrapper().PutToDynamoDB("NoSuchTable", Rich("x"), Record()));
    RunUntilReported();
    // A single put to an unknown table reports Fail_ByHTTP, while the refused transaction below
    // reports Fail_Unknown.
    EXPECT_EQ(Codes(), std::vector<Result>{Result::Fail_ByHTTP});
}

// All or nothing: one entry the store refuses keeps every other entry out.
TEST_F(LocalStoreTest, ARefusedTransactionWritesNothing) {
    // The missing table stands between two valid entries, so both an earlier and a later entry are
    // shown to be kept out.
    Start(Wrapper().TransactPutToDynamoDB("Users", Rich("kept out"), "NoSuchTable", Rich("refused"), "Auth",
                                          Rich("also kept out"), Record()));
    RunUntilReported();
    EXPECT_EQ(Codes(), std::vector<Result>{Result::Fail_Unknown});
    // Read also returns null when the request itself fails, but it then records a failure of its
    // own, so a broken read can't pass for an absent item.
    EXPECT_EQ(Read("Users", "kept out"), nullptr);
    EXPECT_EQ(Read("Auth", "also kept out"), nullptr);
}

}  // namespace
}  // namespace Kiro::Testing
