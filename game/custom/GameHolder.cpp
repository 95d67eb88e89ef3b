#include "game/interface/FirebaseAnalytics.h"
#include "game/interface/Game.h"
#include "game/interface/ProcessState.h"

namespace Kiro::SS {

::Kiro::App::BehaviourRef<::Kiro::Game::FirebaseAnalytics> Game::Analytics;

void Game::Reset() {
    Analytics.Reset();
}

void Inner::Init::GameInit::Init() {
    Game::Analytics = ::Kiro::Game::FirebaseAnalyticsCreator::GetOrCreate();
}

}  // namespace Kiro::SS

namespace Kiro::Game {

void ResetProcessState() {
    SS::Game::Reset();
}

}  // namespace Kiro::Game
