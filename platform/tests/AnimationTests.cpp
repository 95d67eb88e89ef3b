#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/interface/AnimationClip.h"
#include "platform/interface/AnimationCurve.h"
#include "platform/interface/AnimationEventReceiver.h"
#include "platform/interface/AnimationSupport.h"
#include "platform/interface/Animator.h"
#include "platform/interface/AnimatorController.h"
#include "platform/interface/ComponentRegistry.h"
#include "platform/interface/IAnimatable.h"
#include "platform/interface/PlatformInstall.h"
#include "platform/interface/ResourceLoader.h"
#include "platform/interface/Template.h"
#include "platform/tests/SceneFixture.h"
#include "platform/tests/TempFolder.h"

using namespace Platform;
using namespace PlatformTesting;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

namespace {

using Json = nlohmann::ordered_json;

// Frame times that add up without rounding, so heads land exactly on key and event times.
constexpr float kEighth = 0.125f;

// Malformed JSON throws out of Json::parse, while a document the clip parser rejects fails the
// expectation with its message and returns null. The expectation cannot be an ASSERT in a function
// that returns a value, so a caller that goes on to use the clip may want its own check.
std::shared_ptr<AnimationClip> ClipFrom(const std::string& json, const std::string& path = "R/Test/Clip") {
    std::string error;
    std::shared_ptr<AnimationClip> clip = AnimationClip::Parse(path, Json::parse(json), error);
    EXPECT_TRUE(clip) << error;
    return clip;
}

// A controller read from JSON whose clips come from `clips` by path.
std::shared_ptr<AnimatorController> ControllerFrom(
    const std::string& json, const std::map<std::string, std::shared_ptr<AnimationClip>>& clips = {}) {
    const AnimatorController::ClipSource source = [&](const std::string& path) {
        const auto it = clips.find(path);
        // An unknown path gives null, which the controller parser reports as a clip that did not
        // load.
        return it == clips.end() ? nullptr : std::shared_ptr<const AnimationClip>(it->second);
    };
    std::string error;
    std::shared_ptr<AnimatorController> made =
        AnimatorController::Parse("R/Test/Controller", Json::parse(json), source, error);
    EXPECT_TRUE(made) << error;
    return made;
}

// One state that plays `clip`.
std::shared_ptr<AnimatorController> Single(std::shared_ptr<AnimationClip> clip) {
    // Built without JSON, so no parser stands between the test and the animator. The state is
    // named "Play", which is the name to pass to Animator::Play.
    auto controller = std::make_shared<AnimatorController>();
    controller->AddState({"Play", std::move(clip)});
    return controller;
}

// Takes "AnimationEvent" (or the names in Known) and notes each call with the frame and head.
class EventLog : public Component, public IAnimationEventReceiver {
public:
    struct Call {
        std::string Function;
        int32_t Argument;
        int64_t Frame;
        float Time;
    };
    // Names outside this list are refused, which lets a test produce an event that nobody
    // receives.
    std::vector<std::string> Known{"AnimationEvent"};
    // An optional hook run for each accepted event; tests use it to throw, to switch states or to
    // destroy the object in the middle of a step.
    std::function<void(EventLog&, int32_t)> Then;
    std::vector<Call> Calls;

    bool OnAnimationEvent(std::string_view function, int32_t argument) override {
        // Returning false tells the animator that this component did not take the event.
        if (std::find(Known.begin(), Known.end(), function) == Known.end()) return false;
        // Read during the call, so Time shows where the head stands while the event fires, not
        // where the frame ends. Without an animator on the object it is -1.
        const Animator* animator = Owner().GetComponent<Animator>();
        Calls.push_back(
            {std::string(function), argument, Frame().FrameCount(), animator ? animator->StateTime() : -1});
        // Comes after the call is recorded, so a hook that throws still leaves its entry. No
        // member is touched afterwards, because the hook may have destroyed this object.
        if (Then) Then(*this, argument);
        return true;
    }
    std::vector<int32_t> Arguments() const {
        std::vector<int32_t> out;
        for (const Call& c : Calls) out.push_back(c.Argument);
        return out;
    }
};

// A stand-in for an image: a colour's alpha and a sprite by name.
class Tint : public Component, public IAnimatable {
public:
    float Alpha = 1;
    std::string Sprite;
    int Writes = 0;
    bool SetAnimatedFloat(std::string_view property, float value) override {
        // Refusing other names is what makes a curve such as "fillAmount" end in a warning.
        if (property != "color.a") return false;
        Alpha = value;
        ++Writes;
        return true;
    }
    bool SetAnimatedSprite(std::string_view property, std::string_view sprite) override {
        if (property != "sprite") return false;
        Sprite = sprite;
        return true;
    }
};

// A scene whose resources come from a temporary folder, with helpers to make an animator and to
// read the log.
class AnimationTest : public SceneTest {
protected:
    void SetUp() override {
        // The base fixture goes first. The loader belongs to the whole process, so each test has
        // to point it at its own folder.
        SceneTest::SetUp();
        ResourceLoader::Process().SetRoot(Folder.Path());
        InstallPlatform();
    }

    Animator* MakeAnimator(std::shared_ptr<const AnimatorController> controller,
                           const std::string& name = "Root") {
        // Gives the new object its controller at once. Children that the curves name by path can
        // be added later, before the first step.
        Animator* animator = GameObject::Create(name)->AddComponent<Animator>();
        animator->SetController(std::move(controller));
        return animator;
    }

    std::vector<std::string> Warnings() const {
        std::vector<std::string> out;
        for (const LogLine& line : Logs) {
            // Keeps the log's order, which several tests rely on when they index the result.
            if (line.Severity == LogSeverity::Warning) out.push_back(line.Message);
        }
        return out;
    }

