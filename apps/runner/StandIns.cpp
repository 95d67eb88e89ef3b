/*
 * Turns the parsed command line into configured local ads, analytics and game services, then
 * registers them with the platform layer. The constructor only sets the members up; Install is the
 * separate step that publishes their addresses.
 */
#include "apps/runner/StandIns.h"

#include <filesystem>

namespace Brewvale {
namespace {

// The option's file; else, in a window, the named file beside the preference file; else none.
std::string FileFor(const std::string& option, bool headless, const std::string& prefsPath,
                    const char* name) {
    if (!option.empty()) return option;
    if (headless || prefsPath.empty()) return {};
    // With preferences at save/prefs.json this gives save/analytics.jsonl. A bare prefs.json has
    // an empty parent path, so the file lands in the working directory.
    return (std::filesystem::path(prefsPath).parent_path() / name).string();
}

}  // namespace

ServiceStandIns::ServiceStandIns(const RunnerOptions& options, const std::string& prefsPath) {
    if (options.Ads) {
        for (int network : options.Ads->Networks) _ads.SetFills(network, true);
        _ads.SetOutcome(options.Ads->Outcome);
        _ads.SetOutcomeDelayFrames(options.Ads->Frames);
    }
    _analytics.SetOutputPath(FileFor(options.AnalyticsPath, options.Headless, prefsPath, kAnalyticsFileName));
    if (options.AnalyticsStatus) _analytics.SetReadiness(*options.AnalyticsStatus);
    _services.SetStorePath(FileFor(options.ServicesPath, options.Headless, prefsPath, kServicesFileName));
    // The option states failure while this setter takes success, hence the negation.
    _services.SetSignInSucceeds(!options.ServicesFailSignIn);
    _services.SetReportsFail(options.ServicesFailReport);
}

void ServiceStandIns::Install() {
    Platform::SetRewardedAds(&_ads);
    Platform::SetAnalytics(&_analytics);
    Platform::SetGameServices(&_services);
}

}  // namespace Brewvale
