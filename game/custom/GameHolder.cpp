/*
 * Defines the static manager handles of SS::Game, fills them in GameInit::Init and empties them
 * through ResetProcessState.
 */
#include "game/interface/AdsKiroMgr.h"
#include "game/interface/FirebaseAnalytics.h"
#include "game/interface/Game.h"
#include "game/interface/GameServiceKiroMgr.h"
#include "game/interface/ProcessState.h"

namespace Kiro::SS {

::Kiro::App::BehaviourRef<::Kiro::Game::AdsKiroMgr> Game::AdsMgr;
::Kiro::App::BehaviourRef<::Kiro::Game::GameServiceKiroMgr> Game::Service;
::Kiro::App::BehaviourRef<::Kiro::Game::FirebaseAnalytics> Game::Analytics;

// Only the handles are cleared; they are weak, so this does not itself destroy the managers.
void Game::Reset() {
    AdsMgr.Reset();
    Service.Reset();
    Analytics.Reset();
}

void Inner::Init::GameInit::Init() {
    Game::AdsMgr = ::Kiro::Game::AdsKiroMgrCreator::GetOrCreate();
    Game::Service = ::Kiro::Game::GameServiceKiroMgrCreator::GetOrCreate();
    Game::Analytics = ::Kiro::Game::FirebaseAnalyticsCreator::GetOrCreate();
}

}  // namespace Kiro::SS

namespace Kiro::Game {

// Game names this function as a friend, which lets it reach the private Reset.
void ResetProcessState() {
    SS::Game::Reset();
}

}  // namespace Kiro::Game
