#pragma once

#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "platform/interface/Input.h"

namespace Platform {

class Component;
class GameObject;

// Points of the frame where other parts of the runtime hook in.
//   InputDispatch   after the frame's pointer events went to the pointer hooks
//   ResumeRoutines  after the update: routines waiting a frame or some seconds
//   Render          after the late update
//   EndOfFrame      last: routines waiting for the end of the frame
enum class FramePhase { InputDispatch, ResumeRoutines, Render, EndOfFrame };
inline constexpr int kFramePhaseCount = 4;
std::string_view EnumName(FramePhase phase);

// Where the frame driver is: which step of the frame runs now.
enum class FrameStep {
    None,
    Start,
    FixedUpdate,
    InputDispatch,
    Update,
    ResumeRoutines,
    LateUpdate,
    Render,
    EndOfFrame
};
std::string_view EnumName(FrameStep step);

// Runs frames over the active scene. One RunFrame is one frame, in this order:
//   1. the frame clock begins the frame (Frame().BeginFrame);
//   2. deferred destroys asked for between frames are carried out;
//   3. Start of every component that is active and has not started;
//   4. fixed steps: the scaled frame time (at most MaximumDeltaTime of it) is
//      added to an accumulator and FixedUpdate runs once per whole fixed step in it;
//   5. input dispatch: queued input becomes this frame's state, each pointer event
//      goes to the pointer hooks, then the InputDispatch hooks run;
//   6. Update; 7. ResumeRoutines hooks; 8. LateUpdate; 9. Render hooks;
//   10. EndOfFrame hooks.
// Deferred destroys are carried out after every step. Every call into project
// code is guarded: an exception is logged and the frame goes on.
// Hooks added while their list runs take part from the next run; a removed hook
// is not called again, even later in the same run. Main thread only.
class FrameDriver {
public:
    using HookId = uint64_t;

    static FrameDriver& Process();

    void RunFrame(float unscaledDeltaSeconds);
    bool InFrame() const { return _step != FrameStep::None; }
    FrameStep CurrentStep() const { return _step; }
    int FixedStepsThisFrame() const { return _fixedStepsThisFrame; }

    HookId AddPhaseHook(FramePhase phase, std::function<void()> hook);
    HookId AddPointerHook(std::function<void(const PointerEvent&)> hook);
    // Called after a component's OnDestroy, while its memory still stands.
    HookId AddComponentDestroyedHook(std::function<void(Component&)> hook);
    // Called after every component of the object has had its OnDestroy.
    HookId AddObjectDestroyedHook(std::function<void(GameObject&)> hook);
    // True when the hook was there.
    bool RemoveHook(HookId id);

    // Removes its hook when it goes.
    class ScopedHook {
    public:
        ScopedHook() = default;
        explicit ScopedHook(HookId id) : _id(id) {}
        ScopedHook(ScopedHook&& other) noexcept : _id(other._id) { other._id = 0; }
        ScopedHook& operator=(ScopedHook&& other) noexcept;
        ~ScopedHook();
        HookId Id() const { return _id; }

    private:
        HookId _id = 0;
    };

    // Pausing and resuming the application tells active components at once
    // (OnApplicationPause); a call that changes nothing tells nobody.
    void SetApplicationPaused(bool paused);
    bool ApplicationPaused() const { return _paused; }

    // The most frame time one frame feeds to the fixed steps, so a long stall
    // does not turn into a burst of catch-up steps.
    float MaximumDeltaTime() const { return _maximumDeltaTime; }
    void SetMaximumDeltaTime(float seconds) { _maximumDeltaTime = seconds; }
    // Forgets the fixed-step remainder (a new run, tests).
    void ResetFixedAccumulator() { _fixedAccumulator = 0; }

    // The scene reports destructions here.
    void NotifyComponentDestroyed(Component& component);
    void NotifyObjectDestroyed(GameObject& object);

private:
    FrameDriver() = default;

    template <class Fn>
    struct HookList {
        struct Entry {
            HookId Id;
            Fn Call;
            bool Removed;
        };
        std::vector<Entry> Entries;
        std::vector<Entry> Added;
        int Running = 0;
        bool HasRemoved = false;
    };

    template <class Fn, class... Args>
    void RunHooks(HookList<Fn>& list, std::string_view what, Args&... args);
    template <class Fn>
    HookId AddHook(HookList<Fn>& list, Fn hook);
    template <class Fn>
    bool RemoveFrom(HookList<Fn>& list, HookId id);
    template <class Fn>
    void Settle(HookList<Fn>& list);

    void RunPhase(FramePhase phase);

    HookList<std::function<void()>> _phaseHooks[kFramePhaseCount];
    HookList<std::function<void(const PointerEvent&)>> _pointerHooks;
    HookList<std::function<void(Component&)>> _componentDestroyedHooks;
    HookList<std::function<void(GameObject&)>> _objectDestroyedHooks;
    HookId _nextHookId = 1;
    FrameStep _step = FrameStep::None;
    double _fixedAccumulator = 0;
    int _fixedStepsThisFrame = 0;
    float _maximumDeltaTime = 1.0f / 3.0f;
    bool _paused = false;
};

}  // namespace Platform
