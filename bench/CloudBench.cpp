// The cloud store's cost per frame: a frame in which many puts wait for their answers, and the client's poll
// when nothing is in flight. Both allocate nothing; a benchmark that sees an allocation reports it as an
// error.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "bench/AllocationCounter.h"
#include "cloud/interface/DynamoDBWrapper.h"
#include "platform/interface/CurlDynamoDBClient.h"
#include "platform/interface/FrameClock.h"
#include "platform/interface/Routine.h"
#include "platform/interface/ScriptedDynamoDBClient.h"

namespace {

// One frame's checks of 100 puts whose answers have not come. A put times out at its 601st check, so each
// repetition runs 600 frames of fresh puts.
void BM_HundredWaitingPutsCheckedInAFrame(benchmark::State& state) {
    Platform::FrameClock clock;
    Platform::RoutineRunner runner(clock);
    auto client = std::make_shared<Platform::ScriptedDynamoDBClient>(clock, false);
    auto wrapper = Kiro::AWSSDK::DynamoDBWrapper::Create();
    wrapper->DynamoDBClient = client;
    auto item = std::make_shared<const Platform::DynamoDBItem>(
        Platform::DynamoDBItem{{"Id", Platform::AttributeValue::String("player")}});
    int reported = 0;
    for (int i = 0; i < 100; ++i)
        runner.Start(
            wrapper->PutToDynamoDB("Users", item, [&reported](Kiro::AWSSDK::Result) { ++reported; }));
    KiroBench::MeasureAllocations(
        state,
        [&] {
            clock.BeginFrame(1.0f / 60);
            runner.ResumeWaiting();
        },
        "checking waiting puts allocated memory");
    if (reported != 0) state.SkipWithError("a put ended while it was measured");
    state.SetItemsProcessed(state.iterations() * 100);
}
BENCHMARK(BM_HundredWaitingPutsCheckedInAFrame)
    ->Iterations(Kiro::AWSSDK::DynamoDBWrapper::kLastCheck)
    ->Repetitions(20)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMicrosecond);

void BM_CurlPollWithNothingInFlight(benchmark::State& state) {
    Platform::DynamoDBSettings settings;
    settings.AccessKeyId = "AKIDBENCH";
    settings.SecretAccessKey = "bench";
    settings.Region = "us-east-1";
    settings.Endpoint = "http://127.0.0.1:1";
    Platform::CurlDynamoDBClient::Made made = Platform::CurlDynamoDBClient::Create(settings, false);
    if (!made.Client) {
        state.SkipWithError(made.Error.c_str());
        return;
    }
    KiroBench::MeasureAllocations(
        state, [&] { made.Client->Poll(); }, "an idle poll allocated memory");
}
BENCHMARK(BM_CurlPollWithNothingInFlight)->Unit(benchmark::kMicrosecond);

}  // namespace
