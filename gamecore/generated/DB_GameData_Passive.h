#pragma once

#include "base/interface/AssemblyRegistry.h"
#include "gamecore/interface/DB_GameData.h"

namespace Kiro::UD {

// The generated half of the tuning table ("Kiro.UD.DB_GameData_Passive" in
// "GameCorePassive"): the defaults of play.
class DB_GameData_Passive final : public KiroSystem::Object, public IDB_GameDataPassive {
public:
    void GameDataInit(DB_GameData* data) override;
    bool IsInit() const override { return _isGameDataInit; }

private:
    bool _isGameDataInit = false;
};

}  // namespace Kiro::UD
