/*
 * Records analytics events locally: while collecting is on, an event becomes one line of JSON,
 * appended to a file if a path is set and also kept in a bounded list in memory. Readiness is
 * answered a frame later by a routine started with this object as its owner, which is why the
 * destructor stops those routines.
 */
#include "platform/interface/Analytics.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/interface/FrameClock.h"
#include "platform/interface/PlatformLog.h"

namespace Platform {
namespace {

using Json = nlohmann::ordered_json;

}  // namespace

std::string_view AnalyticsStatusName(AnalyticsStatus status) {
    switch (status) {
        case AnalyticsStatus::Available:
            return "Available";
        case AnalyticsStatus::UnavailableMissing:
            return "UnavailableMissing";
        case AnalyticsStatus::UnavailableUpdating:
            return "UnavailableUpdating";
        case AnalyticsStatus::UnavailableOther:
            return "UnavailableOther";
    }
    return "UnavailableOther";
}

LocalAnalytics::LocalAnalytics(RoutineRunner& runner) : _runner(runner) {}

LocalAnalytics::~LocalAnalytics() {
    _runner.StopAll(this);
}

// The parameters are taken by value so that they live in the coroutine's frame across the yield;
// references could dangle by then.
Routine LocalAnalytics::Continue(AnalyticsStatus status, ReadinessContinuation continuation) {
    co_yield WaitFrame{};
    continuation(status);
}

void LocalAnalytics::CheckReadiness(ReadinessContinuation continuation) {
    // The status is the one held at the time of the call; a change during the waiting frame is not
    // seen.
    if (continuation) _runner.Start(Continue(_readiness, std::move(continuation)), this);
}

void LocalAnalytics::SetUserProperty(std::string_view name, std::string_view value) {
    _properties.insert_or_assign(std::string(name), std::string(value));
}

void LocalAnalytics::LogEvent(std::string_view name, std::span<const AnalyticsParameter> parameters) {
    if (!_collecting) return;
    Json line;
    line["frame"] = Frame().FrameCount();
    line["event"] = name;
    if (!_userId.empty()) line["user"] = _userId;
    if (!parameters.empty()) {
        Json& params = line["params"];
        params = Json::object();
        for (const AnalyticsParameter& p : parameters) {
            // A repeated parameter name overwrites the earlier value.
            std::visit([&](const auto& value) { params[p.Name] = value; }, p.Value);
        }
    }
    // Text that is not valid UTF-8 is written with replacement characters rather than refused.
    std::string text = line.dump(-1, ' ', false, Json::error_handler_t::replace);

    // While _fileFailed is set the file is not tried again, so a bad path warns once and not for
    // every event.
    if (!_path.empty() && !_fileFailed) {
        std::ofstream out(_path, std::ios::binary | std::ios::app);
        out << text << '\n';
        // The flush makes a failed write show in the stream's state before it is tested.
        out.flush();
        if (!out) {
            _fileFailed = true;
            Log(LogSeverity::Warning,
                "Analytics: cannot append to " + _path + "; events are kept in memory only");
        }
    }
    if (_lines.size() == kKeptLines) _lines.pop_front();
    _lines.push_back(std::move(text));
}

}  // namespace Platform
