#include "platform/interface/GameServices.h"

#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "platform/interface/PlatformLog.h"

namespace Platform {
namespace {

using Json = nlohmann::ordered_json;

Routine CallAfterFrames(int frames, std::function<void()> action) {
    for (int i = 0; i < frames; ++i) co_yield WaitFrame{};
    action();
}

// Writes the whole file beside itself and renames it into place, so a crash leaves the old file or the new
// one.
bool ReplaceFile(const std::string& path, const std::string& contents) {
    const std::string temporary = path + ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << contents;
        out.flush();
        if (!out) return false;
    }
    return std::rename(temporary.c_str(), path.c_str()) == 0;
}

// Keeps an unreadable file for whoever wants to look at it, under a name no earlier copy holds.
void MoveAside(const std::string& path, std::string_view owner) {
    std::string aside = path + ".damaged";
    for (int n = 1; access(aside.c_str(), F_OK) == 0 && n < 1000; ++n)
        aside = path + ".damaged." + std::to_string(n);
    const bool moved = std::rename(path.c_str(), aside.c_str()) == 0;
    Log(LogSeverity::Warning, std::string(owner) + ": " + path + " is unreadable" +
                                  (moved ? "; moved to " + aside : "; it could not be moved aside") +
                                  ", starting empty");
}

}  // namespace

LocalGameServices::LocalGameServices(RoutineRunner& runner) : _runner(runner) {}

LocalGameServices::~LocalGameServices() {
    _runner.StopAll(this);
}

void LocalGameServices::Later(std::function<void()> action) {
    _runner.Start(CallAfterFrames(1, std::move(action)), this);
}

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
    if (!_initialized || _achievements.contains(name)) return;
    _achievements.emplace(name);
    Save();
}

void LocalGameServices::ReportScore(std::string_view leaderboard, int64_t score, ScoreReported done) {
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
    _best.clear();
    _achievements.clear();
    if (!_path.empty()) Load();
}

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
        _best.clear();
        _achievements.clear();
        in.close();
        MoveAside(_path, "Game services");
    }
}

void LocalGameServices::Save() {
    if (_path.empty()) return;
    Json stored;
    stored["leaderboards"] = Json::object();
    for (const auto& [name, score] : _best) stored["leaderboards"][name] = score;
    stored["achievements"] = Json::array();
    for (const std::string& name : _achievements) stored["achievements"].push_back(name);
    if (!ReplaceFile(_path, stored.dump(-1, ' ', false, Json::error_handler_t::replace) + "\n")) {
        Log(LogSeverity::Warning, "Game services: cannot write " + _path);
    }
}

}  // namespace Platform
