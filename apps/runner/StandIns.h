#pragma once

#include <string>

#include "apps/runner/RunnerOptions.h"
#include "platform/interface/Analytics.h"
#include "platform/interface/GameServices.h"
#include "platform/interface/RewardedAds.h"

namespace Brewvale {

// The outside services of one run, as its command line sets them up: the rewarded advertisements (--ads),
// analytics (--analytics, --analytics-status) and game services (--services, --services-fail). Each run has
// its own, so runs in one process never hear each other's answers. Headless, the analytics lines and the
// services' store stay in memory unless a file is named; in a window they go beside the run's preference
// file (analytics.jsonl, services.json).
class ServiceStandIns {
public:
    ServiceStandIns(const RunnerOptions& options, const std::string& prefsPath);
    ServiceStandIns(const ServiceStandIns&) = delete;
    ServiceStandIns& operator=(const ServiceStandIns&) = delete;

    // Makes them the process's services; they must outlive the scene that uses them.
    void Install();

    static constexpr const char* kAnalyticsFileName = "analytics.jsonl";
    static constexpr const char* kServicesFileName = "services.json";

private:
    Platform::LocalRewardedAds _ads;
    Platform::LocalAnalytics _analytics;
    Platform::LocalGameServices _services;
};

}  // namespace Brewvale
