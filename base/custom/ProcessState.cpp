#include "base/interface/ProcessState.h"

#include "base/interface/Common.h"
#include "base/interface/EnumSystem.h"
#include "base/interface/Random.h"
#include "base/interface/Text.h"
#include "base/interface/Time.h"
#include "base/interface/TimeOld.h"
#include "base/interface/TypeInfo.h"

namespace Kiro::KiroSystem {

void ResetProcessState() {
    EnumSystem::FocusLocalization = K::KiroSystem::Localization::KR;
    Time::s_TimeScale = 1;
    Random::SharedSlot().reset();
    Common::GeneratorSlot().reset();
    TimeOld::Reset();
    Text::Reset();
    Kiro::TypeInfo::Registry().clear();
}

}  // namespace Kiro::KiroSystem
