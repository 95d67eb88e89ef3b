// Damaged animation files: every mutated clip or controller text ends in a
// clip or controller, or in an error that says what is wrong, and what loads
// can be played: every curve evaluated, every sprite key looked up.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/interface/AnimationClip.h"
#include "platform/interface/AnimatorController.h"
#include "platform/testing/Mutator.h"

using namespace Platform;
using namespace PlatformTesting;

namespace {

// One full clip, one full controller and one clip of zero length. Between them they use many of
// the members the two parsers know, so damage lands in many branches, and a splice can join the
// head of one kind to the tail of another.
const std::vector<std::string> kSamples = {
    R"({
  "length": 1.5,
  "loop": false,
  "curves": [
    { "path": "Body/Hand", "property": "position.x", "interpolation": "linear",
      "keys": [ { "time": 0, "value": 0 },
                { "time": 0.5, "value": 12, "interpolation": "cubic", "inTangent": 0, "outTangent": 0 },
                [1.5, 3] ] },
    { "property": "sprite", "keys": [ { "time": 0, "value": "GameStart_00" }, [0.8, "GameStart_01"] ] },
    { "property": "active", "interpolation": "constant", "keys": [[0, 0], [0.2, 1]] },
    { "property": "color.a", "keys": [[0, 1], [1.5, 0]] }
  ],
  "events": [ { "time": 0.8, "function": "AnimationEvent", "argument": 1 }, { "time": 1.5, "function": "End" } ]
})",
    R"({
  "parameters": [
    { "name": "Speed", "type": "float", "default": 1 },
    { "name": "Count", "type": "int", "default": 0 },
    { "name": "Shadow", "type": "bool", "default": false },
    { "name": "Show", "type": "trigger" }
  ],
  "states": [
    { "name": "Idle", "clip": "R/Anim/GameStart/Idle", "speed": 1, "speedParameter": "Speed" },
    { "name": "Show", "clip": { "length": 0.5, "loop": true,
                                "curves": [ { "property": "scale.x", "keys": [[0, 1], [0.25, 1.2], [0.5, 1]] } ] } },
    { "name": "Still" }
  ],
  "defaultState": "Idle",
  "transitions": [
    { "from": "Idle", "to": "Show", "conditions": [ { "parameter": "Show", "mode": "trigger" },
      { "parameter": "Speed", "mode": "greater", "threshold": 0.5 } ], "hasExitTime": false },
    { "from": "*", "to": "Still", "conditions": [ { "parameter": "Count", "mode": "equals", "threshold": 3 },
      { "parameter": "Shadow", "mode": "true" } ], "exitTime": 1, "duration": 0, "canTransitionToSelf": false },
    { "from": "Show", "to": "Idle", "hasExitTime": true, "exitTime": 0.9 }
  ]
})",
    R"({"length": 0, "curves": [{"property": "rotation.z", "keys": [[0, 0]]}], "events": []})",
};

// Plays a clip as an animator would: every curve and sprite key over and past its length.
void Play(const AnimationClip& clip) {
    // For a length of 1.5 the times are -1, 0, 0.75, 1.5 and 2.5: before the first key, inside, on
    // the end and past it. A length of 0 repeats time 0, which is fine here.
    for (float time : {-1.0f, 0.0f, clip.Length() * 0.5f, clip.Length(), clip.Length() + 1.0f}) {
        for (const AnimationClipCurve& curve : clip.Curves()) {
            // The results are dropped: what counts is that lookups at these times return at all,
            // whatever keys the damage left.
            if (curve.Channel == AnimatedChannel::Sprite)
                static_cast<void>(curve.SpriteAt(time));
            else
                static_cast<void>(curve.Evaluate(time));
        }
    }
}

}  // namespace

TEST(AnimationMutation, EveryDamagedClipOrControllerLoadsOrSaysWhy) {
    auto idle = std::make_shared<AnimationClip>("R/Anim/GameStart/Idle", 1.0f, true);
    // Just this one path resolves. A mutated path finds no clip, which drives the controller
    // parser into its error for a clip that does not load.
    const AnimatorController::ClipSource clips = [&](const std::string& path) {
        return path == "R/Anim/GameStart/Idle" ? std::shared_ptr<const AnimationClip>(idle) : nullptr;
    };
    // A fixed seed, so a failing case number comes back with the same input on the next run.
    Mutator mutator(20260102, kSamples);
    MutationTally tally = FeedMutations(mutator, 3000, [&](const std::string& text) {
        // The last argument turns exceptions off, and text that is not JSON comes back as a
        // discarded value. Such input is tallied as an error without reaching either parser.
        nlohmann::ordered_json document = nlohmann::ordered_json::parse(text, nullptr, false);
        if (document.is_discarded()) return false;
        bool loaded = false;
        std::string error;
        // Each document goes to both parsers, whichever sample it came from, so each also sees
        // well-formed JSON meant for the other.
        if (std::shared_ptr<AnimationClip> clip = AnimationClip::Parse("R/Test/Clip", document, error)) {
            Play(*clip);
            loaded = true;
        } else {
            EXPECT_FALSE(error.empty()) << "clip";
        }
        // Cleared so that the clip parser's message cannot stand in for one the controller parser
        // failed to give.
        error.clear();
        if (auto controller = AnimatorController::Parse("R/Test/Controller", document, clips, error)) {
            // A state may have no clip, like "Still" in the sample.
            for (const AnimatorState& state : controller->States())
                if (state.Clip) Play(*state.Clip);
            loaded = true;
        } else {
            EXPECT_FALSE(error.empty()) << "controller";
        }
        return loaded;
    });
    // Both counts must be above zero, or the run would have covered only one side: nothing loaded
    // and played, or nothing rejected.
    EXPECT_GT(tally.Values, 0) << "some damage leaves a clip or controller that still loads";
    EXPECT_GT(tally.Errors, 0);
}
