/*
 * Makes the game data's passive half on first use and has it initialise the object, throwing when
 * the half is of the wrong class.
 */
#include "gamecore/interface/DB_GameData.h"

#include "app/interface/SplitDetail.h"
#include "base/interface/Exceptions.h"

namespace Kiro::UD {

DB_GameData::DB_GameData() {
    auto* passive = dynamic_cast<IDB_GameDataPassive*>(PassiveRaw());
    if (passive == nullptr)
        throw InvalidCastException("Kiro.UD.DB_GameData_Passive is no IDB_GameDataPassive.");
    passive->GameDataInit(this);
}

// Neither makes the half nor runs GameDataInit; the half appears at the first PassiveRaw().
DB_GameData::DB_GameData(KiroSystem::DontUseExtern) {}

DB_GameData::~DB_GameData() = default;

KiroSystem::Object* DB_GameData::PassiveRaw() {
    if (!_passiveRaw) _passiveRaw = App::SplitDetail::CreatePassive(Split);
    return _passiveRaw.get();
}

}  // namespace Kiro::UD
