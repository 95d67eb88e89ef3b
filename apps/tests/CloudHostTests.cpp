// The store taken up by a host built on the application runtime: routines on its process component, signals
// through its one-frame signals, logs through Dev. Nothing in the game does this; the binding lives here.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/tests/AppRuntimeFixture.h"
#include "base/interface/Dev.h"
#include "cloud/interface/AWSSDK.h"
#include "cloud/interface/DynamoDBWrapper.h"
#include "cloud/interface/HostAppHelper.h"
#include "cloud/interface/ProcessState.h"
#include "platform/interface/ScriptedDynamoDBClient.h"

namespace Kiro::Testing {
namespace {

using AWSSDK::Result;

// The lambdas capture nothing and look up SS::App::Process on each call, so they use whichever
// process is current at that moment. WaitSignal takes its name as an owned string and moves it on,
// while the other names are views used during the call.
void BindToApp(AWSSDK::Inner::HostAppHelper& helper) {
    helper.Log = [](std::string_view text) { Dev::Log(text); };
    helper.LogWarning = [](std::string_view text) { Dev::LogWarning(text); };
    helper.LogError = [](std::string_view text) { Dev::LogError(text); };
    helper.SendSignal = [](std::string_view name) { SS::App::Process->SendSignal(name); };
    helper.HasSignal = [](std::string_view name) { return SS::App::Process->HasSignal(name); };
    helper.WaitSeconds = [](float seconds) { return SS::App::Process->WaitSeconds(seconds); };
    helper.WaitSignal = [](std::string name) { return SS::App::Process->WaitSignal(std::move(name)); };
}

// Starts the app runtime, then the store on top of it, with a scripted client in place of a real
// database. Tests start a store routine, tell the client at which frame and with what status a
// request is answered, and step frames while watching Seen and Running.
class AppHostTest : public AppRuntimeTest {
protected:
    void SetUp() override {
        AppRuntimeTest::SetUp();
        // The app must be running before a store routine can use its process, and Init comes
        // before the helper and DynamoDB are dereferenced below.
        StartAppAndSettle();
        SS::AWSSDK::Init();
        BindToApp(*SS::Inner::AWSSDK::HostAppHelper);
        Client = std::make_shared<Platform::ScriptedDynamoDBClient>();
        SS::AWSSDK::DynamoDB->DynamoDBClient = Client;
    }
    void TearDown() override {
        // The store is reset while the app is still up, because its helper calls reach into the
        // app's process; the base fixture goes last.
        AWSSDK::ResetProcessState();
        Client.reset();
        AppRuntimeTest::TearDown();
    }

    // Each result is noted with the frame it arrived in, for example "12 T Success", so one
    // comparison checks time, order and code. The callback keeps a pointer to the fixture and must
    // not be called after the test ends.
    AWSSDK::ResultCallback Record(std::string label) {
        return [this, label](Result code) {
            Seen.push_back(std::to_string(FrameNow()) + " " + label + " " + AWSSDK::EnumName(code));
        };
    }
    std::shared_ptr<App::KiroCoroutine> Run(Platform::Routine routine) {
        return Process().KiroStartCoroutine(std::move(routine));
    }
    static bool Running(const std::shared_ptr<App::KiroCoroutine>& routine) {
        return Platform::Routines().IsRunning(routine->coroutine);
    }
    // Builds an item with a string Id as its single attribute, enough to tell the items of one
    // request apart.
    static AWSSDK::Item MakeItem(std::string id) {
        return std::make_shared<const Platform::DynamoDBItem>(
            Platform::DynamoDBItem{{"Id", Platform::AttributeValue::String(std::move(id))}});
    }

