#include "gamecore/interface/ProcessState.h"

#include "gamecore/interface/DB.h"
#include "gamecore/interface/GameCore.h"
#include "gamecore/interface/UD.h"

namespace Kiro::GameCore {

void ResetProcessState() {
    SS::GameCore::Reset();
    SS::UD::Reset();
    SS::DB::Reset();
}

}  // namespace Kiro::GameCore
