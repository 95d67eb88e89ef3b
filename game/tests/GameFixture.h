#pragma once

#include <string>
#include <vector>

#include "app/tests/AppRuntimeFixture.h"
#include "base/interface/AssemblyRegistry.h"
#include "game/interface/GameAssemblies.h"
#include "game/interface/ProcessState.h"
#include "gamecore/interface/GameCoreAssemblies.h"
#include "platform/interface/Analytics.h"
#include "platform/interface/GameServices.h"
#include "platform/interface/RewardedAds.h"
#include "view/interface/ViewAssemblies.h"

namespace Kiro::Testing {

// The app runtime's fixture with the layers the game stands on registered, the game's and the view layer's
// process state emptied around each case, and fresh stand-ins of the three outside services installed (the
// case configures them before it starts the managers).
class GameTest : public AppRuntimeTest {
protected:
    void SetUp() override {
        Game::ResetProcessState();
        View::ResetProcessState();
        AppRuntimeTest::SetUp();
        KiroSystem::AssemblyRegistry& registry = KiroSystem::AssemblyRegistry::Process();
        GameCore::RegisterGameCoreAssemblies(registry);
        View::RegisterViewAssemblies(registry);
        Game::RegisterGameAssemblies(registry);
        Platform::SetRewardedAds(&Ads);
        Platform::SetAnalytics(&Analytics);
        Platform::SetGameServices(&Services);
    }

    // The scene goes first, while the holders and the stand-ins still stand.
    void TearDown() override {
        Scene.DestroyAllImmediate();
        Game::ResetProcessState();
        View::ResetProcessState();
        AppRuntimeTest::TearDown();
    }

    std::vector<std::string> DevLines(LogLevel level) const {
        std::vector<std::string> out;
        for (const LogEntry& entry : DevLog.Entries) {
            if (entry.Level == level) out.push_back(entry.Message);
        }
        return out;
    }

    Platform::LocalRewardedAds Ads;
    Platform::LocalAnalytics Analytics;
    Platform::LocalGameServices Services;
};

}  // namespace Kiro::Testing
