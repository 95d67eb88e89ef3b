#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <utility>
#include <vector>

#include "platform/interface/FrameClock.h"

namespace Platform {

// Routines are C++20 coroutines that return `Routine`. Every `co_yield` ends one step and says what the next
// step waits for:
//
//     co_yield WaitFrame{};                 the next frame, after its update
//     co_yield WaitSeconds{0.5f};           half a second of scaled frame time, checked after each update
//     co_yield WaitSecondsRealtime{0.5f};   the same in unscaled time
//     co_yield WaitEndOfFrame{};            the end of this frame (of the next one when already there)
//     co_yield Child(args);                 a nested routine: it starts at once, and this routine goes on
//                                           in the same frame and phase, the moment the child ends
//
// `co_await` is not available inside a routine; yielding is the one way to wait. A routine runs long after
// the call that made it has returned, so take parameters by value (pointers to things that outlive the
// routine are fine), and write routines as free or member functions: a coroutine lambda with captures is
// freed twice by g++ 12.
//
// The wait values carry nothing but their duration, so one cached `WaitSeconds` may be yielded by any number
// of routines at once: each routine's wait starts when that routine yields it.
struct WaitFrame {};
struct WaitSeconds {
    float Seconds = 0;
};
struct WaitSecondsRealtime {
    float Seconds = 0;
};
struct WaitEndOfFrame {};

enum class RoutineWaitKind : uint8_t { Frame, Seconds, SecondsRealtime, EndOfFrame, Nested };

struct RoutineYield;

// The coroutine type of a routine. It owns its coroutine until a runner takes it (`RoutineRunner::Start`) or
// it is destroyed. The body does not run until the routine is started or advanced by hand.
class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    Routine(Routine&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            Reset();
            _handle = std::exchange(other._handle, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Reset(); }

    // False once moved from or taken by a runner.
    bool Valid() const { return static_cast<bool>(_handle); }
    bool Done() const { return !_handle || _handle.done(); }

    // Runs the body by hand up to its next yield. True when it yielded (see `TakeYield`), false when it has
    // ended. An exception that escaped the body is rethrown here, and the routine then counts as ended. A
    // wrapper routine uses this to guard another: advance it inside a try block and `co_yield` what
    // `TakeYield` gives, so that its waits, nested routines included, reach the runner unchanged.
    bool Advance();
    // What the last step yielded; a nested routine is moved out of the body's keeping into the result.
    RoutineYield TakeYield();

    // Gives up the coroutine; whoever takes it must destroy it.
    Handle Release() { return std::exchange(_handle, {}); }

private:
    explicit Routine(Handle handle) : _handle(handle) {}
    void Reset() {
        if (_handle) std::exchange(_handle, {}).destroy();
    }

    Handle _handle;
};

// One step's wait, as the body yielded it.
struct RoutineYield {
    RoutineWaitKind Kind = RoutineWaitKind::Frame;
    float Seconds = 0;
    Routine Nested;
};

struct Routine::promise_type {
    RoutineYield Yielded;
    std::exception_ptr Error;

    Routine get_return_object() noexcept { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() noexcept {}
    void unhandled_exception() noexcept { Error = std::current_exception(); }

    std::suspend_always yield_value(WaitFrame) noexcept { return Set(RoutineWaitKind::Frame, 0); }
    std::suspend_always yield_value(WaitSeconds wait) noexcept {
        return Set(RoutineWaitKind::Seconds, wait.Seconds);
    }
    std::suspend_always yield_value(WaitSecondsRealtime wait) noexcept {
        return Set(RoutineWaitKind::SecondsRealtime, wait.Seconds);
    }
    std::suspend_always yield_value(WaitEndOfFrame) noexcept { return Set(RoutineWaitKind::EndOfFrame, 0); }
    std::suspend_always yield_value(Routine&& nested) noexcept {
        Set(RoutineWaitKind::Nested, 0);
        Yielded.Nested = std::move(nested);
        return {};
    }
    // Passes on the step of another routine that is advanced by hand.
    std::suspend_always yield_value(RoutineYield&& step) noexcept {
        Yielded = std::move(step);
        return {};
    }

    // Waiting is by yield only.
    template <class T>
    void await_transform(T&&) = delete;

private:
    std::suspend_always Set(RoutineWaitKind kind, float seconds) noexcept {
        Yielded.Kind = kind;
        Yielded.Seconds = seconds;
        return {};
    }
};

// Names one started routine. A handle outlives its routine safely: once the routine has ended or been stopped
// the handle no longer matches anything, even when its slot serves a newer routine.
struct RoutineHandle {
    uint32_t Slot = 0;
    uint32_t Generation = 0;  // 0 for no routine

