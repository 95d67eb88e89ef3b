#include "platform/interface/Routine.h"

#include <algorithm>
#include <string>

#include "platform/interface/PlatformLog.h"

namespace Platform {
namespace {

// The frame clock sums float frame times, so a wait meant to end exactly on a frame boundary can come out a
// rounding error short (three frames of 0.1f add up to less than 0.3f). A microsecond of slack keeps such
// waits on the frame one would count by hand.
constexpr double kWaitSlack = 1e-6;

void LogEscaped(const std::exception_ptr& error) {
    std::string message = "A routine ended with an exception: ";
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        message += e.what();
    } catch (...) {
        message += "(not a std::exception)";
    }
    Log(LogSeverity::Error, message);
}

// NaN and negative durations are over at the first chance, rather than never.
float CleanSeconds(float seconds) {
    return seconds > 0 ? seconds : 0;
}

}  // namespace

bool Routine::Advance() {
    if (!_handle || _handle.done()) return false;
    _handle.resume();
    if (!_handle.done()) return true;
    if (std::exception_ptr error = std::exchange(_handle.promise().Error, nullptr))
        std::rethrow_exception(error);
    return false;
}

RoutineYield Routine::TakeYield() {
    if (!_handle) return {};
    return std::move(_handle.promise().Yielded);
}

RoutineRunner::RoutineRunner(const FrameClock& clock) : _clock(clock) {}

RoutineRunner::~RoutineRunner() {
    _closing = true;
    StopEverything();
}

RoutineHandle RoutineRunner::Start(Routine routine, const void* host) {
    if (_closing) return {};
    Routine::Handle coroutine = routine.Release();
    if (!coroutine) return {};

    uint32_t index;
    if (!_freeSlots.empty()) {
        index = _freeSlots.back();
        _freeSlots.pop_back();
    } else {
        index = static_cast<uint32_t>(_slots.size());
        _slots.emplace_back();
    }
    Slot& slot = _slots[index];
    slot.Alive = true;
    slot.StopRequested = false;
    slot.Host = host;
    slot.Chain.push_back(coroutine);
    const RoutineHandle handle{index, slot.Generation};

    // Drop the entries of ended routines before the order list would grow for them.
    if (!_inPhase && _order.size() == _order.capacity()) CompactOrder();
    _order.push_back(handle);

    Run(index);
    return handle;
}

void RoutineRunner::Stop(RoutineHandle handle) {
    if (!IsRunning(handle)) return;
    Slot& slot = _slots[handle.Slot];
    if (slot.Busy) {
        slot.StopRequested = true;
        return;
    }
    Release(handle.Slot);
}

void RoutineRunner::StopAll(const void* host) {
    if (!host) return;
    for (uint32_t i = 0; i < _slots.size(); ++i) {
        if (_slots[i].Alive && _slots[i].Host == host) Stop({i, _slots[i].Generation});
    }
}

void RoutineRunner::StopEverything() {
    for (uint32_t i = 0; i < _slots.size(); ++i) {
        if (_slots[i].Alive) Stop({i, _slots[i].Generation});
    }
}

bool RoutineRunner::IsRunning(RoutineHandle handle) const {
    if (!handle || handle.Slot >= _slots.size()) return false;
    const Slot& slot = _slots[handle.Slot];
    return slot.Generation == handle.Generation && slot.Alive && !slot.StopRequested;
}

size_t RoutineRunner::RunningCount() const {
    return static_cast<size_t>(std::count_if(_slots.begin(), _slots.end(),
                                             [](const Slot& s) { return s.Alive && !s.StopRequested; }));
}

void RoutineRunner::ResumeWaiting() {
    Resume(false);
}

void RoutineRunner::ResumeEndOfFrame() {
    Resume(true);
}

