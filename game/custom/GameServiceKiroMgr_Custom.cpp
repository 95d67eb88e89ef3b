/*
 * Passes leaderboard, achievement and score requests to the platform's game service, and remembers
 * the best known score so that lower ones are not sent. Requests first go through
 * ReadyOrSignInAgain. Answers that arrive later hold a Self handle and look the half up again,
 * because the component may have gone by then. OnEnable and OnDisable pair the login subscription,
 * and a login loads the player's stored score.
 */
#include "game/interface/GameServiceKiroMgr_Custom.h"

#include <algorithm>
#include <source_location>

#include "app/interface/App.h"
#include "app/interface/AppInfo.h"
#include "game/interface/HalfRef.h"

namespace Kiro::Game {
namespace {

using Self = HalfRef<GameServiceKiroMgr, GameServiceKiroMgr_Custom>;

}  // namespace

void GameServiceKiroMgr_Custom::Init(GameServiceKiroMgr* component) {
    CustomHalf::Init(component);
    _userScore = 0;
}

// Returns false even when it has just started a sign-in on Android, so the request that led here
// is dropped, not queued, and must be made again. On other platforms no sign-in is started.
bool GameServiceKiroMgr_Custom::ReadyOrSignInAgain() {
    Platform::IGameServices& service = Platform::GameServices();
    if (service.IsInitialized()) return true;
    if (SS::App::Info && SS::App::Info->Platform() == K::KiroSystem::Platform::Android) service.Initialize();
    return false;
}

void GameServiceKiroMgr_Custom::InitService() {
    Platform::GameServices().Initialize();
}

void GameServiceKiroMgr_Custom::ShowLeaderboardUI() {
    if (ReadyOrSignInAgain()) Platform::GameServices().ShowLeaderboards("");
}

void GameServiceKiroMgr_Custom::ShowLeaderboardUI(std::string_view name) {
    if (ReadyOrSignInAgain()) Platform::GameServices().ShowLeaderboards(name);
}

void GameServiceKiroMgr_Custom::ShowAchievementsUI() {
    if (ReadyOrSignInAgain()) Platform::GameServices().ShowAchievements();
}

void GameServiceKiroMgr_Custom::UnlockAchievement(std::string_view name) {
    if (ReadyOrSignInAgain()) Platform::GameServices().UnlockAchievement(name);
}

void GameServiceKiroMgr_Custom::ReportScore(int32_t score) {
    // With _userScore at 500, reports of 300 and 500 stop here and 620 goes on. This test comes
    // before the readiness check, so a score that is no improvement never starts a sign-in.
    if (_userScore >= score) return;
    if (!ReadyOrSignInAgain()) return;
    const Self self(_behavior);
    Platform::GameServices().ReportScore(HighestScore, score, [self, score](bool success) {
        GameServiceKiroMgr_Custom* half = self.Get();
        // A failed report leaves _userScore alone, so the same score can be sent again later.
        if (half == nullptr || !success) return;
        // Completions of two reports in flight may come in either order.
        half->_userScore = std::max(half->_userScore, score);
    });
}

void GameServiceKiroMgr_Custom::OnEnable() {
    const Self self(_behavior);
    _loginSubscription = Platform::GameServices().SubscribeLoginSucceeded([self] {
        if (GameServiceKiroMgr_Custom* half = self.Get()) half->OnUserLoginSucceeded();
    });
}

// Uses the identifier kept by OnEnable, then zeroes it so that the ended subscription is not held
// on to.
void GameServiceKiroMgr_Custom::OnDisable() {
    Platform::GameServices().UnsubscribeLoginSucceeded(_loginSubscription);
    _loginSubscription = 0;
}

void GameServiceKiroMgr_Custom::OnUserLoginSucceeded() {
    const Self self(_behavior);
    Platform::GameServices().LoadPlayerScore(HighestScore,
                                             [self](const std::string&, std::optional<int64_t> score) {
                                                 GameServiceKiroMgr_Custom* half = self.Get();
                                                 // When the service has no score to give, the
                                                 // remembered value stays as it was.
                                                 if (half != nullptr && score)
                                                     half->_userScore = static_cast<int32_t>(*score);
                                             });
}

std::string GameServiceKiroMgr_Custom::SourcePathCustom() const {
    // The location is taken at this call, so the result is the path of this source file as the
    // compiler saw it.
    return std::source_location::current().file_name();
}

void GameServiceKiroMgr_Custom::DescribeMembers(KiroSystem::TypeInfo& type) {
    CustomHalf::DescribeMembers(type);
    type.AddMember(KiroSystem::Members::Field("_userScore", &GameServiceKiroMgr_Custom::_userScore,
                                              KiroSystem::MemberAccess::Private));
}

}  // namespace Kiro::Game
