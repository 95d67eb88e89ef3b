/*
 * Checks, frame by frame, which code single and parallel puts report and when, using a scripted
 * client in place of a network. Starting a routine sends its requests at once; the test then
 * scripts answers by request index for chosen frames, steps forward and compares what Record()
 * collected. Indices run on across routines in sending order, so a test with several puts must
 * count the requests of the earlier ones. The later tests take the client away, swap it or let
 * completions arrive after their routine has ended.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "cloud/tests/CloudFixture.h"

namespace Kiro::Testing {
namespace {

using AWSSDK::Result;

// Neither value is an HTTP status, so both can share one int with the real ones in the case
// tables.
constexpr int kNever = -1;
constexpr int kNoResponse = 0;

class PutTest : public CloudTest {
protected:
    // Scripts request k to end `delay` frames after `start`, with a status, kNoResponse or kNever.
    void Script(size_t request, int64_t start, int delay, int answer) {
        // With no answer scripted, only the routine's own time-out can end the put.
        if (answer == kNever) return;
        if (answer == kNoResponse)
            Client->AnswerWithoutResponse(request, start + delay);
        else
            Client->Answer(request, start + delay, answer);
    }

    // Turns a run-time count into one of the overloads, whose number of pairs is fixed at compile
    // time. Pass 2 to 6 only, since any other count falls into the default and sends six requests.
    Platform::Routine Parallel(size_t n) {
        // An overload set cannot be passed as an argument, so a generic lambda wraps it and the
        // overload is picked where the pairs are known.
        auto call = [](auto&&... args) {
            return Wrapper().PutToDynamoDBAsync(std::forward<decltype(args)>(args)...);
        };
        switch (n) {
            case 2:
                return WithPairs<2>(call, Record());
            case 3:
                return WithPairs<3>(call, Record());
            case 4:
                return WithPairs<4>(call, Record());
            case 5:
                return WithPairs<5>(call, Record());
            default:
                return WithPairs<6>(call, Record());
        }
    }
};

// Checks run one frame after sending with counter 0, up to counter 600 601 frames after; the completion is
// looked at before the counter, and what comes after the last check changes nothing.
TEST_F(PutTest, SinglePutReportsTheCompletionOrTheTimeOutAtTheFrameItIsChecked) {
    // Delay is the frame at which the answer lands and ReportedAfter the frame at which the code
    // must appear, both counted from the start.
    struct Case {
        const char* Name;
        int Answer;
        int Delay;
        Result Expected;
        int ReportedAfter;
    };
    // The rows at 601 and 602 pin the boundary: an answer at start + 601 is still seen by the
    // check with counter 600, while one at start + 602 finds the time-out already reported a frame
    // earlier. Only 200 succeeds, so 201 and 204 fail just as 400 and 500 do.
    const Case cases[] = {
        {"stored before the first check", 200, 1, Result::Success, 1},
        {"on a middle check", 200, 300, Result::Success, 300},
        {"stored just before the last check", 200, 601, Result::Success, 601},
        {"an error status at the last check", 500, 601, Result::Fail_ByHTTP, 601},
        {"one frame after the last check", 200, 602, Result::Fail_TimeOut, 601},
        {"never", kNever, 0, Result::Fail_TimeOut, 601},
        {"created", 201, 2, Result::Fail_ByHTTP, 2},
        {"no content", 204, 2, Result::Fail_ByHTTP, 2},
        {"throttled", 400, 2, Result::Fail_ByHTTP, 2},
        {"server error", 500, 2, Result::Fail_ByHTTP, 2},
        {"no response", kNoResponse, 3, Result::Fail_Unknown, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Fresh();
        const int64_t start = FrameNow();
        const AWSSDK::Item item = MakeItem("a");
        Platform::RoutineHandle handle = Start(Wrapper().PutToDynamoDB("Users", item, Record()));
        ASSERT_EQ(Client->Requests().size(), 1u);
        EXPECT_EQ(Client->Requests()[0].Operation, "PutItem");
        EXPECT_EQ(Client->Requests()[0].TableName, "Users");
        EXPECT_EQ(Client->Requests()[0].Item, item);
        Script(0, start, c.Delay, c.Answer);
        // Stopping one frame short and then taking a single step proves the exact frame. With
        // ReportedAfter 300, nothing may be reported after 299 frames; with 1, this steps zero
        // frames and shows that sending alone reports nothing.
        Step(c.ReportedAfter - 1);
        EXPECT_TRUE(Results.empty());
        Step(1);
        ASSERT_EQ(Results.size(), 1u);
        EXPECT_EQ(Results[0].Code, c.Expected);
        EXPECT_EQ(Results[0].Frame, start + c.ReportedAfter);
        EXPECT_FALSE(Platform::Routines().IsRunning(handle));
        // Runs past frame 602, where the answer that missed the last check lands, to show that it
        // adds no second result.
        Step(10);
        EXPECT_EQ(Results.size(), 1u);
    }
}

// The n requests go out in argument order in the first step; once all have come, the first failure in that
// order decides, and a missing one at the last check is a time-out whatever else arrived.
TEST_F(PutTest, ParallelPutSendsEveryRequestAtOnceAndTheFirstFailureDecides) {
    struct Case {
        std::vector<int> Answers;
        Result Expected;
        int ReportedAfter;
    };
    // In {200, kNoResponse, 500, 200} index 1 is the first failure, so Fail_Unknown wins and the
    // 500 behind it is not reported; the row with those two swapped gives Fail_ByHTTP. In the last
    // row five answers are there at frame 1, yet the report waits until 601 for the sixth.
    const Case cases[] = {
        {{200, 200}, Result::Success, 1},
        {{200, 500, 200}, Result::Fail_ByHTTP, 1},
        {{kNoResponse, 500}, Result::Fail_Unknown, 1},
        {{500, kNoResponse}, Result::Fail_ByHTTP, 1},
        {{200, kNoResponse, 500, 200}, Result::Fail_Unknown, 1},
        {{200, 500, kNoResponse, 200}, Result::Fail_ByHTTP, 1},
        {{200, 200, 200, 200, 204}, Result::Fail_ByHTTP, 1},
        {{200, 200, 200, 200, 200, 200}, Result::Success, 1},
        {{200, 200, 200, 200, 200, kNever}, Result::Fail_TimeOut, 601},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.Answers));
        Fresh();
        const int64_t start = FrameNow();
        Start(Parallel(c.Answers.size()));
        ASSERT_EQ(Client->Requests().size(), c.Answers.size());
        for (size_t i = 0; i < c.Answers.size(); ++i) {
            EXPECT_EQ(Client->Requests()[i].TableName, "T" + std::to_string(i));
            EXPECT_EQ(Client->Requests()[i].Item->at("Id"),
                      Platform::AttributeValue::String("I" + std::to_string(i)));
            EXPECT_EQ(Client->Requests()[i].Frame, start);
            Script(i, start, 1, c.Answers[i]);
        }
        Step(c.ReportedAfter);
        ASSERT_EQ(Results.size(), 1u);
        EXPECT_EQ(Results[0].Code, c.Expected);
        EXPECT_EQ(Results[0].Frame, start + c.ReportedAfter);
    }
}

TEST_F(PutTest, ParallelPutWaitsForItsSlowestAnswer) {
    const int64_t start = FrameNow();
    Start(Parallel(3));
    // The first argument is the slowest and lands on the very last check, so success at 601 shows
    // that the early answers were kept until then.
    Client->Answer(0, start + 601, 200);
    Client->Answer(1, start + 5, 200);
    Client->Answer(2, start + 40, 200);
    Step(600);
    EXPECT_TRUE(Results.empty());
    Step(1);
    ASSERT_EQ(Results.size(), 1u);
    EXPECT_EQ(Results[0].Code, Result::Success);
}

TEST_F(PutTest, NothingIsSentBeforeTheFirstStepAndAClientSetMeanwhileIsUsed) {
    Wrapper().DynamoDBClient.reset();
    // Creating a routine runs none of its body, so neither put looks for a client until Start, by
    // which time one is set again.
    Platform::Routine single = Wrapper().PutToDynamoDB("Users", MakeItem("a"), Record());
    Platform::Routine parallel = Parallel(2);
    Step(3);
    EXPECT_TRUE(Client->Requests().empty());
    Wrapper().DynamoDBClient = Client;
    Start(std::move(single));
    Start(std::move(parallel));
    // One request from the single put and two from the parallel one.
    EXPECT_EQ(Client->Requests().size(), 3u);
    EXPECT_TRUE(Results.empty());
}

TEST_F(PutTest, WithoutAClientEveryPutReportsFailUnknownInItsFirstStepAndSendsNothing) {
    Wrapper().DynamoDBClient.reset();
    const int64_t start = FrameNow();
    Start(Wrapper().PutToDynamoDB("Users", MakeItem("a"), Record()));
    for (size_t n = 2; n <= 6; ++n) Start(Parallel(n));
    EXPECT_TRUE(Client->Requests().empty());
    // One result from the single put and one from each parallel size, 2 to 6. All carry the
    // starting frame, as no step is taken.
    ASSERT_EQ(Results.size(), 6u);
    for (const Reported& r : Results) {
        EXPECT_EQ(r.Code, Result::Fail_Unknown);
        EXPECT_EQ(r.Frame, start);
    }
}

TEST_F(PutTest, TableNamesAndItemsGoToTheClientUnchecked) {
    Start(Wrapper().PutToDynamoDBAsync(std::string(), nullptr, std::nullopt, MakeItem("b"), Record()));
    ASSERT_EQ(Client->Requests().size(), 2u);
    EXPECT_EQ(Client->Requests()[0].TableName, "");
    EXPECT_EQ(Client->Requests()[0].Item, nullptr);
    // An empty name is written out as an empty string, whereas a missing name or a null item
    // leaves its key out of the body altogether.
    EXPECT_EQ(Client->Requests()[0].Body, R"({"TableName":""})");
    EXPECT_EQ(Client->Requests()[1].TableName, std::nullopt);
    EXPECT_EQ(Client->Requests()[1].Body, R"({"Item":{"Id":{"S":"b"}}})");
}

// A completion keeps its slot alive and a routine its client, so whatever ends first, nothing is read or
// written after it is freed (the sanitizer build checks that), and nothing is reported twice.
TEST_F(PutTest, LateCompletionsLandInLiveSlotsThatNobodyReads) {
    const int64_t start = FrameNow();
    Start(Wrapper().PutToDynamoDB("Users", MakeItem("timed out"), Record()));
    Platform::RoutineHandle stopped = Start(Parallel(2));
    Step(1);
    Platform::Routines().Stop(stopped);
    // Requests 1 and 2 belong to the stopped parallel put and request 0 to the single one. Its
    // answer at 650 comes 49 frames after its time-out at 601, and the 701 frames stepped in all
    // cover it.
    Client->Answer(1, start + 2, 200);
    Client->Answer(2, start + 3, 200);
    Client->Answer(0, start + 650, 200);
    Step(700);
    ASSERT_EQ(Results.size(), 1u);
    EXPECT_EQ(Results[0].Code, Result::Fail_TimeOut);
    EXPECT_EQ(Client->OpenCount(), 0u);
}

TEST_F(PutTest, APutGoesOnWithItsClientWhenInitReplacesTheWrapperMidPut) {
    const int64_t start = FrameNow();
    Start(Wrapper().PutToDynamoDB("Users", MakeItem("a"), Record()));
    Start(Parallel(2));
    std::weak_ptr<Platform::ScriptedDynamoDBClient> weak = Client;
    Platform::ScriptedDynamoDBClient* client = Client.get();
    // From here the wrapper and the running puts keep the client alive, and after Init only the
    // puts do. The raw pointer is valid no longer than that, hence the fatal check on the weak
    // pointer before it is used.
    Client.reset();
    Step(2);
    SS::AWSSDK::Init();
    EXPECT_EQ(Wrapper().DynamoDBClient, nullptr);
    ASSERT_FALSE(weak.expired());
    client->Answer(0, start + 4, 200);
    client->Answer(1, start + 4, 200);
    client->Answer(2, start + 5, 500);
    // The new wrapper has no client, so this put reports Fail_Unknown at frame 2, ahead of the
    // older puts that finish at frames 4 and 5.
    Start(Wrapper().PutToDynamoDB("Users", MakeItem("b"), Record()));
    Step(3);
    EXPECT_EQ(Codes(), (std::vector<Result>{Result::Fail_Unknown, Result::Success, Result::Fail_ByHTTP}));
    EXPECT_TRUE(weak.expired());
}

}  // namespace
}  // namespace Kiro::Testing
