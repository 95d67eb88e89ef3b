// A busy screen built from widgets, drawn by the scene renderer into the
// headless target: how much of a 60 Hz frame (16.7 ms) the walk of the scene,
// the draw list and the software render take (counter "share_of_60hz_frame",
// target below 0.25), and that a steady frame allocates nothing.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "bench/AllocationCounter.h"
#include "platform/interface/FrameClock.h"
#include "platform/interface/FrameDriver.h"
#include "platform/interface/GameObject.h"
#include "platform/interface/Input.h"
#include "platform/interface/PlatformInstall.h"
#include "platform/interface/ProcessState.h"
#include "platform/interface/RenderSurface.h"
#include "platform/interface/Scene.h"
#include "platform/interface/SceneRenderer.h"
#include "platform/interface/UIButton.h"
#include "platform/interface/UICanvas.h"
#include "platform/interface/UIGradient.h"
#include "platform/interface/UIImage.h"
#include "platform/interface/UISlider.h"
#include "platform/interface/UIText.h"
#include "platform/interface/WidgetSupport.h"

using namespace Platform;

namespace {

constexpr double kFrameSeconds = 1.0 / 60.0;
constexpr float kFrame = 1.0f / 60.0f;

// The colour ramps stop short of 255: at size 64 the last column gets 63 * 255 / 64 = 251 in
// green.
std::shared_ptr<Texture> Icon(int size, uint8_t hue) {
    std::vector<uint8_t> pixels(static_cast<size_t>(size * size * 4));
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            uint8_t* p = &pixels[static_cast<size_t>((y * size + x) * 4)];
            // Twice the offset from the centre, so the circle test stays in whole numbers. At size
            // 48 the corner gives dx = dy = -48, and 4608 is not below 2304, so alpha is 0; pixel
            // 24, 24 gives 0 and is opaque.
            const int dx = 2 * x - size, dy = 2 * y - size;
            p[0] = hue;
            p[1] = static_cast<uint8_t>(x * 255 / size);
            p[2] = static_cast<uint8_t>(y * 255 / size);
            p[3] = dx * dx + dy * dy < size * size ? 255 : 0;  // round, with transparent corners
        }
    }
    return Texture::FromRgba(size, size, pixels.data());
}

// Both anchors sit on one point of the parent, so the size delta is the box's whole size and
// positions count from that point.
GameObject* Box(GameObject* parent, const char* name, Vector2 centre, Vector2 size) {
    GameObject* object = GameObject::Create(name, parent);
    object->Transform().SetAnchorMin({0, 0});
    object->Transform().SetAnchorMax({0, 0});
    object->Transform().SetSizeDelta(size);
    object->Transform().SetAnchoredPosition(centre);
    return object;
}

// The screen of the render layer's own benchmark, as widgets: a background,
// 99 more images of every kind (icons, nine-slice panels, gauges, tinted and
// fading icons, a few turned), 30 labels whose texts stay the same; some of
// the panels are buttons and one carries a gradient, as screens have them.
class WidgetScreen {
public:
    WidgetScreen() {
        // The reset comes before the process-wide set-up below (active scene, platform, render
        // target), so it cannot undo any of it.
        ResetProcessState();
        Scene::SetActive(&_scene);
        InstallPlatform();
        // May come back null. The constructor still builds the whole screen then, so a caller asks
        // Ready() before it measures.
        _surface = RenderSurface::Create();
        SceneRenderer::Process().SetTarget(_surface.get());

        const std::shared_ptr<Sprite> icons[4] = {
            Sprite::FromTexture(Icon(64, 40)), Sprite::FromTexture(Icon(48, 120)),
            Sprite::FromTexture(Icon(80, 200)), Sprite::FromTexture(Icon(32, 250))};
        // Borders of 12 on each side of the 48 pixel sprite leave a 24 pixel middle, the part a
        // sliced image stretches when the panel is drawn at 120 by 70.
        const auto panel = Sprite::Create(Icon(48, 90), {0, 0, 48, 48}, {0.5f, 0.5f}, {12, 12, 12, 12});

        GameObject* root = GameObject::Create("Screen");
        root->Transform().SetSizeDelta({630, 1120});
        root->Transform().SetAnchoredPosition({315, 560});
        root->AddComponent<UICanvas>();
        auto* background = Box(root, "Background", {315, 560}, {630, 1120})->AddComponent<UIImage>();
        background->SetSprite(Sprite::FromTexture(Texture::Solid(630, 1120, {40, 60, 90, 255})));
        // Nine columns and eleven rows: image 0 lands at 35, 60 and image 98 at 595, 1010, inside
        // the 630 by 1120 root. The 120 wide panels stand 70 apart, so neighbours in a row
        // overlap.
        for (int i = 0; i < 99; ++i) {
            const Vector2 at{35.0f + static_cast<float>(i % 9) * 70, 60.0f + static_cast<float>(i / 9) * 95};
            UIImage* image = nullptr;
            // The index picks the kind: 40 icons, 20 panels, 15 gauges, 20 tinted and 4 turned
            // make the 99.
            if (i < 40) {
                const auto& icon = icons[i % 4];
                image = Box(root, "Icon", at, {icon->PixelSize().X, icon->PixelSize().Y})
                            ->AddComponent<UIImage>();
                image->SetSprite(icon);
            } else if (i < 60) {
                image = Box(root, "Panel", at, {120, 70})->AddComponent<UIImage>();
                image->SetSprite(panel);
                image->SetType(ImageType::Sliced);
                // Five panels become buttons: 40, 44, 48, 52 and 56. Number 40 stands at 315, 440
                // and is the one the tap benchmark presses, so a change to the grid means moving
                // the tap too.
                if (i % 4 == 0) {
                    auto* button = image->Owner().AddComponent<UIButton>();
                    // The listener keeps a bare pointer to this screen, so the buttons must not
                    // outlive it.
                    button->OnClick.AddListener([this] { ++Clicks; });
                }
                if (i == 41) image->Owner().AddComponent<UIGradient>();
            } else if (i < 75) {
                // Gauges 72 to 74 are square and fill radially; the twelve before them fill
                // horizontally. The fill amounts climb from 0.3 at 60 to 0.86 at 74.
                image = Box(root, "Gauge", at, i >= 72 ? Vector2{64, 64} : Vector2{100, 30})
                            ->AddComponent<UIImage>();
                image->SetSprite(icons[0]);
                image->SetType(ImageType::Filled);
                image->SetFillMethod(i >= 72 ? FillMethod::Radial360 : FillMethod::Horizontal);
                image->SetFillAmount(0.3f + 0.04f * static_cast<float>(i - 60));
            } else if (i < 95) {
                image = Box(root, "Tinted", at, {48, 48})->AddComponent<UIImage>();
                image->SetSprite(icons[1]);
                image->SetColor(i % 2 ? Color{1, 0.6f, 0.6f, 1} : Color{1, 1, 1, 0.5f});
            } else {
                image = Box(root, "Turned", at, {80, 80})->AddComponent<UIImage>();
                image->SetSprite(icons[2]);
                // Images 95 to 98 turn by 15, 30, 45 and 60 degrees.
                image->Transform().SetLocalEulerAngles({0, 0, 15.0f * static_cast<float>(i - 94)});
            }
        }
        for (int i = 0; i < 30; ++i) {
            const Vector2 at{110.0f + static_cast<float>(i % 3) * 205,
                             40.0f + static_cast<float>(i / 3) * 108};
            auto* label = Box(root, "Label", at, {200, 40})->AddComponent<UIText>();
            label->SetFontSize(24);
            label->SetAlignment(TextAnchor::MiddleCenter);
            label->SetText(i % 3 == 0 ? "Score <color=#FFC200FF>" + std::to_string(1234 * i) + "</color>"
                                      : "Label number " + std::to_string(i));
        }
        // Two frames: every component starts, every text is laid out and rendered once.
        FrameDriver::Process().RunFrame(kFrame);
        FrameDriver::Process().RunFrame(kFrame);
    }

