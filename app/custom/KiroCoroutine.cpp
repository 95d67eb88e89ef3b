/*
 * Runs a routine inside a wrapper that records it in the static Workings list for as long as it
 * runs. InternalRoutine builds the wrapper, which takes a slot, advances the wrapped routine and
 * passes its waits on. The slot is given back on a normal end, an exception or destruction at a
 * wait. Each handle remembers its slot by index, so code that moves entries in Workings must
 * update _workingIndex too.
 */
#include "app/interface/KiroCoroutine.h"

#include <cstdlib>
#include <string>

#include "app/interface/App.h"
#include "app/interface/AppProcess.h"
#include "app/interface/ExceptionText.h"
#include "base/interface/Dev.h"

namespace Kiro::App {
namespace {

// Where the application keeps its data: $XDG_DATA_HOME/brewvale when that is an
// absolute path, else ~/.local/share/brewvale.
std::string ApplicationDataPath() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg && xdg[0] == '/') return std::string(xdg) + "/brewvale";
    const char* home = std::getenv("HOME");
    return std::string(home ? home : "") + "/.local/share/brewvale";
}

}  // namespace

// Computed once during static initialisation, so later changes to the environment have no effect.
// With XDG_DATA_HOME unset and HOME=/home/a the path has 29 characters and the count is 30.
int32_t KiroCoroutine::RemoveFileNameCount = static_cast<int32_t>(ApplicationDataPath().size()) + 1;
int32_t KiroCoroutine::InnerIdCreater = 0;
std::vector<std::shared_ptr<KiroCoroutine>> KiroCoroutine::Workings;

// Only forgets the routine; it does not stop it. The slot is emptied rather than erased, so the
// indices held by other handles stay valid.
void KiroCoroutine::ForceRemove(Platform::RoutineHandle handle) {
    for (size_t i = 0; i < Workings.size(); ++i) {
        if (Workings[i] && Workings[i]->coroutine == handle) Workings[i].reset();
    }
}

// Closes the gaps without changing the order: [A, empty, B] becomes [A, B], and B's index goes
// from 2 to 1.
void KiroCoroutine::RemoveUnUseWorking() {
    size_t kept = 0;
    for (size_t i = 0; i < Workings.size(); ++i) {
        if (!Workings[i]) continue;
        if (kept != i) Workings[kept] = std::move(Workings[i]);
        // A running routine empties its slot by this index when it ends: it must follow the move.
        Workings[kept]->_workingIndex = static_cast<int32_t>(kept);
        ++kept;
    }
    Workings.resize(kept);
}

std::vector<std::shared_ptr<KiroCoroutine>>& KiroCoroutine::GetWorkings() {
    RemoveUnUseWorking();
    return Workings;
}

void KiroCoroutine::Clear() {
    // A copy: each stop gives its slot back while the walk goes on.
    const std::vector<std::shared_ptr<KiroCoroutine>> recorded = GetWorkings();
    // Without a live process component the routines are stopped directly through the platform.
    AppProcess* process = SS::App::Process.Get();
    for (const std::shared_ptr<KiroCoroutine>& handle : recorded) {
        if (!handle || !handle->coroutine) continue;
        if (process != nullptr)
            process->KiroStopCoroutine(handle->coroutine);
        else
            Platform::Routines().Stop(handle->coroutine);
    }
    Workings.clear();
}

// InnerId is renewed on each TakeSlot, so an id kept from an earlier run of the same handle does
// not match a later one.
bool KiroCoroutine::IsWorking(int32_t checkId) const {
    if (_workingIndex < 0 || static_cast<size_t>(_workingIndex) >= Workings.size()) return false;
    const std::shared_ptr<KiroCoroutine>& slot = Workings[static_cast<size_t>(_workingIndex)];
    return slot && InnerId == checkId;
}

// The handle must already be owned by a shared_ptr. The wrapper's own reference then keeps it
// alive while the routine exists.
Platform::Routine KiroCoroutine::InternalRoutine(Platform::Routine routine, bool isMain) {
    return Wrapper(shared_from_this(), std::move(routine), isMain);
}

// Takes the first empty slot and grows the list only when there is none: with [A, empty, B] the
// index is 1.
void KiroCoroutine::TakeSlot(bool isMain) {
    size_t index = 0;
    while (index < Workings.size() && Workings[index]) ++index;
    if (index == Workings.size()) Workings.emplace_back();
    Workings[index] = shared_from_this();
    _workingIndex = static_cast<int32_t>(index);
    InnerId = ++InnerIdCreater;
    IsMain = isMain;
}

void KiroCoroutine::LeaveSlot() {
    if (_workingIndex < 0 || static_cast<size_t>(_workingIndex) >= Workings.size()) return;
    std::shared_ptr<KiroCoroutine>& slot = Workings[static_cast<size_t>(_workingIndex)];
    // The slot may have passed to another handle meanwhile; that one must not be evicted.
    if (slot.get() == this) slot.reset();
}

Platform::Routine KiroCoroutine::Wrapper(std::shared_ptr<KiroCoroutine> self, Platform::Routine routine,
                                         bool isMain) {
    self->TakeSlot(isMain);
    // A routine stopped from outside is destroyed at its wait; the guard's destructor
    // then gives its slot back, as an ended routine does.
    struct SlotGuard {
        KiroCoroutine* Owner;
        ~SlotGuard() { Owner->LeaveSlot(); }
    } guard{self.get()};

    for (;;) {
        bool yielded = false;
        try {
            yielded = routine.Advance();
        } catch (...) {
            // The guard calls LeaveSlot again at co_return, which then finds the slot no longer
            // its own and does nothing.
            self->LeaveSlot();
            self->e = std::current_exception();
            const ExceptionText text = ExceptionText::Of(self->e);
            Dev::LogError(std::string(ClassName) + ": caught Coroutine exception! " + text.Message + "\n" +
                          text.StackTrace);
            co_return;
        }
        if (!yielded) co_return;
        co_yield routine.TakeYield();
    }
}

void KiroCoroutine::Reset() {
    Workings.clear();
    InnerIdCreater = 0;
}

}  // namespace Kiro::App
