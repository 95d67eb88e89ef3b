#include "platform/interface/RewardedAds.h"

#include <algorithm>

#include "platform/interface/PlatformLog.h"
#include "platform/interface/Trace.h"

namespace Platform {

LocalRewardedAds::LocalRewardedAds(RoutineRunner& runner) : _runner(runner) {}

LocalRewardedAds::~LocalRewardedAds() {
    _runner.StopAll(this);
}

IRewardedAds::Subscription LocalRewardedAds::Add(std::vector<Subscriber>& list, OutcomeHandler handler) {
    if (!handler) return 0;
    list.push_back({++_lastSubscription, std::move(handler)});
    return _lastSubscription;
}

IRewardedAds::Subscription LocalRewardedAds::SubscribeCompleted(OutcomeHandler handler) {
    return Add(_completed, std::move(handler));
}

IRewardedAds::Subscription LocalRewardedAds::SubscribeSkipped(OutcomeHandler handler) {
    return Add(_skipped, std::move(handler));
}

void LocalRewardedAds::Unsubscribe(Subscription subscription) {
    for (std::vector<Subscriber>* list : {&_completed, &_skipped})
        std::erase_if(*list, [subscription](const Subscriber& s) { return s.Id == subscription; });
}

void LocalRewardedAds::Load(std::string_view placement) {
    ++_loads;
    TraceEvent("ads-load", "any", placement);
    if (!_filling.empty()) _ready.emplace(*_filling.begin(), std::string(placement));
}

void LocalRewardedAds::Load(int network, std::string_view placement) {
    ++_loads;
    TraceEvent("ads-load", network, placement);
    if (_filling.contains(network)) _ready.emplace(network, std::string(placement));
}

bool LocalRewardedAds::IsReady(int network, std::string_view placement) {
    return _ready.contains(std::pair<int, std::string>(network, placement));
}

void LocalRewardedAds::Show(int network, std::string_view placement) {
    ++_shows;
    auto found = _ready.find(std::pair<int, std::string>(network, placement));
    if (found == _ready.end()) {
        Log(LogSeverity::Warning, "Rewarded advertisement shown without one ready; nothing is shown");
        return;
    }
    _ready.erase(found);
    TraceEvent("ads-show", network, placement);
    if (_outcome == AdOutcome::Never) return;
    _runner.Start(RaiseLater(this, _delayFrames, _outcome, network, std::string(placement)), this);
}

void LocalRewardedAds::SetFills(int network, bool fills) {
    if (fills) {
        _filling.insert(network);
    } else {
        _filling.erase(network);
    }
}

void LocalRewardedAds::SetReady(int network, std::string_view placement, bool ready) {
    if (ready) {
        _ready.emplace(network, std::string(placement));
    } else {
        _ready.erase(std::pair<int, std::string>(network, placement));
    }
}

Routine LocalRewardedAds::RaiseLater(LocalRewardedAds* self, int frames, AdOutcome outcome, int network,
                                     std::string placement) {
    for (int i = 0; i < frames; ++i) co_yield WaitFrame{};
    self->Raise(outcome, network, placement);
}

void LocalRewardedAds::Raise(AdOutcome outcome, int network, const std::string& placement) {
    const bool completed = outcome == AdOutcome::Completed;
    TraceEvent("ads-outcome", completed ? "completed" : "skipped", network, placement);
    std::vector<Subscriber>& list = completed ? _completed : _skipped;
    // By identifier: a handler may subscribe another (not called for this outcome) or unsubscribe one that
    // has not been called yet (then it is not called at all).
    std::vector<Subscription> ids;
    ids.reserve(list.size());
    for (const Subscriber& s : list) ids.push_back(s.Id);
    for (Subscription id : ids) {
        auto found = std::find_if(list.begin(), list.end(), [id](const Subscriber& s) { return s.Id == id; });
        if (found == list.end()) continue;
        const OutcomeHandler handler = found->Handler;  // the handler may unsubscribe itself
        handler(network, placement);
    }
}

}  // namespace Platform
