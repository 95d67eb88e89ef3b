/*
 * Imitates rewarded advertisements inside the process. Load marks a placement ready when a network
 * fills, and Show uses that up and starts a routine that reports the chosen outcome to the
 * subscribers after a number of frames. The runner must outlive this object, whose destructor
 * still calls it.
 */
#include "platform/interface/RewardedAds.h"

#include "platform/interface/PlatformLog.h"

namespace Platform {

LocalRewardedAds::LocalRewardedAds(RoutineRunner& runner) : _runner(runner) {}

LocalRewardedAds::~LocalRewardedAds() {
    // The routines hold a raw pointer to this object, so none may run on after it.
    _runner.StopAll(this);
}

void LocalRewardedAds::SubscribeCompleted(OutcomeHandler handler) {
    // Empty handlers are dropped here because Raise calls each one unchecked.
    if (handler) _completed.push_back(std::move(handler));
}

void LocalRewardedAds::SubscribeSkipped(OutcomeHandler handler) {
    if (handler) _skipped.push_back(std::move(handler));
}

void LocalRewardedAds::Load(std::string_view placement) {
    ++_loads;
    // No network is named, so the first one in _filling takes the placement.
    if (!_filling.empty()) _ready.emplace(*_filling.begin(), std::string(placement));
}

void LocalRewardedAds::Load(int network, std::string_view placement) {
    ++_loads;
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
    // One load pays for one show, even when the outcome is Never.
    _ready.erase(found);
    if (_outcome == AdOutcome::Never) return;
    // Outcome and delay are fixed now, so later changes do not touch this show. With a delay of 0
    // the routine ends inside Start, and the handlers run before Show returns.
    _runner.Start(RaiseLater(this, _delayFrames, _outcome, network, std::string(placement)), this);
}

// Affects later loads only; placements already ready stay so.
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

// The placement is taken by value because the coroutine outlives the call that started it.
Routine LocalRewardedAds::RaiseLater(LocalRewardedAds* self, int frames, AdOutcome outcome, int network,
                                     std::string placement) {
    for (int i = 0; i < frames; ++i) co_yield WaitFrame{};
    self->Raise(outcome, network, placement);
}

void LocalRewardedAds::Raise(AdOutcome outcome, int network, const std::string& placement) {
    // A copy: a handler may subscribe another.
    const std::vector<OutcomeHandler> handlers = outcome == AdOutcome::Completed ? _completed : _skipped;
    for (const OutcomeHandler& handler : handlers) handler(network, placement);
}

}  // namespace Platform