    TempFolder Folder;
};

// ---------------------------------------------------------------------------------------------------------
// Curves.

TEST(AnimationCurveTest, EvaluatesEachInterpolationAndHoldsOutsideItsKeys) {
    // Between 0 and 1 the value is ten times the time, so 0.25 gives 2.5. Before the first key it
    // holds 0, and after the last, at 5, it holds 10.
    const AnimationCurve linear({{0, 0}, {1, 10}, {2, 10}});
    // A constant key holds until the next key's own time: 0.49 still gives 1, while 0.5 already
    // gives 2.
    const AnimationCurve stepped({{0, 1, KeyInterpolation::Constant}, {0.5f, 2, KeyInterpolation::Constant}});
    // A jump: two keys at 0.5.
    const AnimationCurve jump({{0, 0}, {0.5f, 5}, {0.5f, 100}, {1, 200}});
    // Flat tangents ease in and out; tangents equal to the slope make a straight line.
    const AnimationCurve eased({{0, 0, KeyInterpolation::Cubic}, {1, 1, KeyInterpolation::Cubic}});
    // The tangents that face the segment are both 2, equal to its slope, so 0.25 gives 0.5 as a
    // linear curve would.
    const AnimationCurve straight(
        {{0, 0, KeyInterpolation::Cubic, 0, 2}, {1, 2, KeyInterpolation::Cubic, 2, 0}});
    struct Case {
        const AnimationCurve* Curve;
        float Time;
        float Expected;
    } cases[] = {
        {&linear, -1, 0},         {&linear, 0.25f, 2.5f}, {&linear, 1, 10},          {&linear, 5, 10},
        {&stepped, 0.49f, 1},     {&stepped, 0.5f, 2},    {&stepped, 9, 2},          {&jump, 0.25f, 2.5f},
        {&jump, 0.5f, 100},       {&jump, 0.75f, 150},    {&eased, 0.25f, 0.15625f}, {&eased, 0.5f, 0.5f},
        {&straight, 0.25f, 0.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Time);
        EXPECT_FLOAT_EQ(c.Curve->Evaluate(c.Time), c.Expected);
    }
    // A curve without keys has nothing to hold and evaluates to 0.
    EXPECT_EQ(AnimationCurve().Evaluate(1), 0);
}

// ---------------------------------------------------------------------------------------------------------
// Clip and controller files.

TEST(AnimationClipTest, ReadsCurvesEventsAndSpritesFromJson) {
    // Mixes both ways of writing a key, the [time, value] pair and the object, and lists the
    // events out of time order so that sorting shows.
    const auto clip = ClipFrom(R"({
        "length": 1.5, "loop": true,
        "curves": [
            {"path": "Body/Hand", "property": "position.y", "keys": [[0, 1], {"time": 1, "value": 3}]},
            {"property": "active", "keys": [[0, 1], [1, 0]]},
            {"property": "color.a", "interpolation": "constant", "keys": [[0, 0.5]]},
            {"property": "sprite", "keys": [[0, "Open"], {"time": 0.8, "value": "Shut"}]}
        ],
        "events": [{"time": 0.8, "function": "Late", "argument": -2}, {"time": 0.2, "function": "Early"}]
    })");
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->Kind(), ResourceKind::AnimationClip);
    EXPECT_FLOAT_EQ(clip->Length(), 1.5f);
    EXPECT_TRUE(clip->Loop());
    ASSERT_EQ(clip->Curves().size(), 4u);
    const auto& hand = clip->Curves()[0];
    EXPECT_EQ(hand.Path, "Body/Hand");
    EXPECT_EQ(hand.Channel, AnimatedChannel::LocalPosition);
    // Axes count from 0, so "position.y" is axis 1.
    EXPECT_EQ(hand.Axis, 1);
    // Halfway between the keys 1 and 3.
    EXPECT_FLOAT_EQ(hand.Evaluate(0.5f), 2);
    // Activation never blends, whatever its keys say.
    EXPECT_EQ(clip->Curves()[1].Channel, AnimatedChannel::Active);
    // Linear blending from 1 to 0 would give 0.1 here; the stepped curve still holds 1.
    EXPECT_FLOAT_EQ(clip->Curves()[1].Evaluate(0.9f), 1);
    EXPECT_EQ(clip->Curves()[2].Channel, AnimatedChannel::Float);
    const auto& sprite = clip->Curves()[3];
    EXPECT_EQ(sprite.Channel, AnimatedChannel::Sprite);
    // A sprite key takes over exactly at its own time, not at the frame after it.
    EXPECT_EQ(sprite.SpriteAt(0.79f), "Open");
    EXPECT_EQ(sprite.SpriteAt(0.8f), "Shut");
    // Events come in time order; the argument defaults to 0.
    ASSERT_EQ(clip->Events().size(), 2u);
    EXPECT_EQ(clip->Events()[0].FunctionName, "Early");
    EXPECT_EQ(clip->Events()[0].IntParameter, 0);
    // The event written first, at 0.8, has moved behind the one at 0.2 and kept its negative
    // argument.
    EXPECT_EQ(clip->Events()[1].IntParameter, -2);
}

TEST(AnimationClipTest, BrokenDocumentsGiveNullAndSayWhereAndWhat) {
    // Each entry pairs a document holding one mistake with a part of the message it must cause.
    // Where the mistake sits inside a list, the fragment often includes the path to it, such as
    // curves[0].keys[1], because that is what lets someone find it in a long file. The last
    // argument, 4294967296, is 2^32 and would turn into 0 if it were simply cut to 32 bits.
    struct Case {
        const char* Json;
        const char* Message;
    } cases[] = {
        {R"([])", "the clip must be a JSON object"},
        {R"({"loop": true})", "\"length\" (seconds) is required"},
        {R"({"length": -1})", "\"length\" must be a number of seconds"},
        {R"({"length": 1, "event": []})", "unknown member \"event\""},
        {R"({"length": 1, "curves": [{"keys": [[0, 1]]}]})", "at curves[0]: \"property\" is required"},
        {R"({"length": 1, "curves": [{"property": "scale.x", "keys": []}]})", "at curves[0]: \"keys\""},
        {R"({"length": 1, "curves": [{"property": "scale.x", "keys": [[0.5, 1], [0.2, 2]]}]})",
         "at curves[0].keys[1]: keys must be in time order (0.2 comes after 0.5)"},
        {R"({"length": 1, "curves": [{"property": "position.w", "keys": [[0, 1]]}]})",
         "\"position.w\" needs an axis: position.x, position.y or position.z"},
        {R"({"length": 1, "curves": [{"property": "size.z", "keys": [[0, 1]]}]})", "size.x, size.y"},
        {R"({"length": 1, "curves": [{"property": "position.x", "keys": [[0, "A"]]}]})", "takes number keys"},
        {R"({"length": 1, "curves": [{"property": "sprite", "interpolation": "linear", "keys": [[0, "A"]]}]})",
         "sprite keys are always stepped"},
        {R"({"length": 1, "curves": [{"property": "sprite", "keys": [[0, "A"], [1, 2]]}]})",
         "at curves[0].keys[1]: the curve's keys are sprite names"},
        {R"({"length": 1, "curves": [{"property": "color.a", "keys": [{"time": 0, "value": 1, "ease": 1}]}]})",
         "at curves[0].keys[0]: unknown member \"ease\""},
        {R"({"length": 1, "curves": [{"property": "color.a", "interpolation": "smooth", "keys": [[0, 1]]}]})",
         "\"interpolation\" must be"},
        {R"({"length": 1, "events": [{"time": 2, "function": "F"}]})",
         "at events[0]: the time 2 lies outside the clip (0 to 1 s)"},
        {R"({"length": 1, "events": [{"time": 0.5}]})", "at events[0]: \"function\" is required"},
        {R"({"length": 1, "events": [{"time": 0.5, "function": "F", "argument": 1.5}]})",
         "\"argument\" must be a 32-bit whole number"},
        {R"({"length": 1, "events": [{"time": 0.5, "function": "F", "argument": 4294967296}]})",
         "\"argument\" must be a 32-bit whole number"},
    };
    for (const Case& c : cases) {
        // Names the failing document, since all the entries share the expectations below.
        SCOPED_TRACE(c.Json);
        // A fresh string for each entry, so a message left over from the one before cannot satisfy
        // the checks.
        std::string error;
        EXPECT_FALSE(AnimationClip::Parse("R/Bad", Json::parse(c.Json), error));
        // Every message names the clip, whatever else it says.
        EXPECT_THAT(error, HasSubstr("Animation clip 'R/Bad'"));
        EXPECT_THAT(error, HasSubstr(c.Message));
    }
}

