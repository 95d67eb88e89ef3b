#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <tuple>

#include "app/generated/AppTables.h"
#include "app/interface/App.h"
#include "app/interface/AppCommunity.h"
#include "app/interface/CommunityDelegate.h"
#include "app/interface/CommunityEventContainer.h"
#include "app/interface/ICommunityEvent.h"
#include "base/interface/Dev.h"
#include "base/interface/Exceptions.h"
#include "platform/interface/FrameClock.h"

namespace Kiro::App {

// The reading side of the bus: the events of up to seven given types that are
// being delivered in the current frame, found without registering anything. An
// event found stays valid only until the release at the end of the frame.
class CommunityType {
public:
    CommunityType() = delete;

    // One field per type: the last live event of that type in walking order, or null.
    template <class... Ts>
    struct Result {
        static_assert(sizeof...(Ts) >= 1 && sizeof...(Ts) <= 7, "one to seven event types");
        std::tuple<Ts*...> Events{};

        // CommunityEvent<K>(): the event of the K-th type.
        template <size_t K>
        auto* CommunityEvent() const {
            return std::get<K>(Events);
        }
    };

    // The short name of an event type. The names are the types' own constants,
    // so there is nothing to cache.
    template <class T>
    static std::string_view TypeToString() {
        return T::TypeName;
    }
    static std::string_view TypeToString(const CommunityEventType& type) { return type.TypeName; }

    // The events of the buffer delivered during the current frame (odd frames the
    // odd buffer), whatever the app manager's IsUpdateLoopToEndOfFrame says.
    template <class... Ts>
    static Result<Ts...> GetCommunity() {
        AppCommunity* bus = SS::App::Community.Get();
        if (bus == nullptr)
            throw NullReferenceException("Object reference not set to an instance of an object.");
        const bool isOdd = Platform::Frame().FrameCount() % 2 == 1;
        return GetCommunity<Ts...>(bus->GetCommunityEventContainer_FromPassive(isOdd));
    }

    // The same over a given buffer: its containers in calling-time order, each
    // from its first event, the length read again before every step.
    template <class... Ts>
    static Result<Ts...> GetCommunity(const CommunityEventContainers& buffer) {
        Result<Ts...> result;
        for (const CommunityEventContainer& container : buffer) {
            for (size_t i = 0; i < container.CommunityEvents.size(); ++i) {
                ICommunityEvent* e = container.CommunityEvents[i].get();
                if (e == nullptr || !e->IsUsing) continue;
                Fill<0, Ts...>(result, *e);
            }
        }
        return result;
    }

    // Warns that an event of type Ty is there already and will be ignored, when
    // check is given and e is of type Ty.
    template <class Ty>
    static void Check(const ICommunityEvent& e, const Ty* check) {
        if (check == nullptr || Ty::TypeHash != e.Hash) return;
        Dev::LogFormat(CheckFormat, TypeToString<Ty>());
    }

    static constexpr const char* CheckFormat =
        "CommunityEvent \"{0}\"이 이미 존해한다. 이 이벤트는 무시됩니다.";

private:
    template <size_t K, class... Ts>
    static void Fill(Result<Ts...>& result, ICommunityEvent& e) {
        if constexpr (K < sizeof...(Ts)) {
            using T = std::tuple_element_t<K, std::tuple<Ts...>>;
            if (T::TypeHash == e.Hash) {
                T* typed = dynamic_cast<T*>(&e);
                if (typed == nullptr)
                    throw InvalidCastException("Unable to cast the event to " + std::string(T::TypeName) +
                                               ".");
                std::get<K>(result.Events) = typed;
            }
            Fill<K + 1, Ts...>(result, e);
        }
    }
};

}  // namespace Kiro::App
