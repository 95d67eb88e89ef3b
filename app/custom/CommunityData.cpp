/*
 * Keeps the state of the bus: one container of subscriptions per event slot, and two event
 * buffers, each divided by calling time. Update delivers one calling time of a buffer and confines
 * an exception to the event that raised it; Clear then releases the whole buffer. CallDelegete is
 * the other way to deliver: it sorts by Order first and lets exceptions through to its caller.
 */
#include "app/interface/CommunityData.h"

#include <algorithm>
#include <string>

#include "app/interface/ExceptionText.h"
#include "base/interface/Dev.h"
#include "base/interface/Exceptions.h"

namespace Kiro::App {
namespace {

// Empty entries sort first and equal each other; events by ascending Order.
bool OrderLess(const std::unique_ptr<ICommunityEvent>& a, const std::unique_ptr<ICommunityEvent>& b) {
    // Entries with Order 3, empty and Order 1 end up as empty, 1, 3.
    if (!a || !b) return !a && b;
    return a->Order < b->Order;
}

}  // namespace

void CommunityData::Init() {
    // Every slot gets a new container, which drops the subscriptions it held.
    for (auto& container : DelegateContainers) container = std::make_unique<CommunityDelegateContainer>();
    OddEventContainers = {};
    EvenEventContainers = {};
}

std::unique_ptr<CommunityDelegateContainer>& CommunityData::ContainerAt(int32_t slot) {
    // Tested while the slot is still signed, so -1 is refused and not cast to a huge index.
    if (slot < 0 || slot >= CommunityCatalogue::CommunityLength)
        throw IndexOutOfRangeException("Index was outside the bounds of the array.");
    return DelegateContainers[static_cast<size_t>(slot)];
}

void CommunityData::Register(int32_t slot, const CommunityDelegate& record) {
    std::unique_ptr<CommunityDelegateContainer>& container = ContainerAt(slot);
    // A slot that has no container yet, as before Init, gets one on its first subscription.
    if (!container) container = std::make_unique<CommunityDelegateContainer>();
    container->Hash = record.Type.TypeHash;
    container->CommunityDelegates.emplace_back(record);
    // A new entry may belong anywhere in the order, so the sorted mark no longer holds.
    container->IsSorted = false;
}

void CommunityData::Unregister(int32_t slot, const CommunityHandler& handler) {
    std::unique_ptr<CommunityDelegateContainer>& container = ContainerAt(slot);
    if (!container) return;
    for (std::optional<CommunityDelegate>& entry : container->CommunityDelegates) {
        // Only the first match is emptied, so a handler registered twice needs two calls. The
        // entry stays as an empty optional, which keeps the positions of the others; code that
        // walks the list must expect such gaps.
        if (entry && entry->Call == handler) {
            entry.reset();
            break;
        }
    }
    container->IsSorted = false;
}

CommunityDelegateContainer* CommunityData::SortedDelegateContainer(int32_t slot) {
    CommunityDelegateContainer* container = ContainerAt(slot).get();
    if (container && !container->IsSorted) container->IsSorted = true;
    return container;
}

const char* CommunityData::EventNameOf(const ICommunityEvent* e) {
    // Used for the error log with whatever event failed, so each level is tested before the next
    // is read.
    if (!e) return "e == Null";
    if (!e->Call.Function) return "e.Call == null";
    if (!e->Call.Method) return "e.Call.Method == null";
    return e->Call.Method;
}

void CommunityData::Update(bool isOdd, size_t callingTimeIndex) {
    CommunityEventContainer& container = Buffer(isOdd).at(callingTimeIndex);
    // Posts made during the delivery go to the other buffer once the loop runs, so
    // this count covers every event of the frame.
    const size_t count = container.CommunityEvents.size();
    for (size_t i = 0; i < count; ++i) {
        ICommunityEvent* e = container.CommunityEvents[i].get();
        try {
            // An event that is missing, has no function or is not in use is passed over without a
            // message.
            if (e && e->Call.Function && e->IsUsing) e->Call(*e);
        } catch (...) {
            const ExceptionText text = ExceptionText::OfCurrent();
            // Logged and not rethrown, so the events behind the failed one are still delivered.
            Dev::LogErrorFormat(ExceptFormat, EventNameOf(e), text.Message, text.StackTrace);
        }
    }
}

void CommunityData::Clear(bool isOdd) {
    for (CommunityEventContainer& container : Buffer(isOdd)) container.ReleaseAll();
}

void CommunityData::CallDelegete(bool isOdd, size_t callingTimeIndex) {
    CommunityEventContainer& container = Buffer(isOdd).at(callingTimeIndex);
    std::vector<std::unique_ptr<ICommunityEvent>>& events = container.CommunityEvents;
    // A stable sort keeps events of equal Order in the sequence they had in the buffer.
    std::stable_sort(events.begin(), events.end(), OrderLess);
    // Must follow the sort: the container is told that its events have changed position.
    container.Reordered();
    // The size is read on each pass, so an event that a handler appends to this same buffer is
    // reached too.
    for (size_t i = 0; i < events.size(); ++i) {
        ICommunityEvent* e = events[i].get();
        if (e && e->Call.Function && e->IsUsing) e->Call(*e);
    }
}

}  // namespace Kiro::App
