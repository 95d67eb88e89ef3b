#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/interface/Routine.h"

// Game services (sign-in, leaderboards, achievements), as a phone runtime offers them to the game. The
// interface lets a real service be plugged in; the local stand-in is what the process uses until another is
// installed. Completions arrive through the routine runner a frame later, on the main thread and never inside
// the call that asked for them.
namespace Platform {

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
// file is replaced whole (SafeFile); an unreadable one is moved aside to "<path>.damaged-<UTC time>" and the
// service starts empty. A path that names anything but a regular file is left alone, and the store is then
// kept in memory and never saved; so is one whose damaged file cannot be moved aside. Completions come one
// frame later.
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
    // Set when writing the file would replace something that must be kept.
    bool _saveRefused = false;
    bool _initialized = false;
    bool _signInSucceeds = true;
    int _leaderboardShows = 0;
};

// The process's service: the local stand-in unless another was installed. The setter returns the previous
// service; null restores the stand-in. An installed service must outlive its installation.

IGameServices& GameServices();
IGameServices* SetGameServices(IGameServices* service);

}  // namespace Platform
