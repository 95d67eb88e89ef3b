/*
 * Holds the application-wide slots through which other code reaches the configuration, the info
 * and the five components; AppInit::Init fills them and Reset empties them together.
 */
#include "app/interface/App.h"

#include "app/interface/AppConfig.h"
#include "app/interface/AppInfo.h"

namespace Kiro::SS {

std::unique_ptr<::Kiro::App::AppConfig> App::Config;
std::unique_ptr<::Kiro::App::AppInfo> App::Info;
::Kiro::App::BehaviourRef<::Kiro::App::AppDynamicCode> App::DynamicCode;
::Kiro::App::BehaviourRef<::Kiro::App::AppProcess> App::Process;
::Kiro::App::BehaviourRef<::Kiro::App::AppBehavior> App::Behavior;
::Kiro::App::BehaviourRef<::Kiro::App::AppCommunity> App::Community;
::Kiro::App::BehaviourRef<::Kiro::App::AppKiroMgr> App::Mgr;

void App::Reset() {
    // Resetting a unique_ptr destroys its object, so pointers taken from Config or Info dangle
    // after this.
    Config.reset();
    Info.reset();
    DynamicCode.Reset();
    Process.Reset();
    Behavior.Reset();
    Community.Reset();
    Mgr.Reset();
}

}  // namespace Kiro::SS
