#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <sstream>
#include <string>
#include <vector>

#include "cloud/tests/ChildProcess.h"
#include "cloud/tests/CurlFixture.h"
#include "platform/interface/PlatformLog.h"
#include "platform/interface/Trace.h"
#include "platform/tests/TempFolder.h"

namespace Kiro::Testing {
namespace {

using AWSSDK::Result;
using Kind = FaultServer::Kind;

std::vector<std::string> Keys(const nlohmann::json& object) {
    std::vector<std::string> keys;
    for (const auto& [key, value] : object.items()) keys.push_back(key);
    return keys;
}

// Whatever the store or the connection does, only a complete 200 answer is Success: other answers are
// Fail_ByHTTP for a put and Fail_Unknown for a transaction, and an answer that never completes is no
// response.
TEST_F(CurlTest, FaultsGiveTheirCodesAndNeverSuccess) {
    struct Case {
        const char* Name;
        FaultServer::Behaviour Behaviour;
        Result Put;
        Result Transaction;
    };
    const Case cases[] = {
        {"server error",
         {Kind::Answer, 500, R"({"__type":"InternalServerError"})"},
         Result::Fail_ByHTTP,
         Result::Fail_Unknown},
        {"unavailable", {Kind::Answer, 503, "{}"}, Result::Fail_ByHTTP, Result::Fail_Unknown},
        {"throttled",
         {Kind::Answer, 400,
          R"({"__type":"com.amazonaws.dynamodb.v20120810#ProvisionedThroughputExceededException"})"},
         Result::Fail_ByHTTP,
         Result::Fail_Unknown},
        {"created", {Kind::Answer, 201, "{}"}, Result::Fail_ByHTTP, Result::Fail_Unknown},
        {"cut short", {Kind::Half, 200, R"({"Consumed)"}, Result::Fail_Unknown, Result::Fail_Unknown},
        {"closed without a word", {Kind::Close}, Result::Fail_Unknown, Result::Fail_Unknown},
        {"reset mid-answer", {Kind::Reset, 200, R"({"Attrib)"}, Result::Fail_Unknown, Result::Fail_Unknown},
        {"answered", {Kind::Answer, 200, "{}"}, Result::Success, Result::Success},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Results.clear();
        Server.Then(c.Behaviour);
        Server.Then(c.Behaviour);
        Start(Wrapper().PutToDynamoDB("Users", MakeItem("a"), Record()));
        RunUntilReported();
        Start(Wrapper().TransactPutToDynamoDB("Users", MakeItem("a"), "Auth", MakeItem("b"), Record()));
        RunUntilReported(2);
        EXPECT_EQ(Codes(), (std::vector<Result>{c.Put, c.Transaction}));
    }
    EXPECT_EQ(Curl->InFlight(), 0u);
}

TEST_F(CurlTest, ARefusedPortOrAFailedHandshakeIsNoResponseWithinAFewFrames) {
    for (const std::string& endpoint : {"http://127.0.0.1:" + std::to_string(UnusedLoopbackPort()),
                                        "https://127.0.0.1:" + std::to_string(Server.Port())}) {
        SCOPED_TRACE(endpoint);
        Results.clear();
        Server.Then({Kind::Answer, 200, "{}"});
        UseClient(ShortTimeOutClient(5000, endpoint));
        Start(Wrapper().PutToDynamoDB("Users", MakeItem("a"), Record()));
        const int frames = RunUntilReported();
        EXPECT_EQ(Codes(), std::vector<Result>{Result::Fail_Unknown});
        EXPECT_LE(frames, 100);
    }
}

// A certificate that nobody vouches for is refused: verification is on.
TEST_F(CurlTest, AServerWhoseCertificateCannotBeVerifiedGivesNoResponse) {
    if (!ChildProcess::OnPath("openssl")) GTEST_SKIP() << "openssl is not on PATH";
    PlatformTesting::TempFolder folder;
    {
        ChildProcess make(
            {"openssl", "req", "-x509", "-newkey", "rsa:2048", "-nodes", "-keyout", "key.pem", "-out",
             "cert.pem", "-days", "1", "-subj", "/CN=127.0.0.1", "-addext", "subjectAltName=IP:127.0.0.1"},
            folder.Path());
        RunUntil([&] { return !make.Running(); });
    }
    const uint16_t port = UnusedLoopbackPort();
    ChildProcess server({"openssl", "s_server", "-quiet", "-www", "-accept",
                         "127.0.0.1:" + std::to_string(port), "-cert", "cert.pem", "-key", "key.pem"},
                        folder.Path());
    ASSERT_TRUE(WaitForLoopbackPort(port, std::chrono::seconds(10))) << server.Output();
    UseClient(ShortTimeOutClient(5000, "https://127.0.0.1:" + std::to_string(port)));
    std::optional<Platform::DynamoDBCompletion> result;
    Curl->Call("ListTables", "{}", [&](const Platform::DynamoDBCompletion& c) { result = c; });
    RunUntil([&] { return result.has_value(); });
    ASSERT_TRUE(result);
    EXPECT_FALSE(result->HasResponse());
    EXPECT_NE(result->Error.find("certificate"), std::string::npos) << result->Error;
}

// The transaction has no time-out of its own; the client's ends it.
TEST_F(CurlTest, ASilentServerEndsATransactionByTheClientsTimeOut) {
    UseClient(ShortTimeOutClient(300));
    Server.Then({Kind::Never});
    std::string error;
    Curl->Call("DescribeLimits", "{}", [&](const Platform::DynamoDBCompletion& c) { error = c.Error; });
    Server.Then({Kind::Never});
    const auto started = std::chrono::steady_clock::now();
    Start(Wrapper().TransactPutToDynamoDB("Users", MakeItem("a"), "Auth", MakeItem("b"), Record()));
    RunUntilReported();
    EXPECT_EQ(Codes(), std::vector<Result>{Result::Fail_Unknown});
    EXPECT_GE(std::chrono::steady_clock::now() - started, std::chrono::milliseconds(250));
    EXPECT_NE(error.find("imeout"), std::string::npos) << error;
}

// An answer after the put's last check lands in the slot the completion holds and changes nothing.
TEST_F(CurlTest, ALateAnswerComesAfterThePutTimedOut) {
    Server.Then({Kind::Late, 200, "{}"});
    Start(Wrapper().PutToDynamoDB("Users", MakeItem("a"), Record()));
    ASSERT_TRUE(RunUntilRequests(1));
    Step(601);
    ASSERT_EQ(Codes(), std::vector<Result>{Result::Fail_TimeOut});
    Server.Release();
    RunUntil([&] { return Curl->InFlight() == 0; });
    EXPECT_EQ(Curl->InFlight(), 0u);
    EXPECT_EQ(Results.size(), 1u);
}

TEST_F(CurlTest, TheSixRequestsOfAParallelPutFlyTogether) {
    for (int i = 0; i < 6; ++i) Server.Then({Kind::Late, 200, "{}"});
    auto call = [](auto&&... args) {
        return Wrapper().PutToDynamoDBAsync(std::forward<decltype(args)>(args)...);
    };
    Start(WithPairs<6>(call, Record()));
    EXPECT_TRUE(RunUntilRequests(6));
    EXPECT_TRUE(Results.empty());
    Server.Release();
    RunUntilReported();
    EXPECT_EQ(Codes(), std::vector<Result>{Result::Success});
}

// The server sees one signed POST per request, with the protocol's headers and only the members the request
// names; a table name cannot add members.
TEST_F(CurlTest, TheServerSeesTheTargetTheContentTypeTheMembersAndASignatureScopedToTheEnvironment) {
    const std::string sneaky = R"(Users","ConditionExpression":"attribute_not_exists(Id))";
    Start(Wrapper().PutToDynamoDB(sneaky, MakeItem("a\"b\n"), Record()));
    Start(Wrapper().TransactPutToDynamoDB("Users", MakeItem("a"), "Auth", MakeItem("b"), Record()));
    RunUntilReported(2);
    EXPECT_EQ(Codes(), (std::vector<Result>{Result::Success, Result::Success}));
    std::vector<FaultServer::Request> requests = Server.Requests();
    ASSERT_EQ(requests.size(), 2u);
    if (requests[0].Header("x-amz-target").find("Transact") != std::string::npos)
        std::swap(requests[0], requests[1]);

    const std::string scope = "Credential=" + Credentials.KeyId + "/";
    const std::string region = "/" + Credentials.Region + "/dynamodb/aws4_request";
    for (const FaultServer::Request& request : requests) {
        EXPECT_EQ(request.Method, "POST");
        EXPECT_EQ(request.Target, "/");
        EXPECT_EQ(request.Header("content-type"), "application/x-amz-json-1.0");
        EXPECT_EQ(request.Header("x-amz-security-token"), Credentials.Token);
        EXPECT_EQ(request.Headers.count("x-amz-date"), 1u);
        const std::string authorization = request.Header("authorization");
        EXPECT_EQ(authorization.rfind("AWS4-HMAC-SHA256 " + scope, 0), 0u) << authorization;
        EXPECT_NE(authorization.find(region), std::string::npos) << authorization;
        EXPECT_NE(authorization.find("x-amz-security-token"), std::string::npos) << authorization;
        EXPECT_EQ(authorization.find(Credentials.Secret), std::string::npos);
    }
    EXPECT_EQ(requests[0].Header("x-amz-target"), "DynamoDB_20120810.PutItem");
    const nlohmann::json put = nlohmann::json::parse(requests[0].Body);
    EXPECT_EQ(Keys(put), (std::vector<std::string>{"Item", "TableName"}));
    EXPECT_EQ(put["TableName"], sneaky);
    EXPECT_EQ(put["Item"], (nlohmann::json{{"Id", {{"S", "a\"b\n"}}}}));

    EXPECT_EQ(requests[1].Header("x-amz-target"), "DynamoDB_20120810.TransactWriteItems");
    const nlohmann::json transaction = nlohmann::json::parse(requests[1].Body);
    EXPECT_EQ(Keys(transaction), std::vector<std::string>{"TransactItems"});
    ASSERT_EQ(transaction["TransactItems"].size(), 2u);
    for (const nlohmann::json& entry : transaction["TransactItems"]) {
        EXPECT_EQ(Keys(entry), std::vector<std::string>{"Put"});
        EXPECT_EQ(Keys(entry["Put"]), (std::vector<std::string>{"Item", "TableName"}));
    }
    EXPECT_EQ(transaction["TransactItems"][0]["Put"]["TableName"], "Users");
    EXPECT_EQ(transaction["TransactItems"][1]["Put"]["TableName"], "Auth");
}

TEST_F(CurlTest, EveryAttributeTypeTravelsInItsWireForm) {
    Platform::DynamoDBItem item{
        {"s", Platform::AttributeValue::String("text")},
        {"n", Platform::AttributeValue::Number("-12.5")},
        {"b", Platform::AttributeValue::Binary(std::string("\x00\xff\x10", 3))},
        {"t", Platform::AttributeValue::Bool(true)},
        {"z", Platform::AttributeValue::Null()},
        {"m", Platform::AttributeValue::Map({{"inner", Platform::AttributeValue::Number("1")}})},
        {"l", Platform::AttributeValue::List(
                  {Platform::AttributeValue::String("x"), Platform::AttributeValue::Bool(false)})},
        {"ss", Platform::AttributeValue::StringSet({"a", "b"})},
        {"ns", Platform::AttributeValue::NumberSet({"1", "2"})},
        {"bs", Platform::AttributeValue::BinarySet({"ab", "c"})},
    };
    Start(Wrapper().PutToDynamoDB("Users", std::make_shared<const Platform::DynamoDBItem>(item), Record()));
    RunUntilReported();
    ASSERT_EQ(Server.Requests().size(), 1u);
    EXPECT_EQ(nlohmann::json::parse(Server.Requests()[0].Body)["Item"], nlohmann::json::parse(R"({
        "s": {"S": "text"}, "n": {"N": "-12.5"}, "b": {"B": "AP8Q"}, "t": {"BOOL": true}, "z": {"NULL": true},
        "m": {"M": {"inner": {"N": "1"}}}, "l": {"L": [{"S": "x"}, {"BOOL": false}]},
        "ss": {"SS": ["a", "b"]}, "ns": {"NS": ["1", "2"]}, "bs": {"BS": ["YWI=", "Yw=="]}})"));
}

// Transfers run beside the game, but their completions are called on the main thread, from the frame's input
// phase, so a put's check in the same frame already sees them.
TEST_F(CurlTest, CompletionsRunOnTheMainThreadBeforeTheFramesRoutines) {
    const std::thread::id main = std::this_thread::get_id();
    std::vector<Platform::FrameStep> steps;
    std::vector<bool> onMain;
    for (int i = 0; i < 3; ++i)
        Curl->Call("DescribeLimits", "{}", [&](const Platform::DynamoDBCompletion&) {
            steps.push_back(Platform::FrameDriver::Process().CurrentStep());
            onMain.push_back(std::this_thread::get_id() == main);
        });
    RunUntil([&] { return steps.size() == 3; });
    EXPECT_EQ(steps, std::vector<Platform::FrameStep>(3, Platform::FrameStep::InputDispatch));
    EXPECT_EQ(onMain, std::vector<bool>(3, true));
}

// A request that cannot be made still ends in one completion, at the next poll and not inside the call.
TEST_F(CurlTest, ALocalFailureCompletesAtTheNextPoll) {
    std::vector<std::string> errors;
    auto note = [&](const Platform::DynamoDBCompletion& c) {
        EXPECT_FALSE(c.HasResponse());
        errors.push_back(c.Error);
    };
    Curl->Call("Get\r\nX-Injected: 1", "{}", note);
    Curl->PutItem(std::string("\xff\xfe"), nullptr, note);
    EXPECT_TRUE(errors.empty());
    Curl->Poll();
    EXPECT_EQ(errors.size(), 2u);
    EXPECT_TRUE(Server.Requests().empty());
}

TEST_F(CurlTest, ADestroyedClientAbortsItsTransfersAndCallsNothing) {
    Server.Then({Kind::Never});
    bool called = false;
    Curl->Call("DescribeLimits", "{}", [&](const Platform::DynamoDBCompletion&) { called = true; });
    ASSERT_TRUE(RunUntilRequests(1));
    Wrapper().DynamoDBClient.reset();
    Curl.reset();
    Step(3);
    EXPECT_FALSE(called);
}

TEST_F(CurlTest, FromEnvironmentReadsOnlyItsVariablesAndNamesWhatIsMissing) {
    struct Case {
        const char* Name;
        std::map<std::string, const char*> Variables;
        std::string Endpoint;  // empty: no client, and `Error` holds this text
        std::string Error;
    };
    const Case cases[] = {
        {"nothing set",
         {{"AWS_ACCESS_KEY_ID", nullptr}, {"AWS_SECRET_ACCESS_KEY", nullptr}, {"AWS_REGION", nullptr}},
         "",
         "AWS_ACCESS_KEY_ID, AWS_SECRET_ACCESS_KEY, AWS_REGION or AWS_DEFAULT_REGION not set"},
        {"no secret", {{"AWS_SECRET_ACCESS_KEY", nullptr}}, "", "AWS_SECRET_ACCESS_KEY not set"},
        {"the default region",
         {{"AWS_REGION", nullptr},
          {"AWS_DEFAULT_REGION", "ap-northeast-2"},
          {"AWS_ENDPOINT_URL_DYNAMODB", nullptr}},
         "https://dynamodb.ap-northeast-2.amazonaws.com/",
         ""},
        {"the general endpoint",
         {{"AWS_ENDPOINT_URL_DYNAMODB", nullptr}, {"AWS_ENDPOINT_URL", "http://127.0.0.1:8000"}},
         "http://127.0.0.1:8000/",
         ""},
        {"credentials in the endpoint",
         {{"AWS_ENDPOINT_URL_DYNAMODB", "http://user:pass@127.0.0.1:8000"}},
         "",
         "must be an http or https URL"},
        {"another scheme",
         {{"AWS_ENDPOINT_URL_DYNAMODB", "ftp://127.0.0.1"}},
         "",
         "must be an http or https URL"},
        {"a region that is no name", {{"AWS_REGION", "eu:west"}}, "", "the region"},
        {"a token that would end its header",
         {{"AWS_SESSION_TOKEN", "abc\r\nX-Evil: 1"}},
         "",
         "session token"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        ScopedEnvironment local;
        for (const auto& [name, value] : c.Variables) local.Set(name, value);
        Platform::CurlDynamoDBClient::Made made = Platform::CurlDynamoDBClient::FromEnvironment(false);
        if (c.Endpoint.empty()) {
            EXPECT_EQ(made.Client, nullptr);
            EXPECT_NE(made.Error.find(c.Error), std::string::npos) << made.Error;
            EXPECT_EQ(made.Error.find(Credentials.Secret), std::string::npos);
            EXPECT_EQ(made.Error.find(Credentials.Token), std::string::npos);
        } else {
            ASSERT_NE(made.Client, nullptr) << made.Error;
            EXPECT_EQ(made.Client->Endpoint(), c.Endpoint);
        }
    }
}

// Every road a request can take, with the log, the trace and the standard error watched: none of them holds
// the secret, the token or a signature.
TEST_F(CurlTest, NothingLoggedTracedOrThrownHoldsTheSecretOrTheToken) {
    std::ostringstream trace;
    Platform::ProcessTrace().SetOutput(&trace);
    std::string logged;
    Platform::LogWriter previous = Platform::SetLogWriter([&](Platform::LogSeverity, std::string_view m) {
        logged += m;
        logged += '\n';
    });
    fflush(stderr);
    const int savedStderr = ::dup(2);
    FILE* captured = std::tmpfile();
    ::dup2(::fileno(captured), 2);

    Server.Then({Kind::Answer, 500, "{}"});
    Server.Then({Kind::Reset, 200, "{"});
    Server.Then({Kind::Answer, 200, "{}"});
    Start(Wrapper().PutToDynamoDB("Users", MakeItem("a"), Record()));
    RunUntilReported(1);
    Start(Wrapper().PutToDynamoDB("Users", MakeItem("a"), Record()));
    RunUntilReported(2);
    Start(Wrapper().TransactPutToDynamoDB("Users", MakeItem("a"), "Auth", MakeItem("b"), Record()));
    RunUntilReported(3);
    UseClient(ShortTimeOutClient(5000, "http://127.0.0.1:" + std::to_string(UnusedLoopbackPort())));
    Start(Wrapper().PutToDynamoDB("Users", MakeItem("a"), Record()));
    RunUntilReported(4);
    std::string thrown;
    Curl->Call("DescribeLimits", "{", [&](const Platform::DynamoDBCompletion& c) {
        thrown += c.Error;
        throw std::runtime_error("a completion that throws " + c.Error);
    });
    RunUntil([&] { return Curl->InFlight() == 0; });
    for (const char* endpoint : {"http://k:v@127.0.0.1", "gopher://x"}) {
        ScopedEnvironment local;
        local.Set("AWS_ENDPOINT_URL_DYNAMODB", endpoint);
        thrown += Platform::CurlDynamoDBClient::FromEnvironment(false).Error;
    }

    fflush(stderr);
    ::dup2(savedStderr, 2);
    ::close(savedStderr);
    std::string errorOutput;
    std::rewind(captured);
    for (int ch; (ch = std::fgetc(captured)) != EOF;) errorOutput += static_cast<char>(ch);
    std::fclose(captured);
    Platform::SetLogWriter(std::move(previous));
    Platform::ProcessTrace().SetOutput(nullptr);

    EXPECT_EQ(Results.size(), 4u);
    for (const std::string& text : {logged, trace.str(), errorOutput, thrown}) {
        EXPECT_EQ(text.find(Credentials.Secret), std::string::npos) << text;
        EXPECT_EQ(text.find(Credentials.Token), std::string::npos) << text;
        EXPECT_EQ(text.find("Signature="), std::string::npos) << text;
        EXPECT_EQ(text.find("Authorization"), std::string::npos) << text;
    }
    EXPECT_NE(logged.find("A cloud store completion failed"), std::string::npos);
}

}  // namespace
}  // namespace Kiro::Testing