    std::shared_ptr<Platform::ScriptedDynamoDBClient> Client;
    std::vector<std::string> Seen;
};

// The completion reports at once; the signal is seen in the next frame and the wait ends one frame later.
TEST_F(AppHostTest, ATransactionEndsTwoFramesAfterItsCompletionReported) {
    // Frames are counted from here, since starting the app has already used some.
    const int64_t start = FrameNow();
    auto routine = Run(SS::AWSSDK::DynamoDB->TransactPutToDynamoDB("Users", MakeItem("a"), "Auth",
                                                                   MakeItem("b"), Record("T")));
    // The answer comes at start + 3, the signal is seen at start + 4 and the wait ends at start +
    // 5. So the routine still runs after four steps and is finished after the fifth.
    Client->Answer(0, start + 3, 200);
    Step(4);
    EXPECT_EQ(Seen, std::vector<std::string>{std::to_string(start + 3) + " T Success"});
    EXPECT_TRUE(Running(routine));
    Step(1);
    EXPECT_FALSE(Running(routine));
}

// The error path sends the signal before it asks for the wait, and the wait still ends on it.
TEST_F(AppHostTest, TheErrorPathsSignalSentBeforeTheWaitEndsIt) {
    // Without a client the request cannot be sent, which forces the error path.
    SS::AWSSDK::DynamoDB->DynamoDBClient.reset();
    auto routine = Run(SS::AWSSDK::DynamoDB->TransactPutToDynamoDB("Users", MakeItem("a"), "Auth",
                                                                   MakeItem("b"), Record("T")));
    // The result is already recorded before any frame has been stepped.
    EXPECT_EQ(Seen.size(), 1u);
    Step(2);
    EXPECT_FALSE(Running(routine));
}

// Both routines wait at the same time through the same process. If one transaction's signal could
// end the other's wait, the second routine would be gone at the first check.
TEST_F(AppHostTest, TwoTransactionsOverTheAppsSignalsEachWaitForTheirOwnResult) {
    const int64_t start = FrameNow();
    auto first =
        Run(SS::AWSSDK::DynamoDB->TransactPutToDynamoDB("A", MakeItem("a"), "A", MakeItem("b"), Record("A")));
    auto second =
        Run(SS::AWSSDK::DynamoDB->TransactPutToDynamoDB("B", MakeItem("a"), "B", MakeItem("b"), Record("B")));
    Client->Answer(0, start + 1, 200);
    Client->Answer(1, start + 8, 400);
    // At start + 4 the first, answered at start + 1, has been over since start + 3, while the
    // second has no answer yet.
    Step(4);
    EXPECT_FALSE(Running(first));
    EXPECT_TRUE(Running(second));
    // This reaches start + 10, two frames after the second answer at start + 8; its status 400 is
    // reported as Fail_Unknown.
    Step(6);
    EXPECT_EQ(Seen, (std::vector<std::string>{std::to_string(start + 1) + " A Success",
                                              std::to_string(start + 8) + " B Fail_Unknown"}));
    EXPECT_FALSE(Running(second));
}

TEST_F(AppHostTest, PutsRunOnTheProcessAndErrorsReachDev) {
    const int64_t start = FrameNow();
    Run(SS::AWSSDK::DynamoDB->PutToDynamoDBAsync("Users", MakeItem("a"), "Auth", MakeItem("b"), Record("P")));
    // One put sends two requests, numbered 0 and 1, and reports a single result once both are
    // answered.
    Client->Answer(0, start + 2, 200);
    Client->Answer(1, start + 2, 200);
    Step(2);
    EXPECT_EQ(Seen, std::vector<std::string>{std::to_string(start + 2) + " P Success"});

    // The list form fails with an exception inside the routine. It is caught and logged through
    // Dev instead of escaping into the test.
    std::vector<AWSSDK::TableName> names(16, "Users");
    std::vector<AWSSDK::Item> items(16, MakeItem("a"));
    Run(SS::AWSSDK::DynamoDB->TransactPutToDynamoDB(names, items, Record("L")));
    SS::Inner::AWSSDK::HostAppHelper->LogError("from the host helper");
    // Fatal on purpose, because the lines below index both entries.
    ASSERT_EQ(DevErrors().size(), 2u);
    EXPECT_NE(DevErrors()[0].find("caught Coroutine exception! TransactPutToDynamoDB가 정의 되어 있지 않다"),
              std::string::npos)
        << DevErrors()[0];
    EXPECT_EQ(DevErrors()[1], "from the host helper");
}

}  // namespace
}  // namespace Kiro::Testing
