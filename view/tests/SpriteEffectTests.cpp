/*
 * Drives the sprite effect service through its spawn calls and checks, update by update, which
 * instances exist, how they are placed, which frame they show and when their runs end. Most tests
 * first install a template for an effect kind in the service's data, then spawn that kind, step
 * the clock by a fixed time and read the returned object or the runtime data of its pool slot. The
 * template has to be installed before the spawn, so that the new instance carries its frames. The
 * last test installs nothing and follows a packed effect through to drawn pixels.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "platform/interface/FrameClock.h"
#include "platform/interface/Image.h"
#include "platform/interface/MeshRenderer.h"
#include "platform/interface/RenderSurface.h"
#include "platform/interface/SceneRenderer.h"
#include "platform/interface/Template.h"
#include "platform/interface/Trace.h"
#include "resources/generated/Effect_MiniGame.h"
#include "view/interface/SSView.h"
#include "view/interface/SpriteEffectSpawn_AutoGen.h"
#include "view/interface/ViewSpriteEffect.h"
#include "view/interface/ViewSpriteEffect_Custom.h"
#include "view/tests/ViewWidgetFixture.h"

namespace Kiro::Testing {
namespace {

using Platform::Quaternion;
using Platform::Vector3;
using View::SpriteEffectData;
using View::SpriteEffectObject;
using View::SpriteEffectOption;
using Effect = K::R::Effect_MiniGame::Prefabs__SP::E;

// Sixty-four frames a second: frame times of 1/8 s are 8 updates, exactly.
constexpr float kStep = 1.0f / 64.0f;
// Kind picks from these with i % 4, so the count here and that 4 must change together. A ten-frame
// template repeats pictures (0 1 2 3 0 1 2 3 0 1), which is why the timing test compares frame
// indexes and not textures.
const char* const kFrames[] = {
    "R/__BuiltIn__Samples/SpriteEffect/Textures_SpriteEffect/NormalTouch/NormalTouch_000",
    "R/__BuiltIn__Samples/SpriteEffect/Textures_SpriteEffect/NormalTouch/NormalTouch_001",
    "R/__BuiltIn__Samples/SpriteEffect/Textures_SpriteEffect/NormalTouch/NormalTouch_002",
    "R/__BuiltIn__Samples/SpriteEffect/Textures_SpriteEffect/NormalTouch/NormalTouch_003",
};

// The two pointers at the end are borrowed: SetUp fills them and the fixture never deletes them.
class SpriteEffectTest : public ViewWidgetTest {
protected:
    void SetUp() override {
        ViewWidgetTest::SetUp();
        StartAppAndSettle();
        Service = View::ViewSpriteEffectCreator::GetOrCreate();
        // The static slot and the fixture share one service object, so what a test spawns is what
        // it then inspects through Custom.
        SS::Inner::View::ViewSpriteEffect = Service;
        SS::SpriteEffect::Spawn = std::make_shared<View::SpriteEffectSpawn_AutoGen>();
        Step();
        Custom = dynamic_cast<View::ViewSpriteEffect_Custom*>(Service->Custom());
        // The cast gives null if the service's custom part has another type. A fatal failure in
        // SetUp makes GoogleTest skip the test body, so the tests can use Custom without checking
        // it again.
        ASSERT_NE(Custom, nullptr);
    }

    // Gives a kind of the game's module a template made here: `frames` frames
    // (the sample's four pictures in turn) of `frameTime` seconds, scaled
    // (100, 1, 50) and turned to face the camera.
    SpriteEffectData* Kind(Effect kind, int frames, float frameTime = 0.125f, bool withEffectObject = true) {
        // Starts as an explicit array so that zero frames gives an empty list; a default JSON
        // value would stay null.
        nlohmann::ordered_json paths = nlohmann::ordered_json::array();
        for (int i = 0; i < frames; ++i) paths.push_back(kFrames[i % 4]);
        nlohmann::ordered_json components = {
            {{"type", "MeshRenderer"}, {"properties", {{"plane", "XZ"}}}},
        };
        // Without this component the template still parses and has its mesh, which is the case
        // that a spawn must refuse.
        if (withEffectObject) {
            components.push_back({{"type", "SpriteEffectObject"},
                                  {"properties", {{"frames", paths}, {"AnimationChangeTime", frameTime}}}});
        }
        std::string error;
        const std::string name = Effect_MiniGame__Prefabs__SP_Extention::ToString(kind);
        auto made =
            Platform::Template::Parse(name,
                                      {{"name", name},
                                       {"transform", {{"scale", {100, 1, 50}}, {"rotation", {-90, -90, 90}}}},
                                       {"components", components}},
                                      error);
        // Has to be a non-fatal check: GoogleTest's ASSERT macros return without a value, which
        // does not compile in a method that returns a pointer.
        EXPECT_TRUE(made) << error;
        // Fetches the kind's record first and overwrites it afterwards, so the template made here
        // replaces whatever the loading put in Raw.
        SpriteEffectData* data =
            Custom->EnsureLoadSpriteEffectDatas(K::View::SpriteEffectModule::E::Effect_MiniGame,
                                                Effect_MiniGame__Prefabs__SP_Extention::Index(kind), name);
        data->Raw = made;
        // The defaults repeat the scale and rotation of the JSON above; change both together, as
        // the placement test expects results based on {100, 1, 50} and this rotation.
        data->DefaultScale = {100, 1, 50};
        data->DefaultRotation = Quaternion::Euler(-90, -90, 90);
        return data;
    }

    Platform::GameObject* Spawn(Effect kind, SpriteEffectOption option = {},
                                Platform::Vector2 at = {100, 200}) {
        return SS::SpriteEffect::Spawn->Effect_MiniGame(kind, at, option);
    }

    // The slot must already exist, so call this after a spawn; the index is not checked. The
    // reference is to the runtime data itself and shows later updates without being fetched again.
    static const View::RuntimeData& Runtime(const SpriteEffectData& data, size_t slot) {
        return *data.SpriteEffectRuntimeDatas[slot];
    }

    View::ViewSpriteEffect* Service = nullptr;
    View::ViewSpriteEffect_Custom* Custom = nullptr;
};

// Expects unit quaternions, whose dot product is the cosine of half the angle between the two
// turns. The tolerance lets through about half a degree, while a missing turn of 30 degrees gives
// cos(15°) = 0.966 and fails.
bool Near(const Quaternion& a, const Quaternion& b) {
    // q and -q are the same turn.
    const float dot = a.X * b.X + a.Y * b.Y + a.Z * b.Z + a.W * b.W;
    return std::fabs(std::fabs(dot) - 1) < 1e-5f;
}

// A run of k frames and L loops shows frames 0 to k·L - 1 and ends at the
// first update at which the start delay and L loops have passed.
TEST_F(SpriteEffectTest, RunsShowTheirFramesAndEndOnTime) {
    // Updates are counted from 1, and the first one shows the effect with no time elapsed, so
    // update n stands at (n - 1) steps. lastFrame counts on through the loops: ten frames played
    // three times end at 29, not 9.
    struct Case {
        const char* name;
        SpriteEffectOption option;
        int frames;
        float frameTime;
        float step;
        int firstShownUpdate;
        int lastFrame;
        int endUpdate;
    };
    SpriteEffectOption delayed;
    delayed.StartDelayTime = 0.5f;
    SpriteEffectOption once;
    once.LoopCount = 1;
    SpriteEffectOption noLoops;
    noLoops.LoopCount = 0;
    SpriteEffectOption fastThrice;
    fastThrice.AnimationTimeScale = 2;
    fastThrice.LoopCount = 3;
    SpriteEffectOption slowTwice;
    slowTwice.AnimationTimeScale = 0.5f;
    slowTwice.LoopCount = 2;
    // The end is delay + frames * frameTime * loops / time scale. By default that is 4 * 0.125 =
    // 0.5 s, or 32 steps, so update 33. At half speed with two loops, 2 * 0.125 * 2 / 0.5 = 1 s
    // gives update 65. The fast case takes 10 / 24 * 3 / 2 = 0.625 s, which is 40 steps of 1/64 s
    // and so update 41.
    const std::vector<Case> cases = {
        {"default", {}, 4, 0.125f, kStep, 1, 3, 33},
        {"a start delay of 0.5 s", delayed, 4, 0.125f, kStep, 33, 3, 65},
        {"one loop", once, 4, 0.125f, kStep, 1, 3, 33},
        {"no loops plays once", noLoops, 4, 0.125f, kStep, 1, 3, 33},
        {"half as fast, two loops", slowTwice, 2, 0.125f, kStep, 1, 3, 65},
        // Ends at the first update from 0.625 s on: the 64th at 100 updates a second.
        {"ten frames at 1/24 s, twice as fast, three loops", fastThrice, 10, 1.0f / 24, 0.01f, 1, 29, 64},
        // The same ending on an update at exactly 0.625 s.
        {"the same at 64 updates a second", fastThrice, 10, 1.0f / 24, kStep, 1, 29, 41},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SpriteEffectData* data = Kind(Effect::NormalEffect__SP, c.frames, c.frameTime);
        Platform::GameObject* effect = Spawn(Effect::NormalEffect__SP, c.option);
        ASSERT_NE(effect, nullptr);
        const View::RuntimeData& runtime = Runtime(*data, 0);
        int firstShown = 0;
        std::vector<int> shown;
        int update = 0;
        // The limit of 200 is far above the latest expected end, 65, so a run that never ends
        // fails the checks below and does not hang the test.
        while (runtime.IsUsing && update < 200) {
            Step(1, c.step);
            ++update;
            if (effect->ActiveSelf() && firstShown == 0) firstShown = update;
            // Notes an index only when it changes. Each step is shorter than a displayed frame
            // (1/48 s in the fastest case), so a correct run skips no index. A negative index is
            // not a frame and is left out.
            if (runtime.IsUsing && (shown.empty() || shown.back() != runtime.DisplayFrameIndex) &&
                runtime.DisplayFrameIndex >= 0) {
                shown.push_back(runtime.DisplayFrameIndex);
            }
        }
        EXPECT_EQ(firstShown, c.firstShownUpdate);
        EXPECT_EQ(update, c.endUpdate);
        EXPECT_FALSE(effect->ActiveSelf());
        std::vector<int> every;
        for (int i = 0; i <= c.lastFrame; ++i) every.push_back(i);
        EXPECT_EQ(shown, every);
        // The next case installs another template for the same kind; destroying this instance
        // makes the free slot build a new one from it.
        Scene.DestroyImmediate(effect);
    }
}

// How a spawn places its instance, before its first update.
TEST_F(SpriteEffectTest, SpawnsPlaceTheirInstanceAsTheOptionAsks) {
    // The picture lies in the XZ plane, so ScaleX acts on the local x and ScaleY on the local z:
    // factors 2 and 3 turn {100, 1, 50} into {200, 1, 150}. The y of 1 stays as it is in every
    // case.
    struct Case {
        const char* name;
        SpriteEffectOption option;
        Vector3 scale;
        Quaternion rotation;
        float z;
        int order;
        size_t frame;
    };
    const Quaternion upright = Quaternion::Euler(-90, -90, 90);
    // Applies a change to a default option, so that each case names only the settings it is about.
    auto with = [](auto change) {
        SpriteEffectOption o;
        change(o);
        return o;
    };
    const std::vector<Case> cases = {
        {"default", {}, {100, 1, 50}, upright, 0, 100, 0},
        {"scaled", with([](auto& o) { o.ScaleX = 2, o.ScaleY = 3; }), {200, 1, 150}, upright, 0, 100, 0},
        {"a zero factor keeps the scale",
         with([](auto& o) { o.ScaleX = 0, o.ScaleY = 0.0000005f; }),
         {100, 1, 50},
         upright,
         0,
         100,
         0},
        {"flipped",
         with([](auto& o) { o.FlipX = true, o.FlipY = true; }),
         {-100, 1, -50},
         upright,
         0,
         100,
         0},
        {"turned by 30",
         with([](auto& o) { o.Deg = 30; }),
         {100, 1, 50},
         Quaternion::Euler(270 + 30, -90, 90),
         0,
         100,
         0},
        {"in front", with([](auto& o) { o.zPos = 5; }), {100, 1, 50}, upright, 5, 100, 0},
        {"a tiny depth is kept", with([](auto& o) { o.zPos = 0.0005f; }), {100, 1, 50}, upright, 0, 100, 0},
        {"its own order", with([](auto& o) { o.OrderLayer = 7; }), {100, 1, 50}, upright, 0, 7, 0},
        {"reversed shows the last frame first",
         with([](auto& o) { o.PlayReverse = true; }),
         {100, 1, 50},
         upright,
         0,
         100,
         3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Kind(Effect::CriticalEffect__SP, 4);
        Platform::GameObject* object = Spawn(Effect::CriticalEffect__SP, c.option, {120, 340});
        ASSERT_NE(object, nullptr);
        auto* effect = object->GetComponent<SpriteEffectObject>();
        // A spawned instance stays hidden until an update shows it, yet its placement and first
        // texture are already set.
        EXPECT_FALSE(object->ActiveSelf());
        EXPECT_EQ(object->Transform().Position().XY(), (Platform::Vector2{120, 340}));
        EXPECT_EQ(object->Transform().LocalScale(), c.scale);
        EXPECT_TRUE(Near(object->Transform().LocalRotation(), c.rotation));
        EXPECT_EQ(object->Transform().LocalZ(), c.z);
        EXPECT_EQ(effect->MeshRenderer->SortingOrder(), c.order);
        EXPECT_EQ(effect->reverse, c.option.PlayReverse);
        EXPECT_EQ(effect->MeshRenderer->MainTexture(), effect->frames[c.frame]);
        Scene.DestroyImmediate(object);
    }
}

// A pool grows by one instance when every instance of the kind is busy
// (also one its caller has hidden), names each after the kind and its slot,
// and hands out a free instance again.
TEST_F(SpriteEffectTest, PoolsGrowWhenBusyAndReuseFreeInstances) {
    SpriteEffectData* data = Kind(Effect::CriticalEffect__SP, 4);
    Platform::GameObject* first = Spawn(Effect::CriticalEffect__SP);
    Step(3, kStep);
    // Hiding the object does not end its run, so the next spawn may not take this slot.
    first->SetActive(false);
    Platform::GameObject* second = Spawn(Effect::CriticalEffect__SP);
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->Name(), "CriticalEffect__SP_0");
    EXPECT_EQ(second->Name(), "CriticalEffect__SP_1");
    EXPECT_EQ(first->Parent(), &Service->Owner());
    EXPECT_EQ(Custom->PlayingCount(), 2);

    // A default run ends at its 33rd update, so 40 more finish both the first run, already 3
    // updates in, and the second.
    Step(40, kStep);
    EXPECT_EQ(Custom->PlayingCount(), 0);
    EXPECT_EQ(Spawn(Effect::CriticalEffect__SP), first);
    EXPECT_EQ(data->SpriteEffectObjects.size(), 2u);
}

TEST_F(SpriteEffectTest, ATimeScaleOfZeroFreezesEveryEffect) {
    SpriteEffectData* data = Kind(Effect::FeverEffect__SP, 4);
    Spawn(Effect::FeverEffect__SP);
    Step(10, kStep);
    const int frame = Runtime(*data, 0).DisplayFrameIndex;
    // Ten updates stand at 9/64 s = 0.14 s, past the first change at 0.125 s, so the index is 1.
    // Freezing in mid-run tells a held frame from one that never started.
    EXPECT_EQ(frame, 1);
    Platform::Frame().SetTimeScale(0);
    // At normal speed these 100 updates would last about 1.56 s, three times the whole run.
    Step(100, kStep);
    EXPECT_EQ(Runtime(*data, 0).DisplayFrameIndex, frame);
    EXPECT_TRUE(Runtime(*data, 0).IsUsing);
}

// A slot whose instance was destroyed from outside ends its run and gets a new
// instance at its next spawn; a template without frames ends its run at once;
// one without an effect component spawns nothing, and says so once.
TEST_F(SpriteEffectTest, BrokenInstancesAndTemplatesDoNotStopTheService) {
    SpriteEffectData* data = Kind(Effect::IncorrectEffect__SP, 4);
    Platform::GameObject* doomed = Spawn(Effect::IncorrectEffect__SP);
    Step(3, kStep);
    Scene.DestroyImmediate(doomed);
    Step(2, kStep);
    EXPECT_EQ(Custom->PlayingCount(), 0);
    Platform::GameObject* renewed = Spawn(Effect::IncorrectEffect__SP);
    ASSERT_NE(renewed, nullptr);
    // The same name and a pool size of 1 show that the slot was filled again and no second one was
    // added.
    EXPECT_EQ(renewed->Name(), "IncorrectEffect__SP_0");
    EXPECT_EQ(data->SpriteEffectObjects.size(), 1u);
    Step(40, kStep);
    EXPECT_FALSE(Runtime(*data, 0).IsUsing);

    Kind(Effect::BrokenEffect__SP, 0);
    Platform::GameObject* empty = Spawn(Effect::BrokenEffect__SP);
    ASSERT_NE(empty, nullptr);
    Step(1, kStep);
    EXPECT_FALSE(empty->ActiveSelf());
    EXPECT_EQ(Custom->PlayingCount(), 0);

    Kind(Effect::WaterCrown__SP, 4, 0.125f, false);
    EXPECT_EQ(Spawn(Effect::WaterCrown__SP), nullptr);
    EXPECT_EQ(Spawn(Effect::WaterCrown__SP), nullptr);
    // Comparing the whole list also proves that the destroyed instance and the frameless template
    // reported no error.
    EXPECT_EQ(DevErrors(),
              std::vector<std::string>{"WaterCrown__SP: the effect template has no SpriteEffectObject on "
                                       "its root; it is not spawned"});

    EXPECT_EQ(Spawn(Effect::None), nullptr);
}

// The framework's sample effect comes from the pack, is traced when spawned and
// draws its first frame where it was spawned, facing the camera.
TEST_F(SpriteEffectTest, TheSampleEffectLoadsFromThePackAndDraws) {
    std::ostringstream trace;
    Platform::ProcessTrace().SetOutput(&trace);
    auto surface = Platform::RenderSurface::Create();
    ASSERT_TRUE(surface);
    surface->SetBackgroundColor(Platform::Color::Black());
    Platform::SceneRenderer::Process().SetTarget(surface.get());

    // Called directly because the Spawn helper only takes kinds of the game's module. The surface
    // is already the target, so the next step draws into it.
    Platform::GameObject* object = SS::SpriteEffect::Spawn->__BuiltIn__Samples(
        K::R::__BuiltIn__Samples::Prefabs__SP::E::NormalTouch__SP, {200, 300}, {});
    Step();
    Platform::Image frame;
    std::string error;
    ASSERT_TRUE(surface->ReadPixels(frame, &error)) << error;
    Platform::SceneRenderer::Process().SetTarget(nullptr);
    Platform::ProcessTrace().SetOutput(nullptr);

    ASSERT_NE(object, nullptr);
    EXPECT_EQ(object->Name(), "NormalTouch__SP_0");
    auto* effect = object->GetComponent<SpriteEffectObject>();
    ASSERT_EQ(effect->frames.size(), 24u);
    for (const auto& texture : effect->frames) EXPECT_TRUE(texture);
    EXPECT_TRUE(object->ActiveSelf());
    // The leading space and the newline make the match cover the whole event and instance name.
    EXPECT_NE(trace.str().find(" effect-spawn NormalTouch__SP_0\n"), std::string::npos) << trace.str();

    // The centre of the first frame is white; well outside the quad is the background.
    const Platform::Rgba8 centre = frame.At(200, 1120 - 300);
    EXPECT_GT(centre.R, 200);
    EXPECT_GT(centre.G, 200);
    EXPECT_GT(centre.B, 200);
    EXPECT_EQ(frame.At(200 + 90, 1120 - 300), (Platform::Rgba8{0, 0, 0, 255}));
}

}  // namespace
}  // namespace Kiro::Testing
