#include <memory>

#include "platform/custom/ProcessStateParts.h"
#include "platform/interface/Analytics.h"
#include "platform/interface/GameServices.h"
#include "platform/interface/RewardedAds.h"
#include "platform/interface/SystemServices.h"

namespace Platform {
namespace {

// One process-wide service slot: the installed service, or the local stand-in made on first use.
template <class Interface, class StandIn>
class ServiceHolder {
public:
    Interface& Get() {
        if (_installed) return *_installed;
        if (!_standIn) _standIn = std::make_unique<StandIn>();
        return *_standIn;
    }
    Interface* Set(Interface* service) {
        Interface* previous = &Get();
        _installed = service;
        return previous;
    }
    // Nothing installed, and the stand-in made afresh when next asked for.
    void Reset() {
        _installed = nullptr;
        _standIn.reset();
    }

private:
    Interface* _installed = nullptr;
    std::unique_ptr<StandIn> _standIn;
};

// Never destroyed: the stand-ins stop their routines when they go, and at process exit the routine runner
// may be gone before them.
template <class Interface, class StandIn>
ServiceHolder<Interface, StandIn>& Holder() {
    static auto* holder = new ServiceHolder<Interface, StandIn>();
    return *holder;
}

auto& AdsSlot() {
    return Holder<IRewardedAds, LocalRewardedAds>();
}
auto& AnalyticsSlot() {
    return Holder<IAnalytics, LocalAnalytics>();
}
auto& GameServicesSlot() {
    return Holder<IGameServices, LocalGameServices>();
}
auto& SystemSlot() {
    return Holder<ISystemServices, LocalSystemServices>();
}

}  // namespace

IRewardedAds& RewardedAds() {
    return AdsSlot().Get();
}
IRewardedAds* SetRewardedAds(IRewardedAds* service) {
    return AdsSlot().Set(service);
}
IAnalytics& Analytics() {
    return AnalyticsSlot().Get();
}
IAnalytics* SetAnalytics(IAnalytics* service) {
    return AnalyticsSlot().Set(service);
}
IGameServices& GameServices() {
    return GameServicesSlot().Get();
}
IGameServices* SetGameServices(IGameServices* service) {
    return GameServicesSlot().Set(service);
}
ISystemServices& SystemServices() {
    return SystemSlot().Get();
}
ISystemServices* SetSystemServices(ISystemServices* service) {
    return SystemSlot().Set(service);
}

void ResetServices() {
    AdsSlot().Reset();
    AnalyticsSlot().Reset();
    GameServicesSlot().Reset();
    SystemSlot().Reset();
}

}  // namespace Platform
