#include "apps/runner/AllLayers.h"

#include "app/interface/ProcessState.h"
#include "base/interface/ProcessState.h"
#include "platform/interface/ProcessState.h"

namespace Brewvale {

void ResetAllProcessState() {
    Kiro::App::ResetProcessState();
    Kiro::KiroSystem::ResetProcessState();
    Platform::ResetProcessState();
}

}  // namespace Brewvale
