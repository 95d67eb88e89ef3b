/*
 * Fills the game core's holders in a fixed order: the game data, the user info with its state read
 * from disk, then the sound manager. The trace comes last because it reports counts from the
 * loaded user info.
 */
#include "gamecore/interface/GameCoreInit.h"

#include <memory>

#include "gamecore/interface/DB.h"
#include "gamecore/interface/DB_GameData.h"
#include "gamecore/interface/GameCore.h"
#include "gamecore/interface/SoundKiroMgr.h"
#include "gamecore/interface/UD.h"
#include "gamecore/interface/UserInfo.h"
#include "platform/interface/Trace.h"

namespace Kiro::SS::Inner::Init {

void GameCoreInit::Init() {
    SS::DB::GameData = std::make_unique<::Kiro::UD::DB_GameData>();
    SS::UD::User = std::make_unique<Inner::UserInfo>();
    SS::UD::User->FromDisk();
    SS::GameCore::Sound = ::Kiro::GameCore::SoundKiroMgrCreator::GetOrCreate();
    Platform::TraceEvent("gamecore-init", SS::UD::User->MyRecords.size(), SS::UD::User->PlayCount);
}

}  // namespace Kiro::SS::Inner::Init