TEST(AnimatorControllerTest, ReadsParametersStatesAndTransitions) {
    const auto idle = ClipFrom(R"({"length": 2})");
    // "Idle" takes its clip by path and "Show" writes its clip inline, and the default state is
    // deliberately not the first, so a parser that ignored "defaultState" would fail.
    const auto controller = ControllerFrom(R"({
        "parameters": [
            {"name": "Speed", "type": "float", "default": 1.5},
            {"name": "Count", "type": "int", "default": 3},
            {"name": "Shadow", "type": "bool", "default": true},
            {"name": "Show", "type": "trigger"}
        ],
        "states": [
            {"name": "Idle", "clip": "R/Idle", "speedParameter": "Speed"},
            {"name": "Show", "clip": {"length": 0.5}, "speed": 2}
        ],
        "defaultState": "Show",
        "transitions": [
            {"from": "*", "to": "Show", "conditions": [{"parameter": "Show", "mode": "trigger"}]},
            {"from": "Show", "to": "Idle", "hasExitTime": true, "exitTime": 0.75, "duration": 0,
             "conditions": [{"parameter": "Count", "mode": "notEqual", "threshold": 2}]}
        ]
    })",
                                           {{"R/Idle", idle}});
    ASSERT_TRUE(controller);
    ASSERT_EQ(controller->Parameters().size(), 4u);
    EXPECT_FLOAT_EQ(controller->Parameters()[0].DefaultFloat, 1.5f);
    EXPECT_EQ(controller->Parameters()[1].DefaultInt, 3);
    EXPECT_TRUE(controller->Parameters()[2].DefaultBool);
    EXPECT_EQ(controller->Parameters()[3].Type, AnimatorParameterType::Trigger);
    ASSERT_EQ(controller->States().size(), 2u);
    // Compares pointers: the state shares the very clip the source returned.
    EXPECT_EQ(controller->States()[0].Clip, idle);
    // The name "Speed" has become an index into Parameters().
    EXPECT_EQ(controller->States()[0].SpeedParameter, 0);
    EXPECT_FLOAT_EQ(controller->States()[1].Clip->Length(), 0.5f);  // written inline
    // Also an index: "Show" is the second state.
    EXPECT_EQ(controller->DefaultState(), 1);
    ASSERT_EQ(controller->Transitions().size(), 2u);
    // "*" in the file becomes this marker instead of a state index.
    EXPECT_EQ(controller->Transitions()[0].From, kAnyState);
    const AnimatorTransition& out = controller->Transitions()[1];
    EXPECT_TRUE(out.HasExitTime);
    EXPECT_FLOAT_EQ(out.ExitTime, 0.75f);
    ASSERT_EQ(out.Conditions.size(), 1u);
    EXPECT_EQ(out.Conditions[0].Mode, AnimatorConditionMode::NotEqual);
    // "Count" is an int parameter, so its threshold is read from the integer field.
    EXPECT_EQ(out.Conditions[0].IntThreshold, 2);
}

TEST(AnimatorControllerTest, BrokenDocumentsGiveNullAndSayWhereAndWhat) {
    // This fragment and the next end in a comma, so that an opening brace, both fragments and a
    // "transitions" member join into one document. They offer a bool, a trigger and a float,
    // enough to pair each mode below with a parameter it does not fit.
    const std::string params =
        R"("parameters": [{"name": "B", "type": "bool"}, {"name": "T", "type": "trigger"},
                                                 {"name": "F", "type": "float"}], )";
    const std::string states = R"("states": [{"name": "A"}, {"name": "Z"}], )";
    // Json is a std::string here because several entries are concatenated at run time; a pointer
    // into such a temporary would dangle.
    struct Case {
        std::string Json;
        const char* Message;
    } cases[] = {
        {R"({"states": []})", "\"states\" (an array of at least one state) is required"},
        {R"({"states": [{"name": "A"}], "layers": []})", "unknown member \"layers\""},
        {R"({"parameters": [{"name": "P", "type": "double"}], "states": [{"name": "A"}]})",
         "at parameters[0] (\"P\"): \"type\" must be"},
        {R"({"parameters": [{"name": "T", "type": "trigger", "default": true}], "states": [{"name": "A"}]})",
         "a trigger has no \"default\""},
        {R"({"parameters": [{"name": "P", "type": "int", "default": 0.5}], "states": [{"name": "A"}]})",
         "\"default\" must be a 32-bit whole number"},
        {R"({"states": [{"name": "A"}, {"name": "A"}]})",
         "at states[1] (\"A\"): a state of that name exists"},
        {R"({"states": [{"name": "*"}]})", "\"*\" stands for any state"},
        {R"({"states": [{"name": "A", "clip": "R/Missing"}]})",
         "at states[0] (\"A\"): the clip \"R/Missing\" did not load"},
        {R"({"states": [{"name": "A", "clip": {"length": 1, "curves": 3}}]})",
         "Animation clip 'R/Test/Controller#A': \"curves\" must be an array"},
        {R"({"states": [{"name": "A"}], "defaultState": "Q"})", "\"defaultState\" names no state: \"Q\""},
        {"{" + params + states + R"("transitions": [{"from": "A", "to": "Q"}]})",
         "at transitions[0]: \"to\" names no state: \"Q\""},
        {"{" + params + states + R"("transitions": [{"from": "A", "to": "Z", "duration": 0.25}]})",
         "\"duration\" can only be 0: transitions cut"},
        {"{" + params + states + R"("transitions": [{"from": "A", "to": "A"}]})",
         "a transition from a state to itself needs a condition or an exit time"},
        {"{" + params + states +
             R"("transitions": [{"from": "A", "to": "Z", "conditions": [{"parameter": "B", "mode": "greater",
                                                                        "threshold": 1}]}]})",
         "at transitions[0].conditions[0]: the mode \"greater\" does not fit the bool parameter \"B\""},
        {"{" + params + states +
             R"("transitions": [{"from": "A", "to": "Z", "conditions": [{"parameter": "F", "mode": "less"}]}]})",
         "the mode \"less\" needs a \"threshold\""},
        {"{" + params + states +
             R"("transitions": [{"from": "A", "to": "Z", "conditions": [{"parameter": "T", "mode": "trigger",
                                                                        "threshold": 1}]}]})",
         "unknown member \"threshold\""},
        {"{" + params + states +
             R"("transitions": [{"from": "A", "to": "Z", "conditions": [{"parameter": "X", "mode": "true"}]}]})",
         "\"parameter\" names no parameter: \"X\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Json);
        std::string error;
        // This source never finds a clip, so an entry that names one by path fails on it. Inline
        // clips do not ask the source, and their errors carry the controller's path and the
        // state's name, as in 'R/Test/Controller#A'.
        EXPECT_FALSE(AnimatorController::Parse(
            "R/Test/Controller", Json::parse(c.Json), [](const std::string&) { return nullptr; }, error));
        EXPECT_THAT(error, HasSubstr(c.Message));
    }
}