void RoutineRunner::Resume(bool endOfFrame) {
    if (_inPhase) {
        Log(LogSeverity::Error, "RoutineRunner: a resume phase was called from inside another; ignored");
        return;
    }
    _inPhase = true;
    const uint64_t phase = ++_phase;
    const int64_t frame = _clock.FrameCount();
    // Routines started during the phase append to the order list; they are seen but not due, since their
    // waits belong to this phase. Nothing here holds a reference across a step: a step may grow the tables.
    for (size_t i = 0; i < _order.size(); ++i) {
        const RoutineHandle entry = _order[i];
        const Slot& slot = _slots[entry.Slot];
        if (slot.Generation != entry.Generation || !slot.Alive || slot.Busy || slot.StopRequested) continue;
        if (slot.WaitPhase >= phase || !IsDue(slot, endOfFrame, frame)) continue;
        Run(entry.Slot);
    }
    _inPhase = false;
    CompactOrder();
}

bool RoutineRunner::IsDue(const Slot& slot, bool endOfFrame, int64_t frame) const {
    if (slot.Wait == RoutineWaitKind::EndOfFrame) return endOfFrame;
    if (endOfFrame || frame <= slot.WaitFrame) return false;
    switch (slot.Wait) {
        case RoutineWaitKind::Seconds:
            return _clock.Time() - slot.WaitStart >= static_cast<double>(slot.Seconds) - kWaitSlack;
        case RoutineWaitKind::SecondsRealtime:
            return _clock.UnscaledTime() - slot.WaitStart >= static_cast<double>(slot.Seconds) - kWaitSlack;
        default:
            return true;
    }
}

// Runs the slot's chain until it waits, ends or is stopped.
void RoutineRunner::Run(uint32_t index) {
    _slots[index].Busy = true;
    for (;;) {
        Routine::Handle top = _slots[index].Chain.back();
        top.resume();
        Slot& slot = _slots[index];  // the step may have grown the table
        if (slot.StopRequested) break;

        Routine::promise_type& promise = top.promise();
        if (top.done()) {
            if (promise.Error) {
                LogEscaped(promise.Error);
                break;
            }
            slot.Chain.pop_back();
            top.destroy();
            if (_slots[index].StopRequested || _slots[index].Chain.empty()) break;
            continue;  // the parent goes on at once
        }

        RoutineYield& step = promise.Yielded;
        if (step.Kind == RoutineWaitKind::Nested) {
            Routine::Handle child = step.Nested.Release();
            if (child && !child.done()) {
                slot.Chain.push_back(child);
            } else if (child) {
                child.destroy();  // nothing left to run: the parent goes on at once
            }
            continue;
        }
        slot.Wait = step.Kind;
        slot.Seconds = CleanSeconds(step.Seconds);
        slot.WaitFrame = _clock.FrameCount();
        slot.WaitPhase = _phase;
        slot.WaitStart =
            step.Kind == RoutineWaitKind::SecondsRealtime ? _clock.UnscaledTime() : _clock.Time();
        slot.Busy = false;
        return;
    }
    _slots[index].Busy = false;
    Release(index);
}

void RoutineRunner::Release(uint32_t index) {
    Slot& slot = _slots[index];
    slot.Alive = false;
    slot.StopRequested = false;
    slot.Host = nullptr;
    if (++slot.Generation == 0) slot.Generation = 1;
    // Destroying a frame runs the destructors of its locals, which may start or stop routines, so the slot is
    // only handed out again once its chain is gone, and it is looked up afresh every time.
    while (!_slots[index].Chain.empty()) {
        Routine::Handle coroutine = _slots[index].Chain.back();
        _slots[index].Chain.pop_back();
        coroutine.destroy();
    }
    _freeSlots.push_back(index);
}

void RoutineRunner::CompactOrder() {
    std::erase_if(_order, [this](RoutineHandle entry) {
        const Slot& slot = _slots[entry.Slot];
        return slot.Generation != entry.Generation || !slot.Alive;
    });
}

RoutineRunner& Routines() {
    static RoutineRunner runner;
    return runner;
}

}  // namespace Platform
