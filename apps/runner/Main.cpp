/*
 * Takes a command line through parsing, planning and the run, and returns the exit code of the
 * stage that ended it. A fault in the first two gives the usage code with its message on err;
 * after that the code comes from the run's outcome.
 */
#include "apps/runner/Main.h"

#include <optional>
#include <ostream>
#include <string_view>

#include "apps/runner/HeadlessRun.h"
#include "apps/runner/RunPlan.h"
#include "apps/runner/WindowRun.h"
#include "platform/interface/ResourceLoader.h"
#include "platform/interface/ResourceRoot.h"
#include "platform/interface/Trace.h"

namespace Brewvale {

int Main(int argc, const char* const* argv, std::ostream& out, std::ostream& err) {
    RunnerOptionsParse parsed = ParseRunnerOptions(argc, argv);
    // argv[0] exists only when argc is above 0.
    const char* program = argc > 0 ? argv[0] : "brewvale";
    if (!parsed.Options) {
        err << "brewvale: " << parsed.Error << "\n"
            << "Try '" << program << " --help'.\n";
        return RunnerOptionsParse::kUsageExitCode;
    }
    const RunnerOptions& options = *parsed.Options;
    if (options.Help) {
        out << RunnerUsage(program);
        return 0;
    }
    std::optional<RunPlan> plan = PlanRun(options, err);
    // PlanRun has already written each fault to err.
    if (!plan) return RunnerOptionsParse::kUsageExitCode;

    const RunOutcome outcome = options.Headless ? RunHeadless(*plan, out, err) : RunWindow(*plan, out, err);
    // Written once the scene is gone, so that it is the trace's last line.
    if (options.Trace) Platform::Trace(out).Line(outcome.LastFrame, "exit", outcome.Code);
    return outcome.Code;
}

}  // namespace Brewvale