TEST_F(AnimationTest, TheLoaderReadsBothKindsAndLogsBrokenFilesAsNull) {
    // The two kinds differ by file ending, .anim.json and .controller.json, while callers ask for
    // the path without it.
    Folder.Write("R/Anim/Show.anim.json",
                 R"({"length": 0.5, "events": [{"time": 0.5, "function": "Done"}]})");
    Folder.Write("R/Anim/Popup.controller.json", R"({"states": [{"name": "Show", "clip": "R/Anim/Show"}]})");
    // Cut off after the comma, so the JSON parser itself fails. Orphan below is valid JSON and
    // fails later, on its clip.
    Folder.Write("R/Anim/Syntax.anim.json", R"({"length": 0.5,)");
    Folder.Write("R/Anim/Orphan.controller.json", R"({"states": [{"name": "Show", "clip": "R/Anim/Gone"}]})");
    ResourceLoader& loader = ResourceLoader::Process();
    const auto controller = loader.Load<AnimatorController>("R/Anim/Popup");
    ASSERT_TRUE(controller);
    // The controller's clip is the one the loader caches for its path.
    EXPECT_EQ(controller->States()[0].Clip, loader.Load<AnimationClip>("R/Anim/Show"));
    // That path exists as a clip but not as a controller. The lookup gives null and adds nothing
    // to the errors counted below, which come from Syntax and Orphan alone.
    EXPECT_FALSE(loader.Load("R/Anim/Show", ResourceKind::AnimatorController));

    EXPECT_FALSE(loader.Load<AnimationClip>("R/Anim/Syntax"));
    EXPECT_FALSE(loader.Load<AnimatorController>("R/Anim/Orphan"));
    const std::vector<std::string> errors = Errors();
    // The clip missing behind Orphan is reported once, through the controller that needs it.
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_THAT(errors[0], HasSubstr("'R/Anim/Syntax' (AnimationClip) could not be read"));
    EXPECT_THAT(errors[0], HasSubstr("parse error"));
    EXPECT_THAT(errors[1], HasSubstr("the clip \"R/Anim/Gone\" did not load"));
}

// ---------------------------------------------------------------------------------------------------------
// Playing clips.

TEST_F(AnimationTest, CurvesDriveTheTransformsOfObjectsBelowTheAnimator) {
    // Covers position, scale, rotation, size and anchored position, on the animator's own object,
    // where a curve has no path, and on objects one and two levels below it.
    const auto clip = ClipFrom(R"({"length": 1, "curves": [
        {"path": "Body/Hand", "property": "position.x", "keys": [[0, 0], [1, 10]]},
        {"path": "Body/Hand", "property": "position.y", "keys": [[0, 5]]},
        {"path": "Body", "property": "scale.y", "interpolation": "constant", "keys": [[0, 1], [0.5, 2]]},
        {"path": "Body", "property": "rotation.z", "keys": [[0, 0], [1, 90]]},
        {"property": "size.x", "keys": [[0, 100], [1, 200]]},
        {"property": "anchoredPosition.y", "keys": [[0, 0], [1, -40]]}
    ]})");
    Animator* animator = MakeAnimator(Single(clip));
    GameObject& root = animator->Owner();
    GameObject* body = GameObject::Create("Body", &root);
    GameObject* hand = GameObject::Create("Hand", body);
    // No curve drives z, so this value shows whether writing x and y disturbs the rest of the
    // position.
    hand->Transform().SetLocalZ(3);

    // Two frames of 0.25 put the head at 0.5, halfway: x is 5, the rotation 45, the width 150 and
    // the anchored y -20. The scale key at 0.5 has just been reached, so its y is 2.
    Step(2, 0.25f);
    EXPECT_FLOAT_EQ(hand->Transform().LocalPosition().X, 5);
    EXPECT_FLOAT_EQ(hand->Transform().LocalPosition().Y, 5);
    EXPECT_FLOAT_EQ(hand->Transform().LocalZ(), 3);  // not animated: kept
    EXPECT_FLOAT_EQ(body->Transform().LocalScale().Y, 2);
    EXPECT_FLOAT_EQ(body->Transform().LocalScale().X, 1);
    EXPECT_NEAR(body->Transform().LocalEulerAngles().Z, 45, 1e-3);
    EXPECT_FLOAT_EQ(root.Transform().SizeDelta().X, 150);
    EXPECT_FLOAT_EQ(root.Transform().AnchoredPosition().Y, -20);
    // A clip that does not loop holds its last pose.
    Step(4, 0.25f);
    EXPECT_FLOAT_EQ(hand->Transform().LocalPosition().X, 10);
    EXPECT_NEAR(body->Transform().LocalEulerAngles().Z, 90, 1e-3);
    // Six frames of 0.25 make 1.5 lengths. The pose stops at the end, but the normalized time goes
    // on counting.
    EXPECT_DOUBLE_EQ(animator->NormalizedTime(), 1.5);
    EXPECT_TRUE(Warnings().empty());
}

TEST_F(AnimationTest, ALoopingClipWrapsItsHead) {
    // One linear and one stepped curve, so both the wrapped position and the fall back to the
    // first key can be seen.
    const auto clip = ClipFrom(R"({"length": 1, "loop": true, "curves": [
        {"property": "position.x", "keys": [[0, 0], [1, 10]]},
        {"property": "scale.x", "interpolation": "constant", "keys": [[0, 1], [0.5, 3]]}]})");
    Animator* animator = MakeAnimator(Single(clip));
    RectTransform& t = animator->Owner().Transform();
    Step(5, 0.25f);  // 1.25 s
    // 1.25 s wraps to 0.25: x is 2.5, and the scale is back at 1 because its key at 0.5 lies ahead
    // again. NormalizedTime keeps the completed loop.
    EXPECT_FLOAT_EQ(t.LocalPosition().X, 2.5f);
    EXPECT_FLOAT_EQ(t.LocalScale().X, 1);
    EXPECT_FLOAT_EQ(animator->StateTime(), 0.25f);
    EXPECT_DOUBLE_EQ(animator->NormalizedTime(), 1.25);
    Step(1, 1.5f);  // 2.75 s: one whole loop and a half in one frame
    // 2.75 s wraps to 0.75, past the scale's key, so x is 7.5 and the scale 3. The wrap has to
    // remove more than one length at a time.
    EXPECT_FLOAT_EQ(t.LocalPosition().X, 7.5f);
    EXPECT_FLOAT_EQ(t.LocalScale().X, 3);
    EXPECT_DOUBLE_EQ(animator->NormalizedTime(), 2.75);
}

TEST_F(AnimationTest, ActivationCurvesSwitchObjectsAndReachInactiveOnes) {
    // The two objects change in opposite directions at 0.5, and Flash changes back at 0.75.
    const auto clip = ClipFrom(R"({"length": 1, "curves": [
        {"path": "Flash", "property": "active", "keys": [[0, 1], [0.5, 0], [0.75, 1]]},
        {"path": "Hidden", "property": "active", "keys": [[0, 0], [0.5, 1]]}]})");
    Animator* animator = MakeAnimator(Single(clip));
    Recorder* flash = Make("Flash", &animator->Owner());
    Recorder* hidden = Make("Hidden", &animator->Owner());
    // Starts inactive, so the curve must find and switch an object that is itself switched off.
    hidden->Owner().SetActive(false);
    // Empties the recorder, so the calls made while setting up are not counted as the animator's
    // switches.
    TakeCalls();

    // At 0.25 both curves ask for the state the objects already have, and the list checked below
    // shows that this causes no enable or disable call.
    Step(1, 0.25f);
    EXPECT_TRUE(flash->Owner().ActiveSelf());
    EXPECT_FALSE(hidden->Owner().ActiveSelf());
    Step(1, 0.25f);
    EXPECT_FALSE(flash->Owner().ActiveSelf());
    EXPECT_TRUE(hidden->Owner().ActiveSelf());
    Step(1, 0.25f);
    EXPECT_TRUE(flash->Owner().ActiveSelf());
    // One switch each way, in the order of the keys.
    std::vector<std::string> switches;
    for (const std::string& call : TakeCalls()) {
        // Other recorded calls, such as updates, would make the list depend on the number of
        // frames.
        if (call.find("Enable") != std::string::npos || call.find("Disable") != std::string::npos) {
            switches.push_back(call);
        }
    }
    EXPECT_THAT(switches, ElementsAre("Flash.OnDisable", "Hidden.OnEnable", "Flash.OnEnable"));
}

