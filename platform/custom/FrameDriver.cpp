/*
 * Runs one frame as a fixed series of steps and keeps the hooks called along the way. RunFrame
 * advances the clock, then takes the active scene from start to end of frame, with FlushDestroyed
 * after each step. Hooks sit in one list per kind, and RunHooks calls them in the order they were
 * added. A running list is not reshaped: hooks added meanwhile wait, removed ones are skipped, and
 * Settle applies both after the outermost run.
 */
#include "platform/interface/FrameDriver.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/interface/FrameClock.h"
#include "platform/interface/GuardedCall.h"
#include "platform/interface/PlatformLog.h"
#include "platform/interface/Scene.h"

namespace Platform {
namespace {

// RunPhase indexes this by the enum value, so the names must stay in the order of FramePhase.
constexpr std::string_view kPhaseHookNames[kFramePhaseCount] = {"InputDispatch hook", "ResumeRoutines hook",
                                                                "Render hook", "EndOfFrame hook"};

}  // namespace

std::string_view EnumName(FramePhase phase) {
    switch (phase) {
        case FramePhase::InputDispatch:
            return "InputDispatch";
        case FramePhase::ResumeRoutines:
            return "ResumeRoutines";
        case FramePhase::Render:
            return "Render";
        case FramePhase::EndOfFrame:
            return "EndOfFrame";
    }
    return "Unknown";
}

std::string_view EnumName(FrameStep step) {
    switch (step) {
        case FrameStep::None:
            return "None";
        case FrameStep::Start:
            return "Start";
        case FrameStep::FixedUpdate:
            return "FixedUpdate";
        case FrameStep::InputDispatch:
            return "InputDispatch";
        case FrameStep::Update:
            return "Update";
        case FrameStep::ResumeRoutines:
            return "ResumeRoutines";
        case FrameStep::LateUpdate:
            return "LateUpdate";
        case FrameStep::Render:
            return "Render";
        case FrameStep::EndOfFrame:
            return "EndOfFrame";
    }
    return "Unknown";
}

FrameDriver& FrameDriver::Process() {
    // Never destroyed: scenes torn down at exit still report their destructions here.
    static FrameDriver* driver = new FrameDriver();
    return *driver;
}

// ---- hooks ----------------------------------------------------------------------------------------

template <class Fn>
FrameDriver::HookId FrameDriver::AddHook(HookList<Fn>& list, Fn hook) {
    const HookId id = _nextHookId++;
    // While the list runs its entries must not move: the running hook lives in one.
    (list.Running > 0 ? list.Added : list.Entries).push_back({id, std::move(hook), false});
    return id;
}

// While the list runs, the entry is only marked: the hook may be removing itself, and erasing it
// would destroy the function being executed. A marked entry no longer counts, so a second removal
// returns false. Entries in Added are never the running one and go at once.
template <class Fn>
bool FrameDriver::RemoveFrom(HookList<Fn>& list, HookId id) {
    for (auto it = list.Entries.begin(); it != list.Entries.end(); ++it) {
        if (it->Id != id || it->Removed) continue;
        if (list.Running > 0) {
            it->Removed = true;
            list.HasRemoved = true;
        } else {
            list.Entries.erase(it);
        }
        return true;
    }
    for (auto it = list.Added.begin(); it != list.Added.end(); ++it) {
        if (it->Id != id) continue;
        list.Added.erase(it);
        return true;
    }
    return false;
}

// Must not run while a hook of this list is executing, since both steps can move entries.
// Appending after the erase keeps the order of registration.
template <class Fn>
void FrameDriver::Settle(HookList<Fn>& list) {
    if (list.HasRemoved) {
        std::erase_if(list.Entries, [](const auto& e) { return e.Removed; });
        list.HasRemoved = false;
    }
    if (!list.Added.empty()) {
        for (auto& e : list.Added) list.Entries.push_back(std::move(e));
        list.Added.clear();
    }
}

// Running is a depth, not a flag: a hook may cause the same list to run again, and only the
// outermost call settles it.
template <class Fn, class... Args>
void FrameDriver::RunHooks(HookList<Fn>& list, std::string_view what, Args&... args) {
    ++list.Running;
    const size_t count = list.Entries.size();
    for (size_t i = 0; i < count; ++i) {
        auto& entry = list.Entries[i];
        // Checked just before each call, so a hook removed by an earlier one in the same run is
        // not called.
        if (entry.Removed) continue;
        GuardedCall(what, [&] { entry.Call(args...); });
    }
    if (--list.Running == 0) Settle(list);
}

FrameDriver::HookId FrameDriver::AddPhaseHook(FramePhase phase, std::function<void()> hook) {
    return AddHook(_phaseHooks[static_cast<int>(phase)], std::move(hook));
}

FrameDriver::HookId FrameDriver::AddPointerHook(std::function<void(const PointerEvent&)> hook) {
    return AddHook(_pointerHooks, std::move(hook));
}

FrameDriver::HookId FrameDriver::AddComponentDestroyedHook(std::function<void(Component&)> hook) {
    return AddHook(_componentDestroyedHooks, std::move(hook));
}

FrameDriver::HookId FrameDriver::AddObjectDestroyedHook(std::function<void(GameObject&)> hook) {
    return AddHook(_objectDestroyedHooks, std::move(hook));
}

bool FrameDriver::RemoveHook(HookId id) {
    if (id == 0) return false;
    for (auto& list : _phaseHooks) {
        if (RemoveFrom(list, id)) return true;
    }
    return RemoveFrom(_pointerHooks, id) || RemoveFrom(_componentDestroyedHooks, id) ||
           RemoveFrom(_objectDestroyedHooks, id);
}

FrameDriver::ScopedHook& FrameDriver::ScopedHook::operator=(ScopedHook&& other) noexcept {
    if (this != &other) {
        // The hook held so far is removed first; clearing the other id below leaves one owner, so
        // the hook taken over is not removed twice.
        if (_id) Process().RemoveHook(_id);
        _id = other._id;
        other._id = 0;
    }
    return *this;
}

FrameDriver::ScopedHook::~ScopedHook() {
    if (_id) Process().RemoveHook(_id);
}

void FrameDriver::NotifyComponentDestroyed(Component& component) {
    RunHooks(_componentDestroyedHooks, "component-destroyed hook", component);
}

void FrameDriver::NotifyObjectDestroyed(GameObject& object) {
    RunHooks(_objectDestroyedHooks, "object-destroyed hook", object);
}

void FrameDriver::RunPhase(FramePhase phase) {
    const int index = static_cast<int>(phase);
    RunHooks(_phaseHooks[index], kPhaseHookNames[index]);
}

// ---- the frame ------------------------------------------------------------------------------------

void FrameDriver::SetApplicationPaused(bool paused) {
    if (_paused == paused) return;
    // Stored before the broadcast, so a handler that sets the same state again returns at once.
    _paused = paused;
    Scene::Active().BroadcastApplicationPause(paused);
}

void FrameDriver::RunFrame(float unscaledDeltaSeconds) {
    if (InFrame()) {
        Log(LogSeverity::Error, "RunFrame was called from inside a frame; the call is ignored");
        return;
    }
    if (!std::isfinite(unscaledDeltaSeconds) || unscaledDeltaSeconds < 0) {
        Log(LogSeverity::Warning, "RunFrame: frame time " + std::to_string(unscaledDeltaSeconds) +
                                      " is not usable; 0 is used instead");
        unscaledDeltaSeconds = 0;
    }
    // Puts _step back to None on each way out, including an exception thrown by a step.
    struct StepReset {
        FrameStep& Step;
        ~StepReset() { Step = FrameStep::None; }
    } reset{_step};

    // The steps below stay with this scene even if another becomes active during the frame.
    Scene& scene = Scene::Active();
    FrameClock& clock = Frame();
    clock.BeginFrame(unscaledDeltaSeconds);

    _step = FrameStep::Start;
    scene.FlushDestroyed();
    scene.RunStart();
    scene.FlushDestroyed();

    _step = FrameStep::FixedUpdate;
    _fixedStepsThisFrame = 0;
    const float fixedStep = clock.FixedDeltaTime();
    // A step of zero or less skips fixed updates; the loop below would otherwise not end.
    if (fixedStep > 0) {
        // Time left over carries into the next frame: a step of 0.25 with 0.625 added to an empty
        // accumulator gives two fixed updates and leaves 0.125. The cap limits how many updates
        // one slow frame can cause.
        _fixedAccumulator += std::min(clock.DeltaTime(), std::max(_maximumDeltaTime, 0.0f));
        while (_fixedAccumulator >= fixedStep) {
            _fixedAccumulator -= fixedStep;
            ++_fixedStepsThisFrame;
            scene.RunFixedUpdate();
            scene.FlushDestroyed();
        }
    }

    _step = FrameStep::InputDispatch;
    Input::Deliver();
    // By index, re-reading the size: a hook may reset the input state.
    const std::vector<PointerEvent>& events = Input::PointerEvents();
    for (size_t i = 0; i < events.size(); ++i) {
        // A copy, because a hook that resets the input could leave a reference into the vector
        // dangling.
        PointerEvent event = events[i];
        RunHooks(_pointerHooks, "pointer hook", event);
    }
    RunPhase(FramePhase::InputDispatch);
    scene.FlushDestroyed();

    _step = FrameStep::Update;
    scene.RunUpdate();
    scene.FlushDestroyed();

    _step = FrameStep::ResumeRoutines;
    RunPhase(FramePhase::ResumeRoutines);
    scene.FlushDestroyed();

    _step = FrameStep::LateUpdate;
    scene.RunLateUpdate();
    scene.FlushDestroyed();

    _step = FrameStep::Render;
    // Comes after LateUpdate and its flush, so render hooks see the scene as those left it.
    RunPhase(FramePhase::Render);
    scene.FlushDestroyed();

    _step = FrameStep::EndOfFrame;
    RunPhase(FramePhase::EndOfFrame);
    scene.FlushDestroyed();
}

}  // namespace Platform
