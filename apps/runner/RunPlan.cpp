/*
 * Checks the options against the disk and against each other, reads the input script and resolves
 * the resource folder, so that a run starts with a complete plan or not at all.
 */
#include "apps/runner/RunPlan.h"

#include <ostream>

#include "platform/interface/ResourceRoot.h"

namespace Brewvale {

std::optional<RunPlan> PlanRun(const RunnerOptions& options, std::ostream& err) {
    // Faults clear this instead of returning, so a bad folder, a late screenshot and a bad script
    // are reported in one go.
    bool usable = true;
    // Looking further would run with whatever pack happens to be found instead of the one asked for.
    if (!options.ResourcesPath.empty() && !Platform::HoldsResourcePack(options.ResourcesPath)) {
        err << "brewvale: --resources " << options.ResourcesPath
            << " holds no resource pack (no R/ folder)\n";
        usable = false;
    }
    // With a last frame of 100 a shot at 100 passes and one at 101 fails; without one, nothing can
    // be judged yet.
    if (const std::optional<int64_t> last = options.LastFrame()) {
        for (const ScreenshotRequest& shot : options.Screenshots) {
            if (shot.Frame <= *last) continue;
            err << "brewvale: --screenshot " << shot.Frame << ":" << shot.Path << " is after the last frame ("
                << *last << ")\n";
            usable = false;
        }
    }
    RunPlan plan{options, std::nullopt, {}};
    if (!options.InputPath.empty()) {
        InputScriptParse parsed = LoadInputScript(options.InputPath);
        if (parsed.Script) {
            plan.Script = std::move(parsed.Script);
        } else {
            for (const std::string& error : parsed.Errors) err << error << "\n";
            usable = false;
        }
    }
    if (!usable) return std::nullopt;
    plan.ResourceRoot = Platform::ResolveResourceRoot(
        options.ResourcesPath.empty() ? std::nullopt : std::optional<std::string_view>(options.ResourcesPath));
    return plan;
}

}  // namespace Brewvale
