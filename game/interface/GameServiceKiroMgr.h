#pragma once

#include <cstdint>
#include <string_view>

#include "app/interface/Creator.h"
#include "app/interface/PassiveHalf.h"
#include "app/interface/SplitComponent.h"
#include "app/interface/SplitContracts.h"
#include "base/interface/AssemblyRegistry.h"

namespace Kiro::Game {

class GameServiceKiroMgr;

// The abstract base of the game-services manager's hand-written half.
class IGameServiceKiroMgr_Custom : public KiroSystem::Object {
public:
    virtual void InitService() = 0;
    virtual void ShowLeaderboardUI() = 0;
    virtual void ShowLeaderboardUI(std::string_view name) = 0;
    virtual void ShowAchievementsUI() = 0;
    virtual void UnlockAchievement(std::string_view name) = 0;
    virtual void ReportScore(int32_t score) = 0;
};

class IGameServiceKiroMgrInner_Custom : public App::IInnerCustom<GameServiceKiroMgr> {};

class IGameServiceKiroMgrPassive : public App::IPassiveHalf<GameServiceKiroMgr, IGameServiceKiroMgr_Custom> {
};

// The game-services manager (held in SS::Game::Service; scene object "GameServiceKiroMgr"): signs the player
// in to the outside game services (Platform::GameServices()), shows the leaderboard, reports a run's score
// to "Highest Score" when it beats the best score reported since the game started, and unlocks achievements
// by name. Every operation but the sign-in first asks whether the service is initialised; when it is not, on
// Android it signs in again instead, and does nothing more.
class GameServiceKiroMgr final
    : public App::SplitComponent<GameServiceKiroMgr, IGameServiceKiroMgr_Custom,
                                 IGameServiceKiroMgrInner_Custom, IGameServiceKiroMgrPassive> {
public:
    static constexpr App::SplitClass Split{"Kiro.Game.GameServiceKiroMgr", App::Layers::Game};

    void InitKiroBehavior() override { SetCanUpdate(true); }

    void InitService() { Forward().InitService(); }
    // Every leaderboard.
    void ShowLeaderboardUI() { Forward().ShowLeaderboardUI(); }
    // The named one; an empty name shows every leaderboard.
    void ShowLeaderboardUI(std::string_view name) { Forward().ShowLeaderboardUI(name); }
    void ShowAchievementsUI() { Forward().ShowAchievementsUI(); }
    void UnlockAchievement(std::string_view name) { Forward().UnlockAchievement(name); }
    void ReportScore(int32_t score) { Forward().ReportScore(score); }
};

using GameServiceKiroMgr_Passive = App::PassiveHalf<GameServiceKiroMgr>;
using GameServiceKiroMgrCreator = App::Creator<GameServiceKiroMgr>;

}  // namespace Kiro::Game
