#include "platform/interface/Services.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "platform/interface/FrameClock.h"
#include "platform/interface/PlatformLog.h"

namespace Platform {
namespace {

using Json = nlohmann::ordered_json;

// The action is taken by value and so lives in the coroutine itself, long after the caller's own
// copy has gone.
Routine CallAfterFrames(int frames, std::function<void()> action) {
    for (int i = 0; i < frames; ++i) co_yield WaitFrame{};
    action();
}

// Writes the whole file beside itself and renames it into place, so a crash leaves the old file or the new
// one.
bool ReplaceFile(const std::string& path, const std::string& contents) {
    // Kept in the same directory, because rename cannot move a file across file systems.
    const std::string temporary = path + ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << contents;
        // Buffered text may fail only when it is written out, so the state is tested after the
        // flush. Leaving the block closes the stream before the rename.
        out.flush();
        if (!out) return false;
    }
    return std::rename(temporary.c_str(), path.c_str()) == 0;
}

// Keeps an unreadable file for whoever wants to look at it, under a name no earlier copy holds.
void MoveAside(const std::string& path, std::string_view owner) {
    std::string aside = path + ".damaged";
    // The names tried are ".damaged", then ".damaged.1", ".damaged.2" and so on, which keeps
    // earlier copies.
    for (int n = 1; access(aside.c_str(), F_OK) == 0 && n < 1000; ++n)
        aside = path + ".damaged." + std::to_string(n);
    const bool moved = std::rename(path.c_str(), aside.c_str()) == 0;
    Log(LogSeverity::Warning, std::string(owner) + ": " + path + " is unreadable" +
                                  (moved ? "; moved to " + aside : "; it could not be moved aside") +
                                  ", starting empty");
}

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i) {
        char c = text[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != prefix[i]) return false;
    }
    return true;
}

}  // namespace

// ---- rewarded advertisements -----------------------------------------------------------------------------

LocalRewardedAds::LocalRewardedAds(RoutineRunner& runner) : _runner(runner) {}

// Waiting routines hold a plain pointer to this object and would call into freed memory if they
// ran on. The other services here with routines do the same.
LocalRewardedAds::~LocalRewardedAds() {
    _runner.StopAll(this);
}

void LocalRewardedAds::SubscribeCompleted(OutcomeHandler handler) {
    if (handler) _completed.push_back(std::move(handler));
}

void LocalRewardedAds::SubscribeSkipped(OutcomeHandler handler) {
    if (handler) _skipped.push_back(std::move(handler));
}

// With no network named, the first filling one supplies the advertisement. When none fills, the
// call is still counted but nothing becomes ready.
void LocalRewardedAds::Load(std::string_view placement) {
    ++_loads;
    if (!_filling.empty()) _ready.emplace(*_filling.begin(), std::string(placement));
}

void LocalRewardedAds::Load(int network, std::string_view placement) {
    ++_loads;
    if (_filling.contains(network)) _ready.emplace(network, std::string(placement));
}

bool LocalRewardedAds::IsReady(int network, std::string_view placement) {
    return _ready.contains(std::pair<int, std::string>(network, placement));
}

// Uses up the ready advertisement, so the next Show needs another Load. Attempts with nothing
// ready are counted too, but raise no outcome.
void LocalRewardedAds::Show(int network, std::string_view placement) {
    ++_shows;
    auto found = _ready.find(std::pair<int, std::string>(network, placement));
    if (found == _ready.end()) {
        Log(LogSeverity::Warning, "Rewarded advertisement shown without one ready; nothing is shown");
        return;
    }
    _ready.erase(found);
    // The advertisement is spent and no handler ever hears of it.
    if (_outcome == AdOutcome::Never) return;
    // Outcome and delay are passed by value: changing the settings later does not alter a showing
    // already under way.
    _runner.Start(RaiseLater(this, _delayFrames, _outcome, network, std::string(placement)), this);
}

// Affects later loads only; what is already ready stays ready.
void LocalRewardedAds::SetFills(int network, bool fills) {
    if (fills) {
        _filling.insert(network);
    } else {
        _filling.erase(network);
    }
}

// Sets the state directly, whether or not the network fills and without counting a load.
void LocalRewardedAds::SetReady(int network, std::string_view placement, bool ready) {
    if (ready) {
        _ready.emplace(network, std::string(placement));
    } else {
        _ready.erase(std::pair<int, std::string>(network, placement));
    }
}

