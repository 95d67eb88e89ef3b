#pragma once

#include <cstdint>
#include <string_view>

namespace Kiro::App {

class ICommunityEvent;

// The dispatcher an event carries: the generated `Call<Type>` function of its
// type, with that name kept for the error line of a failed delivery.
struct CommunityEventCall {
    void (*Function)(ICommunityEvent&) = nullptr;
    const char* Method = nullptr;

    // Set at all (a function or at least a name).
    bool IsSet() const { return Function != nullptr || Method != nullptr; }
    void operator()(ICommunityEvent& e) const { Function(e); }
};

// Base of every event type on the bus. The bus reads and writes only these
// fields, and nothing else writes them; each type adds its payload. Objects are pooled by the bus and reused
// for later posts of their type, so a handler must not keep one beyond its call.
//
// Every event type T also declares, for the bus and its catalogue:
//     static constexpr std::string_view TypeName;  its short name ("GameEndEvent")
//     static constexpr std::string_view CallName;  its dispatcher's name ("CallGameEndEvent")
//     static constexpr int32_t TypeHash;           Hash::Compute32 of TypeName, written as a constant
// and is listed in the event catalogue (CommunityCatalogue.h), which checks the three.
class ICommunityEvent {
public:
    ICommunityEvent() = default;
    virtual ~ICommunityEvent() = default;
    ICommunityEvent(const ICommunityEvent&) = delete;
    ICommunityEvent& operator=(const ICommunityEvent&) = delete;

    bool IsUsing = false;
    int32_t Hash = 0;
    int32_t Order = 0;
    CommunityEventCall Call;
};

}  // namespace Kiro::App
