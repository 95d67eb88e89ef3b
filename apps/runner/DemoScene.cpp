#include "apps/runner/DemoScene.h"

#include <string>

#include "app/interface/App.h"
#include "app/interface/AppBehavior.h"
#include "app/interface/AppCommunity.h"
#include "app/interface/AppCommunityEvents.h"
#include "app/interface/AppProcess.h"
#include "app/interface/CommunityApp.h"
#include "app/interface/CommunityDelegate.h"
#include "app/interface/KiroBehaviour.h"
#include "platform/interface/Component.h"
#include "platform/interface/FrameDriver.h"
#include "platform/interface/GameObject.h"
#include "platform/interface/Input.h"
#include "platform/interface/RandomSource.h"
#include "platform/interface/RectTransform.h"
#include "platform/interface/Routine.h"
#include "platform/interface/Trace.h"

namespace Brewvale {
namespace {

using Platform::TraceEvent;

// Traces every callback during the first two frames (enough to read the frame
// order off the trace), then only its routine's wake-ups.
class FrameOrderProbe final : public Platform::Component {
protected:
    void Awake() override { TraceEvent("awake", Name()); }
    void Start() override {
        TraceEvent("start", Name());
        StartRoutine(EverySecond());
        StartRoutine(AtEndOfFrames());
    }
    void FixedUpdate() override { Note("fixed-update"); }
    void Update() override { Note("update"); }
    void LateUpdate() override { Note("late-update"); }
    void OnDestroy() override { TraceEvent("destroy", Name()); }

private:
    static bool Early() { return Platform::Frame().FrameCount() <= 2; }
    void Note(const char* what) {
        if (Early()) TraceEvent(what, Name());
    }
    Platform::Routine EverySecond() {
        for (int second = 1;; ++second) {
            co_yield Platform::WaitSeconds{1.0f};
            TraceEvent("routine", Name(), "second", second);
        }
    }
    Platform::Routine AtEndOfFrames() {
        while (Early()) {
            co_yield Platform::WaitEndOfFrame{};
            if (Early()) TraceEvent("end-of-frame", Name());
        }
    }
};

// Reports the two keys of the game, and a roll of the seeded random source on
// each tap key so a trace shows that the seed is honoured.
class KeyListener final : public Platform::Component {
protected:
    void Start() override { _random = Platform::RandomSource(Platform::ProcessSeed()); }
    void Update() override {
        if (Platform::Input::GetKeyDown(Platform::Key::Space))
            TraceEvent("key-down", "space", "roll", static_cast<int64_t>(_random.Range(0, 100)));
        if (Platform::Input::GetKeyUp(Platform::Key::Space)) TraceEvent("key-up", "space");
        if (Platform::Input::GetKeyDown(Platform::Key::Escape)) TraceEvent("key-down", "escape");
        if (Platform::Input::GetKeyUp(Platform::Key::Escape)) TraceEvent("key-up", "escape");
    }

private:
    Platform::RandomSource _random{0};
};

// A framework component on the app layer: once the app manager lets it through,
// it posts an event on the bus and sends a signal every second (60 updates), and
// answers both, so a trace shows a post, its delivery a frame later, a signal
// and a routine that waited for it.
class DemoBusProbe final : public Kiro::App::KiroBehaviour {
public:
    static constexpr const char* TickSignal = "DemoTick";

    void InitKiroBehavior() override {
        TraceEvent("init", Name());
        SetCanUpdate(true);
        Kiro::SS::App::Behavior->AddUpdate_FromBehaviorAutoGen(this, TickAction(), 0);
        Kiro::SS::App::Community->RegiteCommunityDelegate_FromBehaviorAutoGen(
            Kiro::App::CommunityDelegate::Of<TestComm, &DemoBusProbe::OnTestComm>(this));
        Kiro::SS::App::Process->KiroStartCoroutine(WaitForTicks(Platform::Ref<DemoBusProbe>(this)));
    }
    void DeInitKiroBehavior() override {
        if (Kiro::App::AppBehavior* registry = Kiro::SS::App::Behavior.Get())
            registry->RemoveUpdate_FromBehaviorAutoGen(TickAction());
        if (Kiro::App::AppCommunity* bus = Kiro::SS::App::Community.Get())
            bus->UnRegisteCommunityDelegate_FromBehaviorAutoGen(
                Kiro::App::CommunityEventType::Of<TestComm>(),
                Kiro::App::MakeCommunityHandler<TestComm, &DemoBusProbe::OnTestComm>(this));
    }

private:
    using TestComm = Kiro::App::Community::TestComm;

    Kiro::App::Action TickAction() { return Kiro::App::Action::Of<&DemoBusProbe::Tick>(this); }
    void Tick() {
        if (++_updates % 60 != 0) return;
        Kiro::SS::Community::App::Add().TestComm(true);
        Kiro::SS::App::Process->SendSignal(TickSignal);
    }
    void OnTestComm(TestComm& e) { TraceEvent("received", Name(), "TestComm", e.Flag); }
    static Platform::Routine WaitForTicks(Platform::Ref<DemoBusProbe> self) {
        while (self) {
            co_yield Kiro::SS::App::Process->WaitSignal(TickSignal);
            if (self) TraceEvent("waited", self->Name(), TickSignal);
        }
    }

    int _updates = 0;
};

Platform::GameObject* MakeRect(const std::string& name, Platform::GameObject* parent,
                               Platform::Vector2 position, Platform::Vector2 size) {
    Platform::GameObject* object = Platform::GameObject::Create(name, parent);
    Platform::RectTransform& rect = object->Transform();
    rect.SetAnchorMin({0, 0});
    rect.SetAnchorMax({0, 0});
    rect.SetPivot({0.5f, 0.5f});
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(position);
    return object;
}

}  // namespace

Platform::GameObject* BuildDemoScene() {
    // The canvas covers the design canvas, so world positions are canvas positions.
    Platform::GameObject* canvas = Platform::GameObject::Create("Canvas");
    canvas->Transform().SetPivot({0, 0});
    canvas->Transform().SetSizeDelta({Platform::DesignCanvasWidth, Platform::DesignCanvasHeight});
    MakeRect("Probe", canvas, {315, 900}, {100, 100})->AddComponent<FrameOrderProbe>();
    canvas->AddComponent<KeyListener>();
    Platform::GameObject::Create("BusProbe", canvas)->AddComponent<DemoBusProbe>();
    return canvas;
}

}  // namespace Brewvale