// placement is an owned string because the view given to Show may be gone by the time the frames
// have passed.
Routine LocalRewardedAds::RaiseLater(LocalRewardedAds* self, int frames, AdOutcome outcome, int network,
                                     std::string placement) {
    for (int i = 0; i < frames; ++i) co_yield WaitFrame{};
    self->Raise(outcome, network, placement);
}

void LocalRewardedAds::Raise(AdOutcome outcome, int network, const std::string& placement) {
    // A copy: a handler may subscribe another.
    const std::vector<OutcomeHandler> handlers = outcome == AdOutcome::Completed ? _completed : _skipped;
    for (const OutcomeHandler& handler : handlers) handler(network, placement);
}

// ---- analytics -------------------------------------------------------------------------------------------

std::string_view AnalyticsStatusName(AnalyticsStatus status) {
    // There is no default case, so compilers that check switches can point out a status added
    // later. The return at the end covers values outside the enumeration.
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

// Waits a frame first, so a caller never gets its answer while still inside CheckReadiness. The
// status is the one that held when the question was asked.
Routine LocalAnalytics::Continue(AnalyticsStatus status, ReadinessContinuation continuation) {
    co_yield WaitFrame{};
    continuation(status);
}

void LocalAnalytics::CheckReadiness(ReadinessContinuation continuation) {
    if (continuation) _runner.Start(Continue(_readiness, std::move(continuation)), this);
}

void LocalAnalytics::SetUserProperty(std::string_view name, std::string_view value) {
    _properties.insert_or_assign(std::string(name), std::string(value));
}

// Builds one JSON object per event, appends it to the file if there is one, and keeps it in memory
// in any case. An event "start" in frame 12 with level 3 gives
// {"frame":12,"event":"start","params":{"level":3}}, with the user left out when no id is set.
// Nothing is recorded while collecting is off.
void LocalAnalytics::LogEvent(std::string_view name, std::span<const AnalyticsParameter> parameters) {
    if (!_collecting) return;
    Json line;
    line["frame"] = Frame().FrameCount();
    line["event"] = name;
    if (!_userId.empty()) line["user"] = _userId;
    if (!parameters.empty()) {
        // The reference stays valid only as long as no further key is added to line, so params has
        // to come last. If two parameters share a name, the later value wins.
        Json& params = line["params"];
        params = Json::object();
        for (const AnalyticsParameter& p : parameters) {
            std::visit([&](const auto& value) { params[p.Name] = value; }, p.Value);
        }
    }
    // Text that is not valid UTF-8 is written with replacement characters rather than refused.
    std::string text = line.dump(-1, ' ', false, Json::error_handler_t::replace);

    if (!_path.empty() && !_fileFailed) {
        std::ofstream out(_path, std::ios::binary | std::ios::app);
        out << text << '\n';
        out.flush();
        if (!out) {
            // After the first failure the file is not tried again, which avoids a warning for
            // every event.
            _fileFailed = true;
            Log(LogSeverity::Warning,
                "Analytics: cannot append to " + _path + "; events are kept in memory only");
        }
    }
    // Drops the oldest line once the limit is reached, so memory use does not grow with the length
    // of the session.
    if (_lines.size() == kKeptLines) _lines.pop_front();
    _lines.push_back(std::move(text));
}

// ---- game services ---------------------------------------------------------------------------------------

LocalGameServices::LocalGameServices(RoutineRunner& runner) : _runner(runner) {}

LocalGameServices::~LocalGameServices() {
    _runner.StopAll(this);
}

void LocalGameServices::Later(std::function<void()> action) {
    _runner.Start(CallAfterFrames(1, std::move(action)), this);
}

// Signs in at most once. If sign-in is set to fail, nothing changes and a later call may try
// again. The handlers known at this moment are each called a frame later; one subscribed
// afterwards is not called for this sign-in.
void LocalGameServices::Initialize() {
    if (_initialized || !_signInSucceeds) return;
    _initialized = true;
    for (const std::function<void()>& handler : _loginHandlers) Later(handler);
}

void LocalGameServices::SubscribeLoginSucceeded(std::function<void()> handler) {
    if (handler) _loginHandlers.push_back(std::move(handler));
}

void LocalGameServices::ShowLeaderboards(std::string_view leaderboard) {
    if (!_initialized) return;
    ++_leaderboardShows;
    Log(LogSeverity::Info, leaderboard.empty() ? std::string("Leaderboards shown")
                                               : "Leaderboard shown: " + std::string(leaderboard));
}

void LocalGameServices::ShowAchievements() {
    if (_initialized) Log(LogSeverity::Info, "Achievements shown");
}

void LocalGameServices::UnlockAchievement(std::string_view name) {
    // A repeated unlock returns early and so does not rewrite the file.
    if (!_initialized || _achievements.contains(name)) return;
    _achievements.emplace(name);
    Save();
}

// Keeps the highest score per board. With 500 stored, 400 changes nothing and 700 replaces it and
// is saved; done gets true both times, since it tells whether the report was accepted, not whether
// it was a record. Before sign-in nothing is stored and done gets false.
void LocalGameServices::ReportScore(std::string_view leaderboard, int64_t score, ScoreReported done) {
    const bool accepted = _initialized;
    if (accepted) {
        auto found = _best.find(leaderboard);
        // A missing board is told apart from a score of zero, so a first score is stored even if
        // it is negative.
        if (found == _best.end()) {
            _best.emplace(std::string(leaderboard), score);
            Save();
        } else if (score > found->second) {
            found->second = score;
            Save();
        }
    }
    if (done) Later([done = std::move(done), accepted] { done(accepted); });
}

void LocalGameServices::LoadPlayerScore(std::string_view leaderboard, ScoreLoaded done) {
    if (!done) return;
    // The score is read now and delivered a frame later, so a report made in between does not show
    // in it. A board without a score gives an empty optional.
    Later([done = std::move(done), name = std::string(leaderboard), score = BestScore(leaderboard)] {
        done(name, score);
    });
}

std::optional<int64_t> LocalGameServices::BestScore(std::string_view leaderboard) const {
    auto found = _best.find(leaderboard);
    if (found == _best.end()) return std::nullopt;
    return found->second;
}

// Memory is emptied first so that progress from one store does not leak into another. An empty
// path means that progress is kept in memory only.
void LocalGameServices::SetStorePath(std::string path) {
    _path = std::move(path);
    _best.clear();
    _achievements.clear();
    if (!_path.empty()) Load();
}

// Expects a layout such as {"leaderboards":{"main":500},"achievements":["first"]}. A missing key,
// a wrong type or broken JSON all end in the same catch, since the library's exceptions derive
// from std::exception.
void LocalGameServices::Load() {
    std::ifstream in(_path, std::ios::binary);
    if (!in) return;  // nothing stored yet
    try {
        const Json stored = Json::parse(in);
        const Json& boards = stored.at("leaderboards");
        const Json& unlocked = stored.at("achievements");
        if (!boards.is_object() || !unlocked.is_array()) throw std::runtime_error("unexpected layout");
        for (const auto& [name, score] : boards.items()) {
            if (!score.is_number_integer()) throw std::runtime_error("a score is not a whole number");
            _best.emplace(name, score.get<int64_t>());
        }
        for (const Json& name : unlocked) _achievements.insert(name.get<std::string>());
    } catch (const std::exception&) {
        // Entries read before the error are dropped too, so a store is taken whole or not at all.
        _best.clear();
        _achievements.clear();
        in.close();
        MoveAside(_path, "Game services");
    }
}

void LocalGameServices::Save() {
    if (_path.empty()) return;
    Json stored;
    // Set explicitly so that an empty set is written as {} or []. Left untouched, the value would
    // be null or absent, and Load would reject the file.
    stored["leaderboards"] = Json::object();
    for (const auto& [name, score] : _best) stored["leaderboards"][name] = score;
    stored["achievements"] = Json::array();
    for (const std::string& name : _achievements) stored["achievements"].push_back(name);
    if (!ReplaceFile(_path, stored.dump(-1, ' ', false, Json::error_handler_t::replace) + "\n")) {
        Log(LogSeverity::Warning, "Game services: cannot write " + _path);
    }
}

// ---- device actions --------------------------------------------------------------------------------------

bool IsOpenableUrl(std::string_view url) {
    if (url.size() > 8192) return false;
    for (char c : url) {
        // Where char is signed, a byte such as 0xC3 would be negative and count as a control
        // character; the cast lets bytes from 0x80 upwards through.
        const auto byte = static_cast<unsigned char>(c);
        if (byte <= 0x20 || byte == 0x7F) return false;
    }
    if (StartsWithNoCase(url, "http://")) return url.size() > 7;
    if (StartsWithNoCase(url, "https://")) return url.size() > 8;
    if (StartsWithNoCase(url, "mailto:")) return url.size() > 7;
    return false;
}

LocalSystemServices::LocalSystemServices() : _launcher(LaunchWithXdgOpen) {}

void LocalSystemServices::SetLauncher(Launcher launcher) {
    // An empty launcher restores the default, so OpenUrl always has something to call.
    _launcher = launcher ? std::move(launcher) : Launcher(LaunchWithXdgOpen);
}

bool LocalSystemServices::OpenUrl(std::string_view url) {
    if (!IsOpenableUrl(url)) {
        Log(LogSeverity::Warning, "Refused to open a link that is not a plain http, https or mailto address");
        return false;
    }
    return _launcher(std::string(url));
}

// Starts xdg-open through a double fork and waits only until it is known whether the exec worked.
// True means that the program started, not that a page was opened. The address is passed as one
// argument without a shell, so no character in it is interpreted by one.
bool LocalSystemServices::LaunchWithXdgOpen(const std::string& url) {
    // Everything the children need is made before forking.
    std::string program = "xdg-open";
    std::string argument = url;
    char* argv[] = {program.data(), argument.data(), nullptr};
    // The grandchild reports a failed exec through this pipe; a successful exec closes it.
    int report[2];
    // Close-on-exec is what makes silence mean success: the exec itself closes the writing end,
    // and the parent then reads end of file.
    if (pipe2(report, O_CLOEXEC) != 0) return false;

    const pid_t child = fork();
    if (child < 0) {
        close(report[0]);
        close(report[1]);
        return false;
    }
    if (child == 0) {
        // The child exits at once, so the game never waits for the browser and no zombie is left: the
        // grandchild is taken over by init.
        close(report[0]);
        const pid_t grandchild = fork();
        if (grandchild == 0) {
            execvp(argv[0], argv);
            // Saved at once, because the write that follows may change errno.
            const int error = errno;
            (void)!write(report[1], &error, sizeof error);
            // _exit skips exit handlers and stdio buffers, which the forked copy shares with the
            // game and must not run or flush a second time.
            _exit(127);
        }
        _exit(grandchild < 0 ? 1 : 0);
    }
    // The parent's own writing end has to go, or the read below would never see end of file.
    close(report[1]);
    int status = 0;
    // A signal can interrupt the wait without the child having ended, so it is repeated; the read
    // below is treated alike.
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    int error = 0;
    ssize_t got;
    while ((got = read(report[0], &error, sizeof error)) < 0 && errno == EINTR) {
    }
    close(report[0]);
    // Zero bytes read means that the exec went through; a failed one sends its error number,
    // making got positive. The exit status covers the other case, a second fork that failed.
    const bool started = WIFEXITED(status) && WEXITSTATUS(status) == 0 && got == 0;
    if (!started) Log(LogSeverity::Warning, "Could not start xdg-open to open a link");
    return started;
}

// ---- the process's services ------------------------------------------------------------------------------

namespace {

template <class Interface, class StandIn>
struct Holder {
    Interface* Installed = nullptr;
    Interface& Get() {
        if (Installed) return *Installed;
        static StandIn standIn;
        return standIn;
    }
    Interface* Set(Interface* service) {
        Interface* previous = &Get();
        Installed = service;
        return previous;
    }
};

Holder<IRewardedAds, LocalRewardedAds> s_ads;
Holder<IAnalytics, LocalAnalytics> s_analytics;
Holder<IGameServices, LocalGameServices> s_gameServices;
Holder<ISystemServices, LocalSystemServices> s_system;

}  // namespace

IRewardedAds& RewardedAds() {
    return s_ads.Get();
}
IRewardedAds* SetRewardedAds(IRewardedAds* service) {
    return s_ads.Set(service);
}
IAnalytics& Analytics() {
    return s_analytics.Get();
}
IAnalytics* SetAnalytics(IAnalytics* service) {
    return s_analytics.Set(service);
}
IGameServices& GameServices() {
    return s_gameServices.Get();
}
IGameServices* SetGameServices(IGameServices* service) {
    return s_gameServices.Set(service);
}
ISystemServices& SystemServices() {
    return s_system.Get();
}
ISystemServices* SetSystemServices(ISystemServices* service) {
    return s_system.Set(service);
}

}  // namespace Platform
