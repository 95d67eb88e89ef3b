#pragma once

#include <cstdint>
#include <string>

#include "app/generated/AppTables.h"
#include "app/interface/App.h"
#include "app/interface/AppCommunity.h"
#include "app/interface/AppKiroMgr.h"
#include "app/interface/CommunityCatalogue.h"
#include "app/interface/CommunityEventContainer.h"
#include "app/interface/ICommunityEvent.h"
#include "base/interface/Exceptions.h"
#include "platform/interface/FrameClock.h"
#include "platform/interface/Trace.h"

// The shape every generated post method and dispatcher of the bus follows, for
// the app events here and the view events in the view layer:
//
//     void CommunityImpl::GameEndEvent(int score) {
//         auto& e = App::CommunityPost::Next<View::Community::GameEndEvent>();
//         e.Score = score;   // every payload field, in declaration order
//     }
//     static void CallGameEndEvent(App::ICommunityEvent& e) {
//         App::CommunityDispatcher<View::Community::GameEndEvent>::Call(e);
//     }
namespace Kiro::App {

// The dispatcher of T: hands a delivered event to the handlers of T's slot, in
// registration order, without a guard of its own (the bus guards each event).
template <class T>
struct CommunityDispatcher {
    static_assert(CommunityCatalogue::IsListed<T>(), "only the catalogue's event types travel on the bus");
    static constexpr int32_t Slot = CommunityCatalogue::SlotOfType<T>();

    static void Call(ICommunityEvent& e) {
        AppCommunity* bus = SS::App::Community.Get();
        if (bus == nullptr)
            throw NullReferenceException("Object reference not set to an instance of an object.");
        CommunityDelegateContainer* container =
            bus->GetCommunityDelegateContainerWithSorted_FromPassive(Slot, T::TypeHash);
        if (container == nullptr) return;
        T* typed = dynamic_cast<T*>(&e);
        if (typed == nullptr)
            throw InvalidCastException("Unable to cast the event to " + std::string(T::TypeName) + ".");
        Platform::TraceEvent("bus-deliver", T::TypeName);
        container->Deliver(*typed);
    }

    // What a post stores in the event's Call.
    static constexpr CommunityEventCall Make() { return {&Call, T::CallName.data()}; }
};

class CommunityPost {
public:
    CommunityPost() = delete;

    // The posting steps: the buffer of the next frame once the frame loop runs
    // (of the current frame before it), its BeforeUpdate container, and in it the
    // first empty entry or released T, else a new T. The object comes back marked
    // in use with T's hash, order 0 and T's dispatcher; the caller sets every
    // payload field. Before start-up there is no bus: NullReferenceException.
    template <class T>
    static T& Next() {
        static_assert(CommunityCatalogue::IsListed<T>(),
                      "only the catalogue's event types travel on the bus");
        return NextContainer().template Take<T>();
    }

    // Which buffer a post made now goes to: odd or even.
    static bool PostsToOddBuffer(bool isUpdateLoopToEndOfFrame, int64_t frame) {
        return isUpdateLoopToEndOfFrame ? frame % 2 == 0 : frame % 2 == 1;
    }

private:
    static CommunityEventContainer& NextContainer() {
        AppKiroMgr* mgr = SS::App::Mgr.Get();
        AppCommunity* bus = SS::App::Community.Get();
        if (mgr == nullptr || bus == nullptr)
            throw NullReferenceException("Object reference not set to an instance of an object.");
        const bool isOdd = PostsToOddBuffer(mgr->IsUpdateLoopToEndOfFrame(), Platform::Frame().FrameCount());
        CommunityEventContainers& buffer = bus->GetCommunityEventContainer_FromPassive(isOdd);
        const int32_t index =
            CommunityCallingTime_Extention::Index(K::App::CommunityCallingTime::E::BeforeUpdate);
        return buffer.at(static_cast<size_t>(index));
    }
};

}  // namespace Kiro::App
