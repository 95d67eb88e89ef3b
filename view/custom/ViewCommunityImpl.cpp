/*
 * Carries view events in both directions. The posting methods get an event from
 * CommunityPost::Next and fill in its fields, while the Call methods pass a received event to the
 * dispatcher for its type. RegisterCommunityClasses enters the implementation in the ViewPassive
 * assembly, and View::Add later creates one instance from there by name and keeps it until Reset.
 * Registration therefore has to come before the first Add.
 */
#include "view/interface/ViewCommunityImpl.h"

#include <memory>

#include "app/interface/CommunityPost.h"
#include "base/interface/Assembly.h"
#include "base/interface/Exceptions.h"

namespace Kiro::View::Inner::Community {

namespace Events = ::Kiro::View::Community;

// Next returns a reference to the event, and the field is set after that call, directly on the
// event itself. The other posting methods work the same way.
void CommunityImpl::MainMenuEvent(int32_t menuSelect) {
    App::CommunityPost::Next<Events::MainMenuEvent>().MenuSelect = menuSelect;
}

void CommunityImpl::GameMainEvent(int32_t value) {
    App::CommunityPost::Next<Events::GameMainEvent>().Value = value;
}

void CommunityImpl::GameMainViewEvent(int32_t value) {
    App::CommunityPost::Next<Events::GameMainViewEvent>().Value = value;
}

void CommunityImpl::GameStartEvent(int32_t value) {
    App::CommunityPost::Next<Events::GameStartEvent>().Value = value;
}

void CommunityImpl::GameEndEvent(int32_t value) {
    App::CommunityPost::Next<Events::GameEndEvent>().Value = value;
}

void CommunityImpl::GameResultEvent(int32_t score, const std::vector<int32_t>& comboCounts,
                                    int32_t failedCount, bool canViewAds, float playTime) {
    // Held by reference on purpose: with a plain auto the fields would be set on a copy and not on
    // the posted event.
    auto& e = App::CommunityPost::Next<Events::GameResultEvent>();
    e.Score = score;
    e.ComboCounts = comboCounts;
    e.FailedCount = failedCount;
    e.CanViewAds = canViewAds;
    e.PlayTime = playTime;
}

void CommunityImpl::OpenOption(int32_t value) {
    App::CommunityPost::Next<Events::OpenOption>().Value = value;
}

void CommunityImpl::ActionOption(int32_t eventId, int32_t value) {
    auto& e = App::CommunityPost::Next<Events::ActionOption>();
    e.EventId = eventId;
    e.Value = value;
}

void CommunityImpl::RefreshOption(int32_t value) {
    App::CommunityPost::Next<Events::RefreshOption>().Value = value;
}

void CommunityImpl::OpenCommonPopup(K::View::PuzzlePopupEvent::E eventId, int32_t value) {
    auto& e = App::CommunityPost::Next<Events::OpenCommonPopup>();
    e.EventId = eventId;
    e.Value = value;
}

// Here value is a bool, while OpenCommonPopup takes an int32_t under the same field name.
void CommunityImpl::ActionCommonPopup(K::View::PuzzlePopupEvent::E eventId, bool value) {
    auto& e = App::CommunityPost::Next<Events::ActionCommonPopup>();
    e.EventId = eventId;
    e.Value = value;
}

void CommunityImpl::ChangeLanguage(int32_t value) {
    App::CommunityPost::Next<Events::ChangeLanguage>().Value = value;
}

void CommunityImpl::CloseViewGroup(K::View::ViewGroup::E viewGroupKind) {
    App::CommunityPost::Next<Events::CloseViewGroup>().ViewGroupKind = viewGroupKind;
}

// The template argument picks the dispatcher, so it has to name the same event type that e really
// holds. A new event needs both a posting method and a matching Call method.
void CommunityImpl::CallMainMenuEvent(App::ICommunityEvent& e) {
    App::CommunityDispatcher<Events::MainMenuEvent>::Call(e);
}

void CommunityImpl::CallGameMainEvent(App::ICommunityEvent& e) {
    App::CommunityDispatcher<Events::GameMainEvent>::Call(e);
}

void CommunityImpl::CallGameMainViewEvent(App::ICommunityEvent& e) {
    App::CommunityDispatcher<Events::GameMainViewEvent>::Call(e);
}

void CommunityImpl::CallGameStartEvent(App::ICommunityEvent& e) {
    App::CommunityDispatcher<Events::GameStartEvent>::Call(e);
}

void CommunityImpl::CallGameEndEvent(App::ICommunityEvent& e) {
    App::CommunityDispatcher<Events::GameEndEvent>::Call(e);
}

void CommunityImpl::CallGameResultEvent(App::ICommunityEvent& e) {
    App::CommunityDispatcher<Events::GameResultEvent>::Call(e);
}

void CommunityImpl::CallOpenOption(App::ICommunityEvent& e) {
    App::CommunityDispatcher<Events::OpenOption>::Call(e);
}

void CommunityImpl::CallActionOption(App::ICommunityEvent& e) {
    App::CommunityDispatcher<Events::ActionOption>::Call(e);
}

void CommunityImpl::CallRefreshOption(App::ICommunityEvent& e) {
    App::CommunityDispatcher<Events::RefreshOption>::Call(e);
}

void CommunityImpl::CallOpenCommonPopup(App::ICommunityEvent& e) {
    App::CommunityDispatcher<Events::OpenCommonPopup>::Call(e);
}

void CommunityImpl::CallActionCommonPopup(App::ICommunityEvent& e) {
    App::CommunityDispatcher<Events::ActionCommonPopup>::Call(e);
}

void CommunityImpl::CallChangeLanguage(App::ICommunityEvent& e) {
    App::CommunityDispatcher<Events::ChangeLanguage>::Call(e);
}

void CommunityImpl::CallCloseViewGroup(App::ICommunityEvent& e) {
    App::CommunityDispatcher<Events::CloseViewGroup>::Call(e);
}

// Each type is added only if the assembly does not have it yet, so running this twice adds nothing
// the second time.
void RegisterCommunityClasses(KiroSystem::AssemblyRegistry& registry) {
    KiroSystem::LoadedAssembly& passive = registry.LoadOnce("ViewPassive");
    if (passive.FindType(CommunityImpl::FullName) == nullptr)
        passive.AddType<CommunityImpl>(CommunityImpl::FullName);
    if (passive.FindType(HashToIndex::FullName) == nullptr)
        passive.AddType<HashToIndex>(HashToIndex::FullName);
}

}  // namespace Kiro::View::Inner::Community

