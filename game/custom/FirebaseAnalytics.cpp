/*
 * Sends a statistic's name as an analytics event, or nothing while Analytics is unset.
 */
#include "game/interface/FirebaseAnalytics.h"

#include "game/interface/Game.h"

namespace Kiro::Game {

void SendStatistic(K::GameCore::MiniGameStatistics::E statistic) {
    if (SS::Game::Analytics) SS::Game::Analytics->Event(MiniGameStatistics_Extention::ToString(statistic));
}

}  // namespace Kiro::Game
