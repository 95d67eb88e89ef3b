#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>

#include "app/interface/CommunityCatalogue.h"
#include "app/interface/CommunityDelegate.h"
#include "app/interface/CommunityDelegateContainer.h"
#include "app/interface/CommunityEventContainer.h"

namespace Kiro::App {

// The whole state of the event bus: a handler container per event slot and two
// frame buffers, the one delivered during odd frames and the one delivered
// during even frames, each with a container per calling time. The operations
// here take the slot, buffer and calling-time index already chosen; the bus
// component chooses them from the frame and the hash-to-slot table.
class CommunityData {
public:
    std::array<std::unique_ptr<CommunityDelegateContainer>, CommunityCatalogue::CommunityLength>
        DelegateContainers;
    CommunityEventContainers OddEventContainers;
    CommunityEventContainers EvenEventContainers;

    // A handler container in every slot and empty buffers.
    void Init();

    CommunityEventContainers& Buffer(bool isOdd) { return isOdd ? OddEventContainers : EvenEventContainers; }

    // Appends the registration to the slot's handlers (no duplicate check). A slot
    // outside the table throws IndexOutOfRangeException and changes nothing.
    void Register(int32_t slot, const CommunityDelegate& record);
    // Empties the first registration of the slot whose handler equals `handler`.
    void Unregister(int32_t slot, const CommunityHandler& handler);
    // The slot's handler container, marked sorted (nothing is reordered); null
    // when the slot has none. A slot outside the table throws IndexOutOfRangeException.
    CommunityDelegateContainer* SortedDelegateContainer(int32_t slot);

    // Delivers the events of one container of a buffer: every entry present when
    // the delivery starts, in their order, one guard per event.
    void Update(bool isOdd, size_t callingTimeIndex);
    // Releases every event of the buffer for reuse.
    void Clear(bool isOdd);
    // The other delivery, which nothing uses: sorts the container by Order first,
    // walks by index and has no guard.
    void CallDelegete(bool isOdd, size_t callingTimeIndex);

    // The format of the error line of a failed delivery.
    static constexpr const char* ExceptFormat =
        "Except Occure, Event Name = {0}, Reason = {1}, Stack Trace = {2}";
    // How that line names the event at hand.
    static const char* EventNameOf(const ICommunityEvent* e);

private:
    std::unique_ptr<CommunityDelegateContainer>& ContainerAt(int32_t slot);
};

}  // namespace Kiro::App
