/*
 * Defines the game core's process-wide holders and their resets. The game data and the user info
 * are owned by their holders, the sound manager is held through a BehaviourRef.
 */
#include "gamecore/interface/DB.h"
#include "gamecore/interface/DB_GameData.h"
#include "gamecore/interface/GameCore.h"
#include "gamecore/interface/SoundKiroMgr.h"
#include "gamecore/interface/UD.h"

namespace Kiro::SS {

std::unique_ptr<::Kiro::UD::DB_GameData> DB::GameData;
std::unique_ptr<Inner::UserInfo> UD::User;
::Kiro::App::BehaviourRef<::Kiro::GameCore::SoundKiroMgr> GameCore::Sound;

void DB::Reset() {
    GameData.reset();
}
void UD::Reset() {
    User.reset();
}
void GameCore::Reset() {
    Sound.Reset();
}

}  // namespace Kiro::SS
