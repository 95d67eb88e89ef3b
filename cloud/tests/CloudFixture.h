#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <thread>
#include <tuple>
#include <utility>
#include <vector>

#include "cloud/interface/AWSSDK.h"
#include "cloud/interface/DynamoDBWrapper.h"
#include "cloud/interface/HostAppHelper.h"
#include "cloud/interface/ProcessState.h"
#include "platform/interface/FrameClock.h"
#include "platform/interface/Routine.h"
#include "platform/interface/ScriptedDynamoDBClient.h"
#include "platform/tests/SceneFixture.h"

namespace Kiro::AWSSDK {
inline void PrintTo(Result result, std::ostream* out) {
    *out << EnumName(result);
}
}  // namespace Kiro::AWSSDK

namespace Kiro::Testing {

inline int64_t FrameNow() {
    return Platform::Frame().FrameCount();
}

// A host's signals in their simplest form: a signal counts during the frame it was sent in and the next, and
// a wait ends in the step that finds it, so a signal sent just before the wait ends it at once.
class SignalBoard {
public:
    void Send(std::string_view name) {
        ++Sent[std::string(name)];
        _stamps[std::string(name)] = FrameNow();
    }
    bool Has(std::string_view name) const {
        auto it = _stamps.find(std::string(name));
        return it != _stamps.end() && it->second >= FrameNow() - 1;
    }
    static Platform::Routine Wait(SignalBoard* board, std::string name) {
        while (!board->Has(name)) co_yield Platform::WaitFrame{};
    }

    std::map<std::string, int, std::less<>> Sent;

private:
    std::map<std::string, int64_t, std::less<>> _stamps;
};

// A result as the callback saw it, with the frame it came in.
struct Reported {
    AWSSDK::Result Code;
    int64_t Frame;
};

// Frames of the process frame driver over an empty scene, a fresh wrapper with a scripted client, and the
// host helper bound to a signal board.
class CloudTest : public PlatformTesting::SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        AWSSDK::ResetProcessState();
        Fresh();
    }

    // A new wrapper, client and helper, with no routine running and nothing reported: a case of a table.
    void Fresh() {
        Platform::Routines().StopEverything();
        Results.clear();
        Board = SignalBoard();
        SS::AWSSDK::Init();
        Client = std::make_shared<Platform::ScriptedDynamoDBClient>();
        Wrapper().DynamoDBClient = Client;
        BindBoard(*SS::Inner::AWSSDK::HostAppHelper, Board);
    }

    void TearDown() override {
        AWSSDK::ResetProcessState();
        Client.reset();
        SceneTest::TearDown();
    }

    static void BindBoard(AWSSDK::Inner::HostAppHelper& helper, SignalBoard& board) {
        helper.SendSignal = [&board](std::string_view name) { board.Send(name); };
        helper.HasSignal = [&board](std::string_view name) { return board.Has(name); };
        helper.WaitSignal = [&board](std::string name) { return SignalBoard::Wait(&board, std::move(name)); };
    }

    static AWSSDK::DynamoDBWrapper& Wrapper() { return *SS::AWSSDK::DynamoDB; }

    // A callback that appends to `Results`.
    AWSSDK::ResultCallback Record() {
        return [this](AWSSDK::Result code) { Results.push_back({code, FrameNow()}); };
    }

    Platform::RoutineHandle Start(Platform::Routine routine) {
        return Platform::Routines().Start(std::move(routine));
    }

    static AWSSDK::Item MakeItem(std::string id) {
        return std::make_shared<const Platform::DynamoDBItem>(
            Platform::DynamoDBItem{{"Id", Platform::AttributeValue::String(std::move(id))}});
    }

    // The operation `call` of the wrapper with pairs ("T0", item "I0") ... ("T<N-1>", item "I<N-1>"), then
    // the callback.
    template <size_t N, class Call>
    static Platform::Routine WithPairs(Call call, AWSSDK::ResultCallback callback) {
        return [&]<size_t... I>(std::index_sequence<I...>) {
            return std::apply(call, std::tuple_cat(std::make_tuple(AWSSDK::TableName("T" + std::to_string(I)),
                                                                   MakeItem("I" + std::to_string(I)))...,
                                                   std::make_tuple(std::move(callback))));
        }
        (std::make_index_sequence<N>{});
    }

    // Runs frames, 2 ms apart, until `done` holds or the wall-clock limit passes; the frames it ran.
    int RunUntil(const std::function<bool()>& done,
                 std::chrono::milliseconds limit = std::chrono::seconds(10)) {
        const auto end = std::chrono::steady_clock::now() + limit;
        int frames = 0;
        while (!done() && std::chrono::steady_clock::now() < end) {
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            Step(1);
            ++frames;
        }
        return frames;
    }

    int RunUntilReported(size_t count = 1) {
        return RunUntil([&] { return Results.size() >= count; });
    }

    std::vector<AWSSDK::Result> Codes() const {
        std::vector<AWSSDK::Result> codes;
        for (const Reported& r : Results) codes.push_back(r.Code);
        return codes;
    }

    std::shared_ptr<Platform::ScriptedDynamoDBClient> Client;
    SignalBoard Board;
    std::vector<Reported> Results;
};

}  // namespace Kiro::Testing
