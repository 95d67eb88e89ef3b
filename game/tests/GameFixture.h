#pragma once

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/tests/AppRuntimeFixture.h"
#include "base/interface/AssemblyRegistry.h"
#include "game/interface/Game.h"
#include "game/interface/GameAssemblies.h"
#include "game/interface/ProcessState.h"
#include "gamecore/interface/GameCoreAssemblies.h"
#include "platform/interface/Analytics.h"
#include "platform/interface/GameServices.h"
#include "platform/interface/RewardedAds.h"
#include "platform/interface/Trace.h"
#include "view/interface/ProcessState.h"
#include "view/interface/ViewAssemblies.h"

namespace Kiro::Testing {

// The app runtime's fixture with the layers the game stands on registered, the game's and the view layer's
// process state emptied around each case, fresh stand-ins of the three outside services installed (the case
// configures them before it starts the managers) and the trace caught.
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
        _ads = std::make_unique<Platform::LocalRewardedAds>();
        _analytics = std::make_unique<Platform::LocalAnalytics>();
        _services = std::make_unique<Platform::LocalGameServices>();
        Platform::SetRewardedAds(_ads.get());
        Platform::SetAnalytics(_analytics.get());
        Platform::SetGameServices(_services.get());
        Trace.str("");
        Platform::ProcessTrace().SetOutput(&Trace);
    }

    // The scene goes first, while the holders and the stand-ins still stand.
    void TearDown() override {
        Scene.DestroyAllImmediate();
        Game::ResetProcessState();
        View::ResetProcessState();
        AppRuntimeTest::TearDown();
        _ads.reset();
        _analytics.reset();
        _services.reset();
    }

    // A case that runs several starts in turn begins each afresh: a new scene, an empty preference store and
    // log, new stand-ins.
    void Restart() {
        TearDown();
        Prefs.DeleteAll();
        DevLog.Entries.clear();
        SetUp();
    }

    // The app layer's start-up, then the game's managers, as the game's start-up chain makes them.
    void StartManagers() {
        StartApp();
        SS::Inner::Init::GameInit::Init();
    }

    // The traced lines whose event starts with prefix, with their frame numbers or without.
    std::vector<std::string> TraceLines(const std::string& prefix, bool withFrames = true) const {
        std::vector<std::string> lines;
        std::istringstream in(Trace.str());
        for (std::string line; std::getline(in, line);) {
            const size_t event = line.find(' ') + 1;
            if (line.compare(event, prefix.size(), prefix) != 0) continue;
            lines.push_back(withFrames ? line : line.substr(event));
        }
        return lines;
    }
    // The same, and the trace starts afresh.
    std::vector<std::string> TakeTrace(const std::string& prefix, bool withFrames = true) {
        std::vector<std::string> lines = TraceLines(prefix, withFrames);
        Trace.str("");
        return lines;
    }

    std::vector<std::string> DevLines(LogLevel level) const {
        std::vector<std::string> out;
        for (const LogEntry& entry : DevLog.Entries) {
            if (entry.Level == level) out.push_back(entry.Message);
        }
        return out;
    }

    // What the stand-ins and the managers traced during the case.
    std::ostringstream Trace;

    Platform::LocalRewardedAds& Ads() { return *_ads; }
    Platform::LocalAnalytics& Analytics() { return *_analytics; }
    Platform::LocalGameServices& Services() { return *_services; }

private:
    std::unique_ptr<Platform::LocalRewardedAds> _ads;
    std::unique_ptr<Platform::LocalAnalytics> _analytics;
    std::unique_ptr<Platform::LocalGameServices> _services;
};

}  // namespace Kiro::Testing
