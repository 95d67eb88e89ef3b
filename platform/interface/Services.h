#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "platform/interface/Routine.h"

// The outside services a phone runtime offers the game: rewarded advertisements, analytics, game services
// (sign-in, leaderboards, achievements) and a few device actions (open a link, quit, vibrate). Each is an
// interface, so that a real service can be plugged in, with a local stand-in that the process uses until
// another is installed. Answers of the stand-ins that a real service gives later (an advertisement's outcome,
// the analytics readiness check, a score report's completion) arrive through the routine runner a set number
// of frames later, so they come on the main thread and never inside the call that asked for them.
namespace Platform {

// -----------------------------------------------------------------------------------------------------------
// Rewarded advertisements. Networks are numbered from 0 in the game's own order; placements are the service's
// predefined placement names.

inline constexpr std::string_view kDefaultAdPlacement = "DefaultRewarded";

class IRewardedAds {
public:
    using OutcomeHandler = std::function<void(int network, const std::string& placement)>;

    virtual ~IRewardedAds() = default;
    virtual void GrantConsent(bool granted) = 0;
    // Outcome events: the player watched the advertisement to its end, or skipped it.
    virtual void SubscribeCompleted(OutcomeHandler handler) = 0;
    virtual void SubscribeSkipped(OutcomeHandler handler) = 0;
    // Loads for a placement on a network of the service's choosing, or on the given one.
    virtual void Load(std::string_view placement) = 0;
    virtual void Load(int network, std::string_view placement) = 0;
    virtual bool IsReady(int network, std::string_view placement) = 0;
    virtual void Show(int network, std::string_view placement) = 0;
};

enum class AdOutcome { Completed, Skipped, Never };

// Nothing is ready unless configured: no network fills a load, so the game sees no advertisement at all.
class LocalRewardedAds final : public IRewardedAds {
public:
    explicit LocalRewardedAds(RoutineRunner& runner = Routines());
    ~LocalRewardedAds() override;

    void GrantConsent(bool granted) override { _consent = granted; }
    void SubscribeCompleted(OutcomeHandler handler) override;
    void SubscribeSkipped(OutcomeHandler handler) override;
    void Load(std::string_view placement) override;
    void Load(int network, std::string_view placement) override;
    bool IsReady(int network, std::string_view placement) override;
    // A shown advertisement is used up; its outcome follows after the outcome delay. Showing one that is not
    // ready shows nothing and reports nothing, as a failing service would.
    void Show(int network, std::string_view placement) override;

    // Whether loads on that network succeed.
    void SetFills(int network, bool fills);
    void SetReady(int network, std::string_view placement, bool ready);
    // The outcome of every later show; `Completed` unless set.
    void SetOutcome(AdOutcome outcome) { _outcome = outcome; }
    // Frames between a show and its outcome; 1 unless set.
    void SetOutcomeDelayFrames(int frames) { _delayFrames = frames < 0 ? 0 : frames; }

    bool ConsentGranted() const { return _consent; }
    int LoadCount() const { return _loads; }
    int ShowCount() const { return _shows; }

private:
    void Raise(AdOutcome outcome, int network, const std::string& placement);
    static Routine RaiseLater(LocalRewardedAds* self, int frames, AdOutcome outcome, int network,
                              std::string placement);

    RoutineRunner& _runner;
    std::vector<OutcomeHandler> _completed;
    std::vector<OutcomeHandler> _skipped;
    std::set<int> _filling;
    std::set<std::pair<int, std::string>, std::less<>> _ready;
    AdOutcome _outcome = AdOutcome::Completed;
    int _delayFrames = 1;
    bool _consent = false;
    int _loads = 0;
    int _shows = 0;
};

// -----------------------------------------------------------------------------------------------------------
// Analytics.

enum class AnalyticsStatus { Available, UnavailableMissing, UnavailableUpdating, UnavailableOther };
std::string_view AnalyticsStatusName(AnalyticsStatus status);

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
// "params" when there are any). The frame, not the wall clock, keeps headless runs reproducible.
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

// -----------------------------------------------------------------------------------------------------------
// Game services: sign-in, leaderboards, achievements.

class IGameServices {
public:
    using ScoreReported = std::function<void(bool success)>;
    using ScoreLoaded = std::function<void(const std::string& leaderboard, std::optional<int64_t> score)>;