    explicit operator bool() const { return Generation != 0; }
    friend bool operator==(RoutineHandle, RoutineHandle) = default;
};

// Runs routines for their hosts. The frame driver calls `ResumeWaiting` after each frame's update and
// `ResumeEndOfFrame` at the very end of the frame, and `StopAll` when a host goes away. A host is only an
// owner key here; the runner never looks at it.
//
// Rules:
// - `Start` runs the first step at once, inside the call.
// - A wait counts from the step that yields it; a frame or seconds wait is never over in the frame it was
// yielded.
// - In each phase, routines are resumed in the order they were started. A routine that starts or yields a
// wait during
//   a phase is not resumed again in that phase.
// - A nested routine runs on the same chain: when it ends, its parent goes on at once, in the same phase.
// - An exception that escapes any routine of a chain is logged as an error and ends that whole chain (the
// nested
//   routine and every parent up to the started one); other routines go on.
// - `Stop` may be called from anywhere, from inside the routine being stopped too: a routine that is running
// at that
//   moment goes on to its next yield (or its end) and is destroyed there; any other is destroyed at once.
// - Steady state (routines waiting frames or seconds) allocates nothing.
class RoutineRunner {
public:
    explicit RoutineRunner(const FrameClock& clock = Frame());
    ~RoutineRunner();
    RoutineRunner(const RoutineRunner&) = delete;
    RoutineRunner& operator=(const RoutineRunner&) = delete;

    // Takes the routine and runs its first step. The handle is returned also when that step already ended it.
    // An invalid routine gives a null handle.
    RoutineHandle Start(Routine routine, const void* host = nullptr);
    void Stop(RoutineHandle handle);
    // Stops every routine started for that host; a null host owns nothing.
    void StopAll(const void* host);
    // Stops every routine.
    void StopEverything();
    bool IsRunning(RoutineHandle handle) const;
    size_t RunningCount() const;

    // Resumes the routines whose frame or seconds wait is over.
    void ResumeWaiting();
    // Resumes the routines waiting for the end of the frame.
    void ResumeEndOfFrame();

private:
    struct Slot {
        uint32_t Generation = 1;
        bool Alive = false;
        bool Busy = false;           // its chain is being run right now
        bool StopRequested = false;  // stopped while busy: destroyed when the step returns
        RoutineWaitKind Wait = RoutineWaitKind::Frame;
        float Seconds = 0;
        int64_t WaitFrame = 0;
        uint64_t WaitPhase = 0;
        double WaitStart = 0;
        const void* Host = nullptr;
        std::vector<Routine::Handle>
            Chain;  // the started routine first, the innermost running nested one last
    };

    void Resume(bool endOfFrame);
    bool IsDue(const Slot& slot, bool endOfFrame, int64_t frame) const;
    void Run(uint32_t index);
    void Release(uint32_t index);
    void CompactOrder();

    const FrameClock& _clock;
    std::vector<Slot> _slots;
    std::vector<uint32_t> _freeSlots;
    std::vector<RoutineHandle> _order;  // start order; entries of ended routines are dropped after each phase
    uint64_t _phase = 0;
    bool _inPhase = false;
    bool _closing = false;
};

// The process's routine runner, on the process frame clock.
RoutineRunner& Routines();

}  // namespace Platform
