#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "app/interface/CustomHalf.h"
#include "game/interface/GameServiceKiroMgr.h"
#include "platform/interface/GameServices.h"

namespace Kiro::Game {

// The hand-written half of the game-services manager ("Kiro.Game.GameServiceKiroMgr_Custom" in "GameCustom").
class GameServiceKiroMgr_Custom final : public App::CustomHalf<GameServiceKiroMgr, IGameServiceKiroMgr_Custom,
                                                               IGameServiceKiroMgrInner_Custom> {
public:
    static constexpr std::string_view HighestScore = "Highest Score";
    static constexpr std::string_view BeginnerAchievement = "Beginner Brewvale";

    // Keeps the component; the best score reported starts at 0.
    void Init(GameServiceKiroMgr* component) override;
    void InitService() override;
    void ShowLeaderboardUI() override;
    void ShowLeaderboardUI(std::string_view name) override;
    void ShowAchievementsUI() override;
    void UnlockAchievement(std::string_view name) override;
    // Reports a score above the best one reported since start. That best score rises only when a report
    // completes with success, so a report that fails does not hold back the next one.
    void ReportScore(int32_t score) override;
    std::string SourcePathCustom() const override;

    // Named after the runtime's enable and disable notices, but the half is a plain object and nothing calls
    // them: the sign-in handler is never subscribed, and the best score starts at 0 at every start.
    void OnEnable();
    void OnDisable();
    // Takes the player's score on "Highest Score" from the service as the best one reported.
    void OnUserLoginSucceeded();

    int32_t UserScore() const { return _userScore; }

    static void DescribeMembers(KiroSystem::TypeInfo& type);

private:
    // The service's answer when it is initialised; otherwise, on Android, a new sign-in.
    bool ReadyOrSignInAgain();

    int32_t _userScore = 0;
    Platform::IGameServices::Subscription _loginSubscription = 0;
};

}  // namespace Kiro::Game