TEST_F(AnimationTest, ComponentPropertiesAndSpritesGoThroughIAnimatable) {
    // Two curves that Tint accepts, one for a property it refuses, and one whose path leads
    // nowhere.
    const auto clip = ClipFrom(R"({"length": 1, "curves": [
        {"path": "Image", "property": "color.a", "keys": [[0, 0], [1, 1]]},
        {"path": "Image", "property": "sprite", "keys": [[0, "GameStart_00"], [0.5, "GameStart_01"]]},
        {"path": "Image", "property": "fillAmount", "keys": [[0, 0]]},
        {"path": "Nowhere", "property": "color.a", "keys": [[0, 0]]}]})");
    Animator* animator = MakeAnimator(Single(clip));
    GameObject* image = GameObject::Create("Image", &animator->Owner());
    Tint* tint = image->AddComponent<Tint>();

    Step(1, 0.25f);
    // Alpha follows the time directly here, 0.25 at 0.25 s; the sprite changes at 0.5.
    EXPECT_FLOAT_EQ(tint->Alpha, 0.25f);
    EXPECT_EQ(tint->Sprite, "GameStart_00");
    Step(2, 0.25f);
    EXPECT_FLOAT_EQ(tint->Alpha, 0.75f);
    EXPECT_EQ(tint->Sprite, "GameStart_01");
    // What nobody takes, and where there is nothing, is said once, not once a frame.
    const std::vector<std::string> warnings = Warnings();
    // Three frames have passed, yet each of the two problems appears once.
    ASSERT_EQ(warnings.size(), 2u);
    EXPECT_THAT(warnings[0], HasSubstr("animates 'Nowhere', which is not below it"));
    EXPECT_THAT(warnings[1],
                HasSubstr("no component on 'Root/Image' takes the animated property 'fillAmount'"));

    // A component added later is found; one destroyed is left alone.
    Tint* second = image->AddComponent<Tint>();
    Step(1, 0.125f);
    // The head is at 0.875. The component was added after three frames had played, so its
    // receivers cannot have been fixed at the first one.
    EXPECT_FLOAT_EQ(second->Alpha, 0.875f);
    // If a pointer to the destroyed component were still held, the next frame would write through
    // it.
    Scene.DestroyImmediate(tint);
    Step(1, 0.125f);
    EXPECT_FLOAT_EQ(second->Alpha, 1);
}

// ---------------------------------------------------------------------------------------------------------
// Transitions.

TEST_F(AnimationTest, EachConditionKindHoldsBackItsTransitionUntilItHolds) {
    // Miss sets a value that must not satisfy the condition and Hit one that must. For "greater"
    // and "less" Miss uses the threshold itself, which shows that both comparisons are strict.
    struct Case {
        const char* Type;
        const char* Condition;
        std::function<void(Animator&)> Miss;
        std::function<void(Animator&)> Hit;
    } cases[] = {
        {"float", R"("mode": "greater", "threshold": 0.5)", [](Animator& a) { a.SetFloat("P", 0.5f); },
         [](Animator& a) { a.SetFloat("P", 0.51f); }},
        {"float", R"("mode": "less", "threshold": 0.5)", [](Animator& a) { a.SetFloat("P", 0.5f); },
         [](Animator& a) { a.SetFloat("P", -3); }},
        {"int", R"("mode": "greater", "threshold": 2)", [](Animator& a) { a.SetInteger("P", 2); },
         [](Animator& a) { a.SetInteger("P", 3); }},
        {"int", R"("mode": "less", "threshold": 2)", [](Animator& a) { a.SetInteger("P", 2); },
         [](Animator& a) { a.SetInteger("P", 1); }},
        {"int", R"("mode": "equals", "threshold": 2)", [](Animator& a) { a.SetInteger("P", 1); },
         [](Animator& a) { a.SetInteger("P", 2); }},
        {"int", R"("mode": "notEqual", "threshold": 0)", [](Animator& a) { a.SetInteger("P", 0); },
         [](Animator& a) { a.SetInteger("P", 7); }},
        {"bool", R"("mode": "true")", [](Animator& a) { a.SetBool("P", false); },
         [](Animator& a) { a.SetBool("P", true); }},
        {"bool", R"("mode": "false", "parameter": "Q")", [](Animator& a) { a.SetBool("Q", true); },
         [](Animator& a) { a.SetBool("Q", false); }},
        {"trigger", R"("mode": "trigger")", [](Animator& a) { a.ResetTrigger("P"); },
         [](Animator& a) { a.SetTrigger("P"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.Type) + " " + c.Condition);
        std::string condition = c.Condition;
        // Conditions that name no parameter get P. The "false" case names Q instead, whose default
        // is true, so its condition does not already hold when the animator is made.
        if (condition.find("\"parameter\"") == std::string::npos) condition += R"(, "parameter": "P")";
        // For the first entry this gives P the type float and one transition from A to B, guarded
        // by "greater" than 0.5 on P.
        const auto controller =
            ControllerFrom(std::string(R"({"parameters": [{"name": "P", "type": ")") + c.Type +
                           R"("}, {"name": "Q", "type": "bool", "default": true}],
            "states": [{"name": "A"}, {"name": "B"}],
            "transitions": [{"from": "A", "to": "B", "conditions": [{)" +
                           condition + "}]}]}");
        ASSERT_TRUE(controller);
        Animator* animator = MakeAnimator(controller);
        c.Miss(*animator);
        // Moves this animator alone, without running a frame of the scene.
        animator->Advance(0.1f);
        EXPECT_EQ(animator->CurrentStateName(), "A");
        c.Hit(*animator);
        animator->Advance(0.1f);
        EXPECT_EQ(animator->CurrentStateName(), "B");
        // Removes the animator, so that one case leaves nothing behind for the next.
        Scene.DestroyImmediate(&animator->Owner());
    }
    // The setters were used with matching types throughout, so none of them may have complained.
    EXPECT_TRUE(Warnings().empty());
}

TEST_F(AnimationTest, ATakenTransitionConsumesItsTriggersAndOnlyThose) {
    // A chain in which two transitions in a row wait for the same trigger, and a third, back to
    // the start, waits for another.
    const auto controller = ControllerFrom(R"({
        "parameters": [{"name": "Go", "type": "trigger"}, {"name": "Spare", "type": "trigger"}],
        "states": [{"name": "A"}, {"name": "B"}, {"name": "C"}],
        "transitions": [
            {"from": "A", "to": "B", "conditions": [{"parameter": "Go", "mode": "trigger"}]},
            {"from": "B", "to": "C", "conditions": [{"parameter": "Go", "mode": "trigger"}]},
            {"from": "C", "to": "A", "conditions": [{"parameter": "Spare", "mode": "trigger"}]}
        ]})");
    Animator* animator = MakeAnimator(controller);
    animator->SetTrigger("Go");
    animator->SetTrigger("Spare");  // no use for it in A or B: it waits
    animator->Advance(0.1f);
    // One trigger moves one step: the second transition does not see it.
    EXPECT_EQ(animator->CurrentStateName(), "B");
    EXPECT_FALSE(animator->GetBool("Go"));
    EXPECT_TRUE(animator->GetBool("Spare"));
    // Go was used up on the way from A to B, so a further step without setting it changes nothing.
    animator->Advance(0.1f);
    EXPECT_EQ(animator->CurrentStateName(), "B");
    animator->SetTrigger("Go");
    animator->Advance(0.1f);
    // C takes the waiting Spare in the same step.
    EXPECT_EQ(animator->CurrentStateName(), "A");
    EXPECT_FALSE(animator->GetBool("Spare"));
}

TEST_F(AnimationTest, AnyStateTransitionsComeFirstAndDoNotRestartTheirOwnTarget) {
    const auto loop = ClipFrom(R"({"length": 1, "loop": true})");
    // The transition from any state is written last, so being tried first cannot come from its
    // place in the file.
    const auto controller = ControllerFrom(R"({
        "parameters": [{"name": "Red", "type": "bool"}, {"name": "Blue", "type": "bool"}],
        "states": [{"name": "Idle", "clip": "R/Loop"}, {"name": "Red", "clip": "R/Loop"},
                   {"name": "Blue", "clip": "R/Loop"}],
        "transitions": [
            {"from": "Idle", "to": "Blue", "conditions": [{"parameter": "Blue", "mode": "true"}]},
            {"from": "*", "to": "Red", "conditions": [{"parameter": "Red", "mode": "true"}]}
        ]})",
                                           {{"R/Loop", loop}});
    Animator* animator = MakeAnimator(controller);
    animator->SetBool("Red", true);
    // Both transitions out of Idle are now possible, which makes their order visible.
    animator->SetBool("Blue", true);
    animator->Advance(0.25f);
    EXPECT_EQ(animator->CurrentStateName(), "Red");
    // The condition still holds, yet Red plays on instead of starting over every step.
    animator->Advance(0.25f);
    // The switch happens at the start of the first step, so Red plays 0.25 in each of the two.
    // Starting over would leave 0.25.
    EXPECT_FLOAT_EQ(animator->StateTime(), 0.5f);
}