    virtual ~IGameServices() = default;
    // Starts the service, which signs the player in.
    virtual void Initialize() = 0;
    virtual bool IsInitialized() const = 0;
    virtual void SubscribeLoginSucceeded(std::function<void()> handler) = 0;
    // An empty name shows every leaderboard.
    virtual void ShowLeaderboards(std::string_view leaderboard) = 0;
    virtual void ShowAchievements() = 0;
    virtual void UnlockAchievement(std::string_view name) = 0;
    virtual void ReportScore(std::string_view leaderboard, int64_t score, ScoreReported done) = 0;
    virtual void LoadPlayerScore(std::string_view leaderboard, ScoreLoaded done) = 0;
};

// A local leaderboard (the player's best score per leaderboard) and achievement list, kept in a small JSON
// file once a path is set: {"leaderboards":{"Highest Score":1500},"achievements":["Beginner Brewvale"]}. The
// file is replaced whole through a temporary file; an unreadable one is moved aside to "<path>.damaged"
// (numbered when that name is taken) and the service starts empty. Completions come one frame later.
class LocalGameServices final : public IGameServices {
public:
    explicit LocalGameServices(RoutineRunner& runner = Routines());
    ~LocalGameServices() override;

    void Initialize() override;
    bool IsInitialized() const override { return _initialized; }
    void SubscribeLoginSucceeded(std::function<void()> handler) override;
    void ShowLeaderboards(std::string_view leaderboard) override;
    void ShowAchievements() override;
    // Ignored until initialised, as the service would.
    void UnlockAchievement(std::string_view name) override;
    // Keeps the better of the stored and the reported score; reports failure until initialised.
    void ReportScore(std::string_view leaderboard, int64_t score, ScoreReported done) override;
    void LoadPlayerScore(std::string_view leaderboard, ScoreLoaded done) override;

    // Loads the store from that file (empty: memory only).
    void SetStorePath(std::string path);
    // Whether signing in works; it does unless set.
    void SetSignInSucceeds(bool succeeds) { _signInSucceeds = succeeds; }

    std::optional<int64_t> BestScore(std::string_view leaderboard) const;
    bool IsUnlocked(std::string_view name) const { return _achievements.contains(name); }
    int LeaderboardShows() const { return _leaderboardShows; }

private:
    void Load();
    void Save();
    void Later(std::function<void()> action);

    RoutineRunner& _runner;
    std::string _path;
    std::map<std::string, int64_t, std::less<>> _best;
    std::set<std::string, std::less<>> _achievements;
    std::vector<std::function<void()>> _loginHandlers;
    bool _initialized = false;
    bool _signInSucceeds = true;
    int _leaderboardShows = 0;
};

// -----------------------------------------------------------------------------------------------------------
// Device actions.

class ISystemServices {
public:
    virtual ~ISystemServices() = default;
    // Opens an http, https or mailto link in the desktop's handler; false when refused or not started.
    virtual bool OpenUrl(std::string_view url) = 0;
    // Asks the main loop to end after the current frame.
    virtual void Quit() = 0;
    virtual bool QuitRequested() const = 0;
    virtual void Vibrate() = 0;
};

// Only http, https and mailto links, without spaces or control characters, are handed to a launcher.
bool IsOpenableUrl(std::string_view url);

class LocalSystemServices final : public ISystemServices {
public:
    using Launcher = std::function<bool(const std::string& url)>;

    LocalSystemServices();
    bool OpenUrl(std::string_view url) override;
    void Quit() override { _quit = true; }
    bool QuitRequested() const override { return _quit; }
    // A desktop does not vibrate; the calls are only counted.
    void Vibrate() override { ++_vibrations; }

    // Replaces what starts the handler (tests, headless runs); empty restores `LaunchWithXdgOpen`.
    void SetLauncher(Launcher launcher);
    void ClearQuit() { _quit = false; }
    int VibrateCount() const { return _vibrations; }

    // Runs `xdg-open <url>` detached, with the URL as its single argument and no shell in between. True when
    // xdg-open was started.
    static bool LaunchWithXdgOpen(const std::string& url);

private:
    Launcher _launcher;
    bool _quit = false;
    int _vibrations = 0;
};

// -----------------------------------------------------------------------------------------------------------
// The process's services: the local stand-ins unless another was installed. Each setter returns the previous
// service; null restores the stand-in. An installed service must outlive its installation.

IRewardedAds& RewardedAds();
IRewardedAds* SetRewardedAds(IRewardedAds* service);
IAnalytics& Analytics();
IAnalytics* SetAnalytics(IAnalytics* service);
IGameServices& GameServices();
IGameServices* SetGameServices(IGameServices* service);
ISystemServices& SystemServices();
ISystemServices* SetSystemServices(ISystemServices* service);

}  // namespace Platform
