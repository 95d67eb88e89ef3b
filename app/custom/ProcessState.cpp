/*
 * Puts the process-wide statics of the application layer back to their starting values.
 */
#include "app/interface/ProcessState.h"

#include "app/interface/App.h"
#include "app/interface/AppInit.h"
#include "app/interface/CommunityApp.h"
#include "app/interface/InnerApp.h"
#include "app/interface/KiroBehaviour.h"
#include "app/interface/KiroCoroutine.h"

namespace Kiro::App {

void ResetProcessState() {
    SS::App::Reset();
    SS::Inner::App::Reset();
    SS::Community::App::Reset();
    KiroCoroutine::Reset();
    // Components that already have an id keep it; only newly assigned ids start again from 1.
    KiroBehaviour::IdMaker = 1;
    SS::Inner::Init::AppInit::SetSystemLanguageSource(nullptr);
}

}  // namespace Kiro::App