TEST_F(AnimationTest, ExitTimesWaitForTheirPointAndTheRestOfTheStepPlaysOn) {
    const auto once = ClipFrom(R"({"length": 1})");
    const auto loop = ClipFrom(R"({"length": 1, "loop": true})");
    // The first transition waits for its exit time alone; the second needs its exit time and a
    // condition together.
    const auto controller = ControllerFrom(R"({
        "parameters": [{"name": "Leave", "type": "bool"}],
        "states": [{"name": "Intro", "clip": "R/Once"}, {"name": "Wait", "clip": "R/Loop"},
                   {"name": "Out", "clip": "R/Loop"}],
        "transitions": [
            {"from": "Intro", "to": "Wait", "hasExitTime": true, "exitTime": 1},
            {"from": "Wait", "to": "Out", "hasExitTime": true, "exitTime": 0.5,
             "conditions": [{"parameter": "Leave", "mode": "true"}]}
        ]})",
                                           {{"R/Once", once}, {"R/Loop", loop}});
    Animator* animator = MakeAnimator(controller);
    animator->Advance(0.75f);
    EXPECT_EQ(animator->CurrentStateName(), "Intro");
    animator->Advance(0.5f);  // passes the end of Intro by 0.25
    EXPECT_EQ(animator->CurrentStateName(), "Wait");
    // Intro ends at 1, the step reaches 1.25, and the remaining 0.25 is played in Wait.
    EXPECT_FLOAT_EQ(animator->StateTime(), 0.25f);
    // The exit point passes while the condition does not hold: Wait loops on.
    animator->Advance(1.0f);
    EXPECT_EQ(animator->CurrentStateName(), "Wait");
    // The head went from 0.25 to 1.25 and passed the exit point at 0.5 unused.
    EXPECT_DOUBLE_EQ(animator->NormalizedTime(), 1.25);
    // Set before the point of this loop: it leaves right at the point, 0.25 later.
    animator->SetBool("Leave", true);
    // The next exit point lies at 1.5 lengths, 0.25 away, which leaves 0.125 of the step for Out.
    animator->Advance(0.375f);
    EXPECT_EQ(animator->CurrentStateName(), "Out");
    EXPECT_FLOAT_EQ(animator->StateTime(), 0.125f);
}

TEST_F(AnimationTest, StatesThatLeadToEachOtherAtOnceCannotHangAStep) {
    // Neither state has a clip and the bool stays true, so both conditions hold at any moment and
    // the transitions take up no time.
    const auto controller = ControllerFrom(R"({
        "parameters": [{"name": "On", "type": "bool", "default": true}],
        "states": [{"name": "A"}, {"name": "B"}],
        "transitions": [
            {"from": "A", "to": "B", "conditions": [{"parameter": "On", "mode": "true"}]},
            {"from": "B", "to": "A", "conditions": [{"parameter": "On", "mode": "true"}]}
        ]})");
    Animator* animator = MakeAnimator(controller);
    // Each step stops after eight transitions. The second step runs into the same limit, but the
    // warning is given once.
    animator->Advance(0.1f);
    animator->Advance(0.1f);
    const std::vector<std::string> warnings = Warnings();
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_THAT(warnings[0], HasSubstr("took 8 transitions in one step"));
}

// ---------------------------------------------------------------------------------------------------------
// Events.

class AnimationEventTest : public AnimationTest {
protected:
    // A looping second with events at 0, 0.25, twice at 0.5 and at its end.
    void SetUp() override {
        AnimationTest::SetUp();
        // Written out of order, with the arguments numbered by the time at which each should fire.
        // The two events at 0.5 share a time and must keep their order in the file, 2 before 3.
        Clip = ClipFrom(R"({"length": 1, "loop": true, "events": [
            {"time": 1, "function": "AnimationEvent", "argument": 4},
            {"time": 0.5, "function": "AnimationEvent", "argument": 2},
            {"time": 0.25, "function": "AnimationEvent", "argument": 1},
            {"time": 0.5, "function": "AnimationEvent", "argument": 3},
            {"time": 0, "function": "AnimationEvent", "argument": 0}]})");
        Anim = MakeAnimator(Single(Clip));
        // On the same object as the animator, which is where events are delivered. Both pointers
        // are valid only while that object lives.
        Log = Anim->Owner().AddComponent<EventLog>();
    }
    std::shared_ptr<AnimationClip> Clip;
    Animator* Anim = nullptr;
    EventLog* Log = nullptr;
};

TEST_F(AnimationEventTest, EventsFireOnTheFrameTheHeadReachesThemExactlyOnce) {
    // Eight frames of 0.125 make one length. The event at 0 fires in frame 1, as the head leaves
    // the start; 0.25 is reached in frame 2, 0.5 in frame 4 and the end in frame 8.
    Step(8, kEighth);
    ASSERT_EQ(Log->Calls.size(), 5u);
    const int64_t frames[] = {1, 2, 4, 4, 8};
    const float times[] = {0, 0.25f, 0.5f, 0.5f, 1};
    for (size_t i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(Log->Calls[i].Argument, static_cast<int32_t>(i));
        EXPECT_EQ(Log->Calls[i].Frame, frames[i]);
        // A receiver that asks sees the head at its event.
        EXPECT_FLOAT_EQ(Log->Calls[i].Time, times[i]);
    }
    // Two more loops: each event once a loop, the start's event and the end's both.
    Step(16, kEighth);
    // After 24 frames the head is at 3 lengths: three full sets have fired, and the start of the
    // fourth loop waits for the next frame.
    EXPECT_THAT(Log->Arguments(), ElementsAre(0, 1, 2, 3, 4, 0, 1, 2, 3, 4, 0, 1, 2, 3, 4));
    EXPECT_TRUE(Warnings().empty());
}