    // This body runs before the members go, so the surface the renderer was given and the scene
    // are still alive while the objects are destroyed and the state is reset.
    ~WidgetScreen() {
        _scene.DestroyAllImmediate();
        ResetProcessState();
    }

    bool Ready() const { return _surface != nullptr; }

    int Clicks = 0;

private:
    Scene _scene;
    std::unique_ptr<RenderSurface> _surface;
};

void BM_WidgetFrame100Images30Labels(benchmark::State& state) {
    WidgetScreen screen;
    if (!screen.Ready()) {
        state.SkipWithError("no headless target");
        return;
    }
    SceneRenderer& renderer = SceneRenderer::Process();
    double seconds = 0;
    uint64_t allocations = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        KiroBench::AllocationScope scope;
        renderer.RenderFrame();
        allocations += scope.Count();
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    // The counter divides by the iterations: 100 frames that took 0.4 s in all give 0.4 / (1/60) =
    // 24, shown as 0.24.
    state.counters["share_of_60hz_frame"] =
        benchmark::Counter(seconds / kFrameSeconds, benchmark::Counter::kAvgIterations);
    state.counters["commands"] = static_cast<double>(renderer.LastDrawList().Size());
    state.counters["allocations"] = static_cast<double>(allocations);
    if (allocations != 0) state.SkipWithError("a steady widget frame allocated memory");
}
BENCHMARK(BM_WidgetFrame100Images30Labels)->Unit(benchmark::kMillisecond);

// A whole frame of the frame driver over the same screen, a press and release
// on a button included (the event system's walk and the buttons' states): nothing allocated.
void BM_WidgetSteadyFrameAllocations(benchmark::State& state) {
    WidgetScreen screen;
    if (!screen.Ready()) {
        state.SkipWithError("no headless target");
        return;
    }
    FrameDriver& driver = FrameDriver::Process();
    // One tap first: the event system's walk and the input queues take their storage once.
    for (PointerEventKind kind : {PointerEventKind::Down, PointerEventKind::Up}) {
        // The point lies on button 40, which spans 255 to 375 by 405 to 475. It is left of panel
        // 41, which starts at 325, and falls between two labels.
        Input::QueuePointer(kind, {315, 430});
        driver.RunFrame(kFrame);
    }
    uint64_t allocations = 0;
    int frame = 0;
    for (auto _ : state) {
        // A cycle of four frames: press on 0, held on 1, release on 2, idle on 3.
        const bool press = frame % 4 == 0, release = frame % 4 == 2;
        ++frame;
        if (press) Input::QueuePointer(PointerEventKind::Down, {315, 430});
        if (release) Input::QueuePointer(PointerEventKind::Up, {315, 430});
        // Starts after the queueing, so only what the driver's frame allocates is counted.
        KiroBench::AllocationScope scope;
        driver.RunFrame(kFrame);
        allocations += scope.Count();
    }
    state.counters["allocations"] = static_cast<double>(allocations);
    state.counters["clicks"] = static_cast<double>(screen.Clicks);
    if (allocations != 0) state.SkipWithError("a steady widget frame allocated memory");
    // The warm-up tap counts as well, so a run of one iteration, which presses without releasing,
    // does not end here at zero.
    if (screen.Clicks == 0) state.SkipWithError("the taps reached no button");
}
BENCHMARK(BM_WidgetSteadyFrameAllocations)->Unit(benchmark::kMillisecond);

}  // namespace
