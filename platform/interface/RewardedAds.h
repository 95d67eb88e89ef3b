#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/interface/Routine.h"

// Rewarded advertisements, as a phone runtime offers them to the game. The interface lets a real network be
// plugged in; the local stand-in is what the process uses until another is installed. Outcomes arrive through
// the routine runner a set number of frames after a show, so they come on the main thread and never inside
// the call that asked for them.
namespace Platform {

// Networks are numbered from 0 in the game's own order; placements are the service's predefined placement
// names.

inline constexpr std::string_view kDefaultAdPlacement = "DefaultRewarded";

class IRewardedAds {
public:
    using OutcomeHandler = std::function<void(int network, const std::string& placement)>;
    // Names one subscribed handler; 0 names none.
    using Subscription = uint64_t;

    virtual ~IRewardedAds() = default;
    virtual void GrantConsent(bool granted) = 0;
    // Outcome events: the player watched the advertisement to its end, or skipped it. A handler stays until
    // it is unsubscribed; one that goes while an outcome is being reported is not called for it.
    virtual Subscription SubscribeCompleted(OutcomeHandler handler) = 0;
    virtual Subscription SubscribeSkipped(OutcomeHandler handler) = 0;
    virtual void Unsubscribe(Subscription subscription) = 0;
    // Loads for a placement on a network of the service's choosing, or on the given one.
    virtual void Load(std::string_view placement) = 0;
    virtual void Load(int network, std::string_view placement) = 0;
    virtual bool IsReady(int network, std::string_view placement) = 0;
    virtual void Show(int network, std::string_view placement) = 0;
};

enum class AdOutcome { Completed, Skipped, Never };

// Nothing is ready unless configured: no network fills a load, so the game sees no advertisement at all.
// Traced: "ads-load <network|any> <placement>" at each load, "ads-show <network> <placement>" when one is
// shown, "ads-outcome <completed|skipped> <network> <placement>" when its outcome is reported.
class LocalRewardedAds final : public IRewardedAds {
public:
    explicit LocalRewardedAds(RoutineRunner& runner = Routines());
    ~LocalRewardedAds() override;

    void GrantConsent(bool granted) override { _consent = granted; }
    Subscription SubscribeCompleted(OutcomeHandler handler) override;
    Subscription SubscribeSkipped(OutcomeHandler handler) override;
    void Unsubscribe(Subscription subscription) override;
    void Load(std::string_view placement) override;
    void Load(int network, std::string_view placement) override;
    bool IsReady(int network, std::string_view placement) override;
    // A shown advertisement is used up; its outcome follows after the outcome delay. Showing one that is not
    // ready shows nothing and reports nothing, as a failing service would.
    void Show(int network, std::string_view placement) override;

    // Whether loads on that network succeed.
    void SetFills(int network, bool fills);
    void SetReady(int network, std::string_view placement, bool ready);
    // The outcome of every later show; `Completed` unless set.
    void SetOutcome(AdOutcome outcome) { _outcome = outcome; }
    // Frames between a show and its outcome; 1 unless set.
    void SetOutcomeDelayFrames(int frames) { _delayFrames = frames < 0 ? 0 : frames; }

    bool ConsentGranted() const { return _consent; }
    int LoadCount() const { return _loads; }
    int ShowCount() const { return _shows; }
    size_t SubscriberCount() const { return _completed.size() + _skipped.size(); }

private:
    struct Subscriber {
        Subscription Id;
        OutcomeHandler Handler;
    };

    Subscription Add(std::vector<Subscriber>& list, OutcomeHandler handler);
    void Raise(AdOutcome outcome, int network, const std::string& placement);
    static Routine RaiseLater(LocalRewardedAds* self, int frames, AdOutcome outcome, int network,
                              std::string placement);

    RoutineRunner& _runner;
    std::vector<Subscriber> _completed;
    std::vector<Subscriber> _skipped;
    Subscription _lastSubscription = 0;
    std::set<int> _filling;
    std::set<std::pair<int, std::string>, std::less<>> _ready;
    AdOutcome _outcome = AdOutcome::Completed;
    int _delayFrames = 1;
    bool _consent = false;
    int _loads = 0;
    int _shows = 0;
};

// The process's service: the local stand-in unless another was installed. The setter returns the previous
// service; null restores the stand-in. An installed service must outlive its installation.

IRewardedAds& RewardedAds();
IRewardedAds* SetRewardedAds(IRewardedAds* service);

}  // namespace Platform