TEST_F(AnimationEventTest, OneLongStepFiresEveryEventItPassesInTimeOrder) {
    Step(1, kEighth);  // 0.125: the start's event
    Step(1, 1.25f);    // to 1.375: through 0.25, 0.5, 0.5, the end, a wrap, the start, 0.25
    EXPECT_THAT(Log->Arguments(), ElementsAre(0, 1, 2, 3, 4, 0, 1));
    Step(1, 2.0f);  // two whole loops in one frame
    // From 1.375 to 3.375 the head passes two full loops of five events each, which brings the
    // seven calls to 17.
    EXPECT_EQ(Log->Calls.size(), 17u);
    Log->Calls.clear();
    // A frame of no time fires nothing again.
    Step(3, 0);
    EXPECT_TRUE(Log->Calls.empty());
}

TEST_F(AnimationEventTest, AClipThatDoesNotLoopFiresItsEndOnceAndAgainWhenPlayedAgain) {
    // The event lies exactly on the end, where the head of a clip that does not loop comes to rest
    // and stays.
    const auto once = ClipFrom(R"({"length": 0.5, "events": [{"time": 0.5, "function": "AnimationEvent",
                                                               "argument": 9}]})");
    Anim->SetController(Single(once));
    // The end is reached in frame 2. Frames 3 and 4 hold the head there and must not fire the
    // event again.
    Step(4, 0.25f);
    EXPECT_THAT(Log->Arguments(), ElementsAre(9));
    EXPECT_EQ(Log->Calls[0].Frame, 2);
    // "Play" is already the current state, and playing it again starts it over, which makes its
    // event due once more.
    Anim->Play("Play");
    Step(4, 0.25f);
    EXPECT_THAT(Log->Arguments(), ElementsAre(9, 9));
}

TEST_F(AnimationEventTest, AnEventAtTheExitPointFiresBeforeTheStateIsLeft) {
    // Argument 1 sits on the exit point of Intro and argument 2 on the start of Next, so their
    // order shows that the old state finishes its events before the new one begins.
    const auto controller = ControllerFrom(R"({
        "states": [
            {"name": "Intro", "clip": {"length": 1, "events": [{"time": 1, "function": "AnimationEvent",
                                                                 "argument": 1}]}},
            {"name": "Next", "clip": {"length": 5, "events": [{"time": 0, "function": "AnimationEvent",
                                                                "argument": 2}]}}],
        "transitions": [{"from": "Intro", "to": "Next", "hasExitTime": true, "exitTime": 1}]})");
    Anim->SetController(controller);
    // Fifty frames of 0.02f add up to a little less than 1 s: the head lands a rounding
    // error short of the event and the exit point, and both still count as reached.
    Step(75, 0.02f);
    EXPECT_THAT(Log->Arguments(), ElementsAre(1, 2));
    EXPECT_EQ(Anim->CurrentStateName(), "Next");
    // Frame 50, where the sum should reach 1 s; without the allowance for rounding the event would
    // come in frame 51.
    EXPECT_EQ(Log->Calls[0].Frame, 50);
}

TEST_F(AnimationEventTest, EventsNobodyReceivesAreReportedOnceAndReceiverFaultsAreContained) {
    // Both events share one time, so the refused one comes directly before the accepted one.
    const auto clip = ClipFrom(R"({"length": 0.5, "loop": true, "events": [
        {"time": 0.25, "function": "Unheard", "argument": 1},
        {"time": 0.25, "function": "AnimationEvent", "argument": 2}]})");
    Anim->SetController(Single(clip));
    // A second receiver that throws: the one after it still hears the event.
    EventLog* faulty = Anim->Owner().AddComponent<EventLog>();
    // Thrown after the call is noted and in the middle of delivery: Log was added before this
    // receiver and last after it.
    faulty->Then = [](EventLog&, int32_t) { throw std::runtime_error("broken handler"); };
    EventLog* last = Anim->Owner().AddComponent<EventLog>();

    // One second covers the 0.5 s clip twice, so each event is due twice. Both working receivers
    // hear argument 2 both times, despite the exception between them.
    Step(8, kEighth);  // two loops
    EXPECT_THAT(Log->Arguments(), ElementsAre(2, 2));
    EXPECT_THAT(last->Arguments(), ElementsAre(2, 2));
    const std::vector<std::string> warnings = Warnings();
    // All three receivers refuse "Unheard" in both loops, but it is reported once.
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_THAT(warnings[0], HasSubstr("Animation event 'Unheard' (argument 1) of clip 'R/Test/Clip'"));
    EXPECT_THAT(warnings[0], HasSubstr("no component on 'Root' receives it"));
    const std::vector<std::string> errors = Errors();
    // Unlike the warning, the fault is logged each time it happens, once per loop.
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_THAT(errors[0], HasSubstr("broken handler"));
}

TEST_F(AnimationEventTest, AReceiverThatPlaysAnotherStateStopsTheOldClipsEvents) {
    auto controller = std::make_shared<AnimatorController>();
    controller->AddState({"Play", Clip});
    controller->AddState({"Other", ClipFrom(R"({"length": 1})")});
    Anim->SetController(controller);
    // Switches states from inside the delivery of the event at 0.25, while the same step still has
    // events at 0.5 ahead of it.
    Log->Then = [this](EventLog&, int32_t argument) {
        if (argument == 1) Anim->Play("Other");
    };
    // The step would reach 0.875 and pass arguments 2 and 3. They belong to the clip that was
    // left, so they must not fire.
    Step(1, 0.875f);
    EXPECT_THAT(Log->Arguments(), ElementsAre(0, 1));
    EXPECT_EQ(Anim->CurrentStateName(), "Other");
    // The rest of the step is not played in the new state either: Other begins at 0 and moves with
    // the next step.
    EXPECT_FLOAT_EQ(Anim->StateTime(), 0);
}

TEST_F(AnimationEventTest, AReceiverMayDestroyTheAnimatorsObjectAtOnce) {
    // The object takes the animator with it while that animator is still delivering events, so the
    // animator must notice this before it touches its own state again.
    Log->Then = [this](EventLog& self, int32_t argument) {
        if (argument == 1) Scene.DestroyImmediate(&self.Owner());
    };
    Step(1, 0.875f);  // the events after the first and second are never reached
    // Log and Anim point to destroyed objects by now, so the log of errors is what remains to be
    // checked.
    Step(2, kEighth);
    EXPECT_TRUE(Errors().empty());
}

// ---------------------------------------------------------------------------------------------------------
// The component.

