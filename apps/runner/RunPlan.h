#pragma once

#include <filesystem>
#include <iosfwd>
#include <optional>

#include "apps/runner/InputScript.h"
#include "apps/runner/RunnerOptions.h"

namespace Brewvale {

// A command line checked before anything runs, with what it names read in.
struct RunPlan {
    RunnerOptions Options;
    std::optional<InputScript> Script;
    // The folder holding the resource pack: the option, else the environment and the usual places.
    std::filesystem::path ResourceRoot;
};

// Checks what can be known before the run: a --resources folder that holds no
// pack, a screenshot after the run's last frame, an input script that cannot
// be read or has bad lines. Reports every fault on `err`, one line each, and
// gives nothing back when there was one (the run exits with the usage code).
std::optional<RunPlan> PlanRun(const RunnerOptions& options, std::ostream& err);

}  // namespace Brewvale
