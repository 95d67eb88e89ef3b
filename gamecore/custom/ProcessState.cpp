/*
 * Resets the game core's process-wide state holder by holder, including both DynamoDB holders,
 * since neither of their resets covers the other.
 */
#include "gamecore/interface/ProcessState.h"

#include "gamecore/interface/DB.h"
#include "gamecore/interface/DynamodDB.h"
#include "gamecore/interface/GameCore.h"
#include "gamecore/interface/LogicCommon_AutoGen.h"
#include "gamecore/interface/UD.h"

namespace Kiro::GameCore {

void ResetProcessState() {
    SS::GameCore::Reset();
    SS::UD::Reset();
    SS::DB::Reset();
    SS::DynamodDB::Reset();
    SS::Inner::DynamodDB::Reset();
    SS::Logic::Reset();
}

}  // namespace Kiro::GameCore
