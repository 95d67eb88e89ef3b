/*
 * Fills the application's global slots at start-up. Init chooses the language, then gets or
 * creates each component and stores it in SS::App, with the config and info objects made right
 * after the dynamic code component. Each component goes through Usable, which adds a missing one
 * to the scene or, failing that, logs and gives null. A creation failure rethrown by Usable ends
 * Init and leaves the later slots untouched.
 */
#include "app/interface/AppInit.h"

#include <exception>
#include <string>

#include "app/interface/App.h"
#include "app/interface/AppBehavior.h"
#include "app/interface/AppCommunity.h"
#include "app/interface/AppConfig.h"
#include "app/interface/AppDynamicCode.h"
#include "app/interface/AppInfo.h"
#include "app/interface/AppKiroMgr.h"
#include "app/interface/AppProcess.h"
#include "app/interface/InnerApp.h"
#include "base/interface/Dev.h"
#include "base/interface/EnumSystem.h"
#include "platform/interface/GameObject.h"
#include "platform/interface/Trace.h"

namespace Kiro::SS::Inner::Init {
namespace {

// What a creator returned, made usable: a scene object of the component's name
// without the component gives none, and every later use of the holder would then
// fail far from the cause. The object is given the component instead.
template <class X>
X* Usable(X* made) {
    if (made != nullptr) return made;
    const std::string name(X::Split.ShortName());
    Platform::GameObject* found = Platform::GameObject::Find(name);
    Dev::LogError("AppInit: the scene object \"" + name + "\" has no " + std::string(X::Split.FullName) +
                  " component, so the creator gave none; start-up adds one to " +
                  (found ? "that object" : "a new object under \"BehaviorRoot\"") + ".");
    if (found != nullptr) {
        made = found->AddComponent<X>();
    } else {
        made = Platform::GameObject::Create(name)->AddComponent<X>();
        // Only a newly made object is placed under the behavior root; one found in the scene keeps
        // its parent.
        if (made != nullptr) made->Owner().SetParent(SS::Inner::App::BehaviorRoot());
    }
    if (made == nullptr) {
        Dev::LogError("AppInit: " + std::string(X::Split.FullName) +
                      " could not be made; SS::App stays without it.");
        return nullptr;
    }
    // A failure stored while the component was being created surfaces here, before the pointer can
    // reach its slot.
    if (std::exception_ptr failure = made->TakeCreationFailure()) std::rethrow_exception(failure);
    return made;
}

}  // namespace

void AppInit::Init() {
    // Set before the components are made, so code that runs during their creation already finds
    // the chosen language.
    KiroSystem::EnumSystem::FocusLocalization = GetLocalization();
    Platform::TraceEvent("app-init", K::KiroSystem::EnumName(KiroSystem::EnumSystem::FocusLocalization));

    SS::App::DynamicCode = Usable(::Kiro::App::AppDynamicCodeCreator::GetOrCreate());
    SS::App::Config = std::make_unique<::Kiro::App::AppConfig>();
    SS::App::Info = std::make_unique<::Kiro::App::AppInfo>();
    // Process must be in its slot before Mgr is created: AppKiroMgr::OnCreated starts the
    // end-of-frame routine on it and, if it is absent, only logs an error.
    SS::App::Process = Usable(::Kiro::App::AppProcessCreator::GetOrCreate());
    SS::App::Behavior = Usable(::Kiro::App::AppBehaviorCreator::GetOrCreate());
    // The manager subscribes to this bus in InitKiroBehavior and skips that step without a message
    // when the slot is empty.
    SS::App::Community = Usable(::Kiro::App::AppCommunityCreator::GetOrCreate());
    SS::App::Mgr = Usable(::Kiro::App::AppKiroMgrCreator::GetOrCreate());
}

}  // namespace Kiro::SS::Inner::Init
