#pragma once

#include <cstdint>
#include <exception>
#include <memory>
#include <vector>

#include "app/interface/ProcessState.h"
#include "platform/interface/Routine.h"

namespace Kiro::App {

// The handle of one routine started through the process component. While the
// routine runs, its handle sits in the process-wide table `Workings` at
// `WorkingIndex()`; the slot is emptied when the routine ends, throws or is
// stopped (by the process component, or by the runtime when the routine's host
// goes away). Each routine receives an identifier at its first step, counted
// from 1 for the life of the process and never reused.
//
// An exception that escapes a step of the routine is caught, kept in `e` and
// logged; the routine then ends and nothing else is told. Exceptions inside a
// nested routine that the routine yielded reach the runtime's own guard instead.
class KiroCoroutine : public std::enable_shared_from_this<KiroCoroutine> {
public:
    // The length of the application data path plus one; read nowhere.
    static int32_t RemoveFileNameCount;
    // The last identifier given.
    static int32_t InnerIdCreater;
    // The running routines; a null entry is a free slot.
    static std::vector<std::shared_ptr<KiroCoroutine>> Workings;

    std::exception_ptr e;
    Platform::RoutineHandle coroutine;
    bool IsMain = false;
    int32_t InnerId = 0;

    static std::shared_ptr<KiroCoroutine> Make() {
        return std::shared_ptr<KiroCoroutine>(new KiroCoroutine());
    }

    int32_t WorkingIndex() const { return _workingIndex; }

    // Empties every slot whose handle holds that runtime routine handle.
    static void ForceRemove(Platform::RoutineHandle handle);
    // Drops the free slots, keeping the order of the others; the handles that move
    // are told their new slots.
    static void RemoveUnUseWorking();
    static std::vector<std::shared_ptr<KiroCoroutine>>& GetWorkings();
    // Stops every recorded routine through the process component and empties the table.
    static void Clear();

    // True while this handle's slot holds a handle (any) whose identifier is checkId.
    bool IsWorking(int32_t checkId) const;

    // The guarding wrapper around routine: takes the slot and identifier at its
    // first step, advances the routine one step at a time under a catch-all, and
    // hands every wait (nested routines included) on to the runtime unchanged.
    Platform::Routine InternalRoutine(Platform::Routine routine, bool isMain);

    // The class's name as its log line shows it.
    static constexpr const char* ClassName = "KiroCoroutine";

private:
    friend void ResetProcessState();
    // A fresh table and identifier counter.
    static void Reset();

    KiroCoroutine() = default;

    static Platform::Routine Wrapper(std::shared_ptr<KiroCoroutine> self, Platform::Routine routine,
                                     bool isMain);
    void TakeSlot(bool isMain);
    // Empties this handle's slot when it still holds this handle.
    void LeaveSlot();

    int32_t _workingIndex = -1;
};

}  // namespace Kiro::App