namespace Kiro::SS::Community {
namespace {

using ::Kiro::View::Inner::Community::CommunityImpl;
using ::Kiro::View::Inner::Community::ICommunityImpl;

// Object owns the instance and Add is a borrowed view of the same instance through its interface.
// The two must be set and cleared together.
struct Poster {
    std::unique_ptr<KiroSystem::Object> Object;
    ICommunityImpl* Add = nullptr;
};

// The static is built on first use, which avoids depending on the initialisation order of globals.
Poster& Held() {
    static Poster poster;
    return poster;
}

}  // namespace

// Creates the instance on the first call and returns the same one afterwards. The reference stays
// valid only until Reset.
ICommunityImpl& View::Add() {
    Poster& held = Held();
    if (!held.Object) {
        std::unique_ptr<KiroSystem::Object> made =
            KiroSystem::Assembly::FindAssembly("ViewPassive").CreateInstance(CommunityImpl::FullName);
        // Throws before anything is stored, so a later call tries the creation again.
        if (!made) throw ArgumentException("The bus code is missing from the assembly ViewPassive.");
        // The cast has to come before the move, which leaves made empty. The pointer stays good
        // because moving a unique_ptr does not move the object.
        held.Add = dynamic_cast<ICommunityImpl*>(made.get());
        held.Object = std::move(made);
    }
    // Reached with null when the created object does not implement ICommunityImpl. The object is
    // kept, so later calls throw here too until Reset.
    if (held.Add == nullptr)
        throw NullReferenceException("Object reference not set to an instance of an object.");
    return *held.Add;
}

// Assigning an empty Poster destroys the held instance and clears the pointer, so references from
// earlier Add calls must no longer be used. The next Add creates a new instance.
void View::Reset() {
    Held() = Poster{};
}

}  // namespace Kiro::SS::Community
