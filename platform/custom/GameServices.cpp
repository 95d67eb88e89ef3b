/*
 * Stands in for an online game service on the local machine, with best scores and achievements
 * held in memory and, when a path is set, in a JSON file. Until Initialize succeeds, scores and
 * unlocks are not recorded. Callbacks go through Later, which runs them on the RoutineRunner after
 * a frame wait, so a caller is not called back from inside its own request. Changes to the records
 * call Save at once.
 */
#include "platform/interface/GameServices.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "platform/interface/PlatformLog.h"
#include "platform/interface/SafeFile.h"

namespace Platform {
namespace {

using Json = nlohmann::ordered_json;

// Both parameters are taken by value because the coroutine resumes after the caller has returned,
// when references could dangle.
Routine CallAfterFrames(int frames, std::function<void()> action) {
    for (int i = 0; i < frames; ++i) co_yield WaitFrame{};
    action();
}

}  // namespace

LocalGameServices::LocalGameServices(RoutineRunner& runner) : _runner(runner) {}

LocalGameServices::~LocalGameServices() {
    // Later starts its routines with this object as owner; stopping them by that owner keeps
    // pending callbacks from running after it is gone.
    _runner.StopAll(this);
}

void LocalGameServices::Later(std::function<void()> action) {
    _runner.Start(CallAfterFrames(1, std::move(action)), this);
}

void LocalGameServices::Initialize() {
    // A second call does nothing, so handlers are not notified twice. When sign-in does not
    // succeed, _initialized stays false and a later call can try again.
    if (_initialized || !_signInSucceeds) return;
    _initialized = true;
    for (const std::function<void()>& handler : _loginHandlers) Later(handler);
}

void LocalGameServices::SubscribeLoginSucceeded(std::function<void()> handler) {
    // An empty function would throw when called, so it is dropped here. Handlers are called from
    // Initialize, so one added after it has succeeded is stored but not run.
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
    // A repeated unlock returns here and spares a file write.
    if (!_initialized || _achievements.contains(name)) return;
    _achievements.emplace(name);
    Save();
}

void LocalGameServices::ReportScore(std::string_view leaderboard, int64_t score, ScoreReported done) {
    // Tells whether the service took the report, not whether it was a record: with a best of 50,
    // reporting 40 still gives true but changes and saves nothing, while 60 is stored and saved.
    const bool accepted = _initialized;
    if (accepted) {
        auto found = _best.find(leaderboard);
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
    // The score is looked up now, so a report made before the callback runs does not show in it.
    // The name is copied because the view may not live that long.
    Later([done = std::move(done), name = std::string(leaderboard), score = BestScore(leaderboard)] {
        done(name, score);
    });
}

std::optional<int64_t> LocalGameServices::BestScore(std::string_view leaderboard) const {
    auto found = _best.find(leaderboard);
    if (found == _best.end()) return std::nullopt;
    return found->second;
}

void LocalGameServices::SetStorePath(std::string path) {
    _path = std::move(path);
    // The records belong to the old path, so they are dropped before the new file is read. An
    // empty path keeps the store in memory.
    _best.clear();
    _achievements.clear();
    _saveRefused = false;
    if (!_path.empty()) Load();
}

void LocalGameServices::Load() {
    SafeFile::RemoveStaleTemporaries(_path);
    SafeFile::ReadResult read = SafeFile::Read(_path);
    if (read.State == SafeFile::Status::Missing) return;  // nothing stored yet
    if (read.State == SafeFile::Status::NotRegular) {
        _saveRefused = true;
        Log(LogSeverity::Error,
            "Game services: " + read.Error + "; it is left as it is, and the store is kept in memory only");
        return;
    }
    try {
        // A failed read joins parse and layout errors in the one handler below.
        if (!read.Ok()) throw std::runtime_error(read.Error);
        const Json stored = Json::parse(read.Bytes);
        const Json& boards = stored.at("leaderboards");
        const Json& unlocked = stored.at("achievements");
        if (!boards.is_object() || !unlocked.is_array()) throw std::runtime_error("unexpected layout");
        for (const auto& [name, score] : boards.items()) {
            // A number written as 3.0 is refused too, since JSON reads it as floating point.
            if (!score.is_number_integer()) throw std::runtime_error("a score is not a whole number");
            _best.emplace(name, score.get<int64_t>());
        }
        for (const Json& name : unlocked) _achievements.insert(name.get<std::string>());
    } catch (const std::exception&) {
        // The error may come halfway through, after some entries were added; clearing avoids
        // keeping half a file.
        _best.clear();
        _achievements.clear();
        SafeFile::AsideResult moved = SafeFile::MoveAside(_path);
        // Saving over a file that could not be moved would lose it.
        _saveRefused = !moved.Ok() && moved.State != SafeFile::Status::Missing;
        Log(LogSeverity::Warning, "Game services: " + _path + " is unreadable" +
                                      (moved.Ok() ? "; moved to " + moved.Path
                                                  : "; it could not be moved aside (" + moved.Error +
                                                        ") and is kept, with nothing saved over it") +
                                      ", starting empty");
    }
}

void LocalGameServices::Save() {
    if (_path.empty() || _saveRefused) return;
    Json stored;
    stored["leaderboards"] = Json::object();
    for (const auto& [name, score] : _best) stored["leaderboards"][name] = score;
    stored["achievements"] = Json::array();
    for (const std::string& name : _achievements) stored["achievements"].push_back(name);
    // The replace handler puts a substitute character where a name is not valid UTF-8; the default
    // handler would throw out of Save. Mode 0600 lets just the file's owner read and write it.
    SafeFile::Result written =
        SafeFile::Replace(_path, stored.dump(-1, ' ', false, Json::error_handler_t::replace) + "\n",
                          {.Permissions = 0600, .CreateDirectories = true});
    if (!written.Ok())
        Log(LogSeverity::Warning, "Game services: cannot write " + _path + ": " + written.Error);
}

}  // namespace Platform
