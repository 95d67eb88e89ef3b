/*
 * Manages reward ads over several networks through the shared Platform::RewardedAds service. Show
 * starts a routine that checks for a ready network, starts the ad and leaves the caller's callback
 * in _resultAction. The service's completed and skipped events later reach OnOutcome, which
 * answers that callback, records the statistic and loads the next ad. _focusRewardAdsPlatform ties
 * these steps together: IsLoaded moves it to a ready network, and Show_Innner shows on that
 * network and may then rotate it.
 */
#include "game/interface/AdsKiroMgr_Custom.h"

#include <source_location>
#include <utility>

#include "app/interface/App.h"
#include "app/interface/AppProcess.h"
#include "base/interface/Dev.h"
#include "game/interface/FirebaseAnalytics.h"
#include "game/interface/HalfRef.h"
#include "platform/interface/Trace.h"

namespace Kiro::Game {
namespace {

using Network = K::App::RewardAdsPlatform::E;
using Result = K::App::RewardAdsResult::E;
using Statistic = K::GameCore::MiniGameStatistics::E;
using Self = HalfRef<AdsKiroMgr, AdsKiroMgr_Custom>;

// End serves as the number of networks, so valid indices run from 0 to kNetworks - 1.
constexpr int kNetworks = K::App::RewardAdsPlatform::End;

// What the manager tells the caller of a show.
void Answer(const RewardAdsCallback& result, Result outcome) {
    // The outcome is traced even when the caller gave no callback.
    if (Platform::ProcessTrace().Enabled())
        Platform::TraceEvent("ads-result", RewardAdsResult_Extention::ToString(outcome));
    if (result) result(RewardAdsResult_Extention::Index(outcome));
}

// An index with no valid row is shown as its plain number, so the log still tells which network
// reported.
std::string NetworkName(int network) {
    const auto row = K::App::RewardAdsPlatform::GetByIndex(network);
    return RewardAdsPlatform_Extention::IsValid(row) ? RewardAdsPlatform_Extention::ToString(row)
                                                     : std::to_string(network);
}

}  // namespace

void AdsKiroMgr_Custom::Init(AdsKiroMgr* component) {
    CustomHalf::Init(component);
    _adsGoogle = AdsGoogleCreator::GetOrCreate();
    _adsUnity = AdsUnityCreator::GetOrCreate();
    _adsFaceBook = AdsFaceBookCreator::GetOrCreate();

    // Consent is granted without asking the player.
    _service = &Platform::RewardedAds();
    _service->GrantConsent(true);
    // The subscriptions capture this handle by value instead of this. An event that arrives after
    // the half is gone finds null and does nothing.
    const Self self(component);
    _completed = _service->SubscribeCompleted([self](int network, const std::string& placement) {
        if (AdsKiroMgr_Custom* half = self.Get()) half->RewardedAdCompletedHandler(network, placement);
    });
    _skipped = _service->SubscribeSkipped([self](int network, const std::string& placement) {
        if (AdsKiroMgr_Custom* half = self.Get()) half->RewardedAdSkippedHandler(network, placement);
    });
    // Loading starts for each kind up front, because IsLoaded only asks whether an ad is ready and
    // doesn't start a load.
    for (K::View::PuzzleAdsType::E kind : K::View::PuzzleAdsType::Kinds) _service->Load(PlacementOf(kind));
}

void AdsKiroMgr_Custom::DeInitKiroBehavior_FromAdsKiroMgr() {
    // A null _service means there is nothing to unsubscribe, so a call before Init or a second
    // call returns here.
    if (_service == nullptr) return;
    _service->Unsubscribe(_completed);
    _service->Unsubscribe(_skipped);
    _service = nullptr;
}

// Show, IsLoaded and the first load must name the same placement for a kind, so all of them take
// it from here. Kinds without a case share the default placement.
std::string_view AdsKiroMgr_Custom::PlacementOf(K::View::PuzzleAdsType::E rewardAdsId) {
    switch (rewardAdsId) {
        case K::View::PuzzleAdsType::E::Clear:
            return "Level_Complete";
        case K::View::PuzzleAdsType::E::ExitPuzzle:
            return "Game_Over";
        case K::View::PuzzleAdsType::E::ViewIllust:
            return "Achievements";
        default:
            return Platform::kDefaultAdPlacement;
    }
}

// This is more than a query: on success it moves the focus to the network that was found. When
// none is ready the focus stays where it was.
bool AdsKiroMgr_Custom::IsLoaded(K::View::PuzzleAdsType::E rewardAdsId) {
    const std::string_view placement = PlacementOf(rewardAdsId);
    const int focus = RewardAdsPlatform_Extention::Index(_focusRewardAdsPlatform);
    for (int i = focus; i < focus + kNetworks; ++i) {
        // The search starts at the focused network and wraps around. With three networks and focus
        // 2, i runs 2, 3, 4 and the networks tried are 2, 0, 1.
        const int network = i < kNetworks ? i : i - kNetworks;
        if (Platform::RewardedAds().IsReady(network, placement)) {
            _focusRewardAdsPlatform = K::App::RewardAdsPlatform::GetByIndex(network);
            return true;
        }
    }
    return false;
}

void AdsKiroMgr_Custom::Show(K::View::PuzzleAdsType::E rewardAdsId, RewardAdsCallback result) {
    SS::App::Process->KiroStartCoroutine(_showAdsCor(_behavior, rewardAdsId, std::move(result)));
}

Platform::Routine AdsKiroMgr_Custom::_showAdsCor(AdsKiroMgr* component, K::View::PuzzleAdsType::E rewardAdsId,
                                                 RewardAdsCallback result) {
    // It runs on the process component, so it finds the half again after every wait.
    const Self self(component);
    AdsKiroMgr_Custom* half = self.Get();
    if (half == nullptr) co_return;
    if (half->_focusRewardAdsPlatform == Network::FaceBook) {
        // AdsFaceBook_Custom::LoadAd calls this before it returns, so the signal is sent before
        // the routine reaches WaitSignal.
        auto loaded = [] { SS::App::Process->SendSignal(ShowAdsSignal); };
        if (half->_adsFaceBook) {
            half->_adsFaceBook->LoadAd(rewardAdsId, loaded);
        } else {
            // Without a FaceBook component nobody else would send the signal that the routine
            // waits for below.
            loaded();
        }
        co_yield SS::App::Process->WaitSignal(std::string(ShowAdsSignal));
        // The manager may have gone during the wait, so the old pointer must not be used.
        if ((half = self.Get()) == nullptr) co_return;
    }
    if (half->IsLoaded(rewardAdsId)) {
        half->Show_Innner(rewardAdsId, std::move(result));
    } else {
        Answer(result, Result::NotLoaded);
    }
}

// Starts the ad but doesn't deliver its outcome. That comes later through OnOutcome, which finds
// the callback in _resultAction.
void AdsKiroMgr_Custom::Show_Innner(K::View::PuzzleAdsType::E rewardAdsId, RewardAdsCallback result) {
    _resultAction = result;
    if (!IsLoaded(rewardAdsId)) {
        Answer(result, Result::NotLoaded);
        return;
    }
    SendStatistic(Statistic::ViewAdsShow);
    // The focus is the network that IsLoaded has just found ready, so no other code may move it
    // between that check and this call.
    Platform::RewardedAds().Show(RewardAdsPlatform_Extention::Index(_focusRewardAdsPlatform),
                                 PlacementOf(rewardAdsId));
    // Rotation comes after Show, which still needs the old focus. The order is Google, FaceBook,
    // Unity and back to Google. It only sets where the next search starts, since IsLoaded moves on
    // if that network has nothing ready.
    if (AdsConfig::RotationADs) {
        switch (_focusRewardAdsPlatform) {
            case Network::Google:
                _focusRewardAdsPlatform = Network::FaceBook;
                break;
            case Network::FaceBook:
                _focusRewardAdsPlatform = Network::Unity;
                break;
            default:
                _focusRewardAdsPlatform = Network::Google;
                break;
        }
    }
}

void AdsKiroMgr_Custom::RewardedAdCompletedHandler(int network, const std::string& placement) {
    OnOutcome(network, placement, Result::Success, "Complete View Ads: {0}", Statistic::ViewAdsComplete);
}

void AdsKiroMgr_Custom::RewardedAdSkippedHandler(int network, const std::string& placement) {
    OnOutcome(network, placement, Result::Skipped, "Skipped View Ads: {0}", Statistic::ViewAdsSkip);
}

// Shared end of a completed or skipped ad. An event with no waiting callback still gets its log
// line, statistic and reload.
void AdsKiroMgr_Custom::OnOutcome(int network, const std::string& placement, Result result,
                                  std::string_view logFormat, Statistic statistic) {
    if (_resultAction) {
        // Let go before the call: the caller may show another at once.
        const RewardAdsCallback waiting = std::move(_resultAction);
        _resultAction = nullptr;
        Answer(waiting, result);
    }
    // The name comes from the event's network, not from the focus, which may have rotated since
    // the ad was shown.
    Dev::LogFormat(logFormat, NetworkName(network));
    SendStatistic(statistic);
    // The ad just shown is used up, so the same network and placement is loaded again for a later
    // show.
    Platform::RewardedAds().Load(network, placement);
}

void AdsKiroMgr_Custom::OnApplicationPause(bool pause) {
    // Only the return to the foreground reloads the ads.
    if (pause) return;
    if (_adsGoogle) _adsGoogle->ReloadAllAds();
    if (_adsFaceBook) _adsFaceBook->ReloadAllAds();
    if (_adsUnity) _adsUnity->ReloadAllAds();
}

std::string AdsKiroMgr_Custom::SourcePathCustom() const {
    return std::source_location::current().file_name();
}

void AdsKiroMgr_Custom::DescribeMembers(KiroSystem::TypeInfo& type) {
    using KiroSystem::MemberAccess;
    using KiroSystem::Members::Field;
    CustomHalf::DescribeMembers(type);
    // The described names are separate strings and need not match the members: _adsGoogle is
    // described as "AdsGoogle".
    type.AddMember(Field("_focusRewardAdsPlatform", &AdsKiroMgr_Custom::_focusRewardAdsPlatform,
                         MemberAccess::Private))
        .AddMember(Field("_resultAction", &AdsKiroMgr_Custom::_resultAction, MemberAccess::Private))
        .AddMember(Field("AdsGoogle", &AdsKiroMgr_Custom::_adsGoogle, MemberAccess::Private))
        .AddMember(Field("AdsUnity", &AdsKiroMgr_Custom::_adsUnity, MemberAccess::Private))
        .AddMember(Field("AdsFaceBook", &AdsKiroMgr_Custom::_adsFaceBook, MemberAccess::Private));
}

}  // namespace Kiro::Game