TEST_F(AnimationTest, SpeedTimeScaleAndTheStatesSpeedParameterPaceTheHead) {
    // The state's own speed is 2, and the Speed parameter multiplies it.
    const auto controller = ControllerFrom(R"({
        "parameters": [{"name": "Speed", "type": "float", "default": 1}],
        "states": [{"name": "Pour", "clip": {"length": 10, "loop": true}, "speed": 2, "speedParameter": "Speed"}]
    })");
    Animator* scaled = MakeAnimator(controller, "Scaled");
    // Shares the controller with the other animator but keeps its own parameter values, so setting
    // Speed on one leaves the other alone.
    Animator* unscaled = MakeAnimator(controller, "Unscaled");
    unscaled->SetMode(Animator::UpdateMode::Unscaled);
    Step(1, 0.25f);
    // 0.25 s times the state's speed of 2, with the parameter and the animator's speed still at 1.
    EXPECT_FLOAT_EQ(scaled->StateTime(), 0.5f);
    scaled->SetSpeed(0.5f);
    scaled->SetFloat("Speed", 3);
    Step(1, 0.25f);
    // Frame time, animator speed, state speed and parameter multiply: 0.25 * 0.5 * 2 * 3 adds
    // 0.75, which makes 1.25.
    EXPECT_FLOAT_EQ(scaled->StateTime(), 0.5f + 0.25f * 0.5f * 2 * 3);
    Frame().SetTimeScale(0);
    Step(1, 0.25f);
    EXPECT_FLOAT_EQ(scaled->StateTime(), 1.25f);
    // Three frames at 0.5 each. A time scale of 0 holds the scaled animator at 1.25 but does not
    // reach this one.
    EXPECT_FLOAT_EQ(unscaled->StateTime(), 1.5f);
    Frame().SetTimeScale(1);
    // A negative speed stops the head rather than running it backwards.
    scaled->SetFloat("Speed", -1);
    Step(1, 0.25f);
    EXPECT_FLOAT_EQ(scaled->StateTime(), 1.25f);
}

TEST_F(AnimationTest, HidingGoesBackToTheDefaultStateButKeepsParameters) {
    // Idle is the first state and no "defaultState" is given, so Idle is where the animator starts
    // and where hiding returns it.
    const auto controller = ControllerFrom(R"({
        "parameters": [{"name": "Show", "type": "trigger"}],
        "states": [{"name": "Idle"}, {"name": "Show", "clip": {"length": 1}}],
        "transitions": [{"from": "Idle", "to": "Show", "conditions": [{"parameter": "Show", "mode": "trigger"}]}]
    })");
    Animator* animator = MakeAnimator(controller);
    Animator* kept = MakeAnimator(controller, "Kept");
    // The one difference between the two animators; the same calls follow for both.
    kept->SetKeepStateOnDisable(true);
    animator->SetTrigger("Show");
    kept->SetTrigger("Show");
    Step(2, 0.25f);
    ASSERT_EQ(animator->CurrentStateName(), "Show");
    animator->Owner().SetActive(false);
    kept->Owner().SetActive(false);
    // Reset at the moment of hiding, before any further frame runs.
    EXPECT_EQ(animator->CurrentStateName(), "Idle");
    EXPECT_EQ(kept->CurrentStateName(), "Show");
    EXPECT_FLOAT_EQ(kept->StateTime(), 0.5f);
    // A trigger set while hidden plays once shown.
    animator->SetTrigger("Show");
    // A hidden animator does not advance, so the trigger is neither acted on nor used up.
    Step(1, 0.25f);
    EXPECT_EQ(animator->CurrentStateName(), "Idle");
    animator->Owner().SetActive(true);
    Step(1, 0.25f);
    EXPECT_EQ(animator->CurrentStateName(), "Show");
    // One frame's worth: Show started from its beginning when the object came back.
    EXPECT_FLOAT_EQ(animator->StateTime(), 0.25f);
}

TEST_F(AnimationTest, LengthsStateNamesAndMisusedParametersAreReportedOnce) {
    // "Begin" is the default although it comes second, and "Idle" has no clip.
    const auto controller = ControllerFrom(R"({
        "parameters": [{"name": "Flag", "type": "bool"}],
        "states": [{"name": "Idle"}, {"name": "Begin", "clip": {"length": 0.7}}], "defaultState": "Begin"})");
    Animator* animator = MakeAnimator(controller);
    EXPECT_EQ(animator->CurrentStateName(), "Begin");
    EXPECT_FLOAT_EQ(animator->CurrentClipLength(), 0.7f);
    // A state without a clip has length 0.
    EXPECT_FLOAT_EQ(animator->ClipLength("Idle"), 0);
    EXPECT_FLOAT_EQ(animator->ClipLength("Begin"), 0.7f);
    EXPECT_TRUE(animator->IsInState("Begin"));
    EXPECT_TRUE(animator->HasParameter("Flag"));
    // Three rounds of three mistakes make nine bad calls, but each distinct mistake is logged
    // once. This matters for code that sets parameters every frame.
    for (int i = 0; i < 3; ++i) {
        animator->SetFloat("Flag", 1);    // wrong type
        animator->SetTrigger("Missing");  // no such parameter
        EXPECT_FALSE(animator->Play("Nowhere"));
    }
    // A value of the wrong type is dropped, not converted: 1 did not turn the bool true.
    EXPECT_FALSE(animator->GetBool("Flag"));
    const std::vector<std::string> warnings = Warnings();
    ASSERT_EQ(warnings.size(), 3u);
    EXPECT_THAT(warnings[0], HasSubstr("parameter 'Flag' is a bool parameter, not a float one"));
    EXPECT_THAT(warnings[1], HasSubstr("parameter 'Missing' does not exist"));
    EXPECT_THAT(warnings[2], HasSubstr("there is no state 'Nowhere'"));
    // After the failed attempts a name that exists still works, and the state changes at once,
    // without a step.
    EXPECT_TRUE(animator->Play("Idle"));
    EXPECT_EQ(animator->CurrentStateName(), "Idle");
}

TEST_F(AnimationTest, TemplatesMakeAnimatorsByNameWithTheirController) {
    // The controller and its clip share the path R/Anim/Bounce and differ by kind. Both files must
    // exist before the template is instantiated, since that is when they load.
    Folder.Write("R/Anim/Bounce.controller.json",
                 R"({"states": [{"name": "Bounce", "clip": "R/Anim/Bounce"}]})");
    Folder.Write("R/Anim/Bounce.anim.json",
                 R"({"length": 1, "loop": true, "curves": [{"path": "Ball", "property": "position.y",
                                                               "keys": [[0, 0], [1, 100]]}]})");
    std::string error;
    // Stage sets a controller and a speed by property name, and Broken names a controller that has
    // no file.
    const auto tree = Template::Parse("R/Templates/Ball", Json::parse(R"({
        "name": "Stage",
        "components": [{"type": "Animator", "properties": {"controller": "R/Anim/Bounce", "speed": 2}}],
        "children": [{"name": "Ball"},
                     {"name": "Broken", "components": [{"type": "Animator",
                                                        "properties": {"controller": "R/Anim/None"}}]}]
    })"),
                                      error);
    ASSERT_TRUE(tree) << error;
    GameObject* stage = Scene.Instantiate(*tree);
    ASSERT_TRUE(stage);
    Animator* animator = stage->GetComponent<Animator>();
    ASSERT_TRUE(animator);
    EXPECT_FLOAT_EQ(animator->Speed(), 2);
    Step(1, 0.25f);
    // 0.25 s at speed 2 puts the head at 0.5, halfway from 0 to 100.
    EXPECT_FLOAT_EQ(stage->FindChild("Ball")->Transform().LocalPosition().Y, 50);
    // A controller that does not load leaves an animator that stands still and says why.
    EXPECT_FALSE(stage->FindChild("Broken")->GetComponent<Animator>()->Controller());
    const std::vector<std::string> errors = Errors();
    // The failed load does not stop the rest of the tree from being built, and it is reported
    // once.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_THAT(errors[0], HasSubstr("the controller 'R/Anim/None' did not load"));
}

}  // namespace
