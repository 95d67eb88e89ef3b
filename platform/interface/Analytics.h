#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <variant>

#include "platform/interface/Routine.h"

// Analytics, as a phone runtime offers it to the game. The interface lets a real service be plugged in; the
// local stand-in is what the process uses until another is installed. The readiness check answers through the
// routine runner a frame later, on the main thread and never inside the call that asked for it.
namespace Platform {

enum class AnalyticsStatus { Available, UnavailableMissing, UnavailableUpdating, UnavailableOther };
// "Available", "UnavailableMissing", "UnavailableUpdating", "UnavailableOther".
std::string_view AnalyticsStatusName(AnalyticsStatus status);

// The service's predefined user property that says how the player signed up.
inline constexpr std::string_view kSignUpMethodProperty = "sign_up_method";

struct AnalyticsParameter {
    std::string Name;
    std::variant<int64_t, double, std::string> Value;
};

class IAnalytics {
public:
    using ReadinessContinuation = std::function<void(AnalyticsStatus)>;

    virtual ~IAnalytics() = default;
    // Checks (and where it can, repairs) what the service needs; the continuation runs later on the main
    // thread.
    virtual void CheckReadiness(ReadinessContinuation continuation) = 0;
    virtual void SetCollectionEnabled(bool enabled) = 0;
    virtual void SetUserProperty(std::string_view name, std::string_view value) = 0;
    virtual void SetUserId(std::string_view id) = 0;
    virtual void SetSessionTimeoutSeconds(int64_t seconds) = 0;
    virtual void LogEvent(std::string_view name, std::span<const AnalyticsParameter> parameters) = 0;

    void LogEvent(std::string_view name) { LogEvent(name, std::span<const AnalyticsParameter>{}); }
    void LogEvent(std::string_view name, const AnalyticsParameter& parameter) {
        LogEvent(name, std::span<const AnalyticsParameter>(&parameter, 1));
    }
};

// Writes each event as one JSON line, to memory (the last `kKeptLines`) and, once a path is set, appended to
// that file: {"frame":12,"event":"GameResult","user":"...","params":{"name":value}} ("user" once set,
// "params" when there are any). The frame, not the wall clock, keeps headless runs reproducible. Each line
// written is traced as "analytics <event>".
class LocalAnalytics final : public IAnalytics {
public:
    static constexpr size_t kKeptLines = 256;

    explicit LocalAnalytics(RoutineRunner& runner = Routines());
    ~LocalAnalytics() override;

    using IAnalytics::LogEvent;
    void CheckReadiness(ReadinessContinuation continuation) override;
    void SetCollectionEnabled(bool enabled) override { _collecting = enabled; }
    void SetUserProperty(std::string_view name, std::string_view value) override;
    void SetUserId(std::string_view id) override { _userId = id; }
    void SetSessionTimeoutSeconds(int64_t seconds) override { _sessionTimeout = seconds; }
    // Dropped while collection is off.
    void LogEvent(std::string_view name, std::span<const AnalyticsParameter> parameters) override;

    // What the readiness check reports; `Available` unless set.
    void SetReadiness(AnalyticsStatus status) { _readiness = status; }
    // Empty keeps the lines in memory only.
    void SetOutputPath(std::string path) { _path = std::move(path); }

    const std::deque<std::string>& Lines() const { return _lines; }
    bool CollectionEnabled() const { return _collecting; }
    const std::string& UserId() const { return _userId; }
    const std::map<std::string, std::string, std::less<>>& UserProperties() const { return _properties; }
    int64_t SessionTimeoutSeconds() const { return _sessionTimeout; }

private:
    static Routine Continue(AnalyticsStatus status, ReadinessContinuation continuation);

    RoutineRunner& _runner;
    AnalyticsStatus _readiness = AnalyticsStatus::Available;
    bool _collecting = true;
    bool _fileFailed = false;
    std::string _userId;
    std::map<std::string, std::string, std::less<>> _properties;
    int64_t _sessionTimeout = 0;
    std::string _path;
    std::deque<std::string> _lines;
};

// The process's service: the local stand-in unless another was installed. The setter returns the previous
// service; null restores the stand-in. An installed service must outlive its installation.

IAnalytics& Analytics();
IAnalytics* SetAnalytics(IAnalytics* service);

}  // namespace Platform
