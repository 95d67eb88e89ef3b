#pragma once

#include <memory>

#include "app/interface/BehaviourRef.h"
#include "app/interface/ProcessState.h"

namespace Kiro::App {
class AppConfig;
class AppInfo;
class AppDynamicCode;
class AppProcess;
class AppBehavior;
class AppCommunity;
class AppKiroMgr;
}  // namespace Kiro::App

namespace Kiro::SS {

// The holder through which every layer reaches the application layer's
// objects. The start-up of the app layer fills it once, in the order
// DynamicCode, Config, Info, Process, Behavior, Community, Mgr; nothing
// replaces a field afterwards. Until then every field is unset, and the
// readiness gate of the components treats an unset Mgr as not ready.
// The components are weak handles: a destroyed one reads null.
class App {
public:
    App() = delete;

    static std::unique_ptr<::Kiro::App::AppConfig> Config;
    static std::unique_ptr<::Kiro::App::AppInfo> Info;
    static ::Kiro::App::BehaviourRef<::Kiro::App::AppDynamicCode> DynamicCode;
    static ::Kiro::App::BehaviourRef<::Kiro::App::AppProcess> Process;
    static ::Kiro::App::BehaviourRef<::Kiro::App::AppBehavior> Behavior;
    static ::Kiro::App::BehaviourRef<::Kiro::App::AppCommunity> Community;
    static ::Kiro::App::BehaviourRef<::Kiro::App::AppKiroMgr> Mgr;

private:
    friend void ::Kiro::App::ResetProcessState();
    // Unsets every field.
    static void Reset();
};

}  // namespace Kiro::SS
