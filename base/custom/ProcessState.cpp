#include "base/interface/ProcessState.h"

#include "base/interface/EnumSystem.h"
#include "base/interface/Random.h"
#include "base/interface/Time.h"

namespace Kiro::KiroSystem {

void ResetProcessState() {
    EnumSystem::FocusLocalization = K::KiroSystem::Localization::KR;
    Time::s_TimeScale = 1;
    Random::SharedSlot().reset();
}

}  // namespace Kiro::KiroSystem
