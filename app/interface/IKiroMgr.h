#pragma once

#include "app/interface/KiroBehaviour.h"
#include "platform/interface/Ref.h"
#include "platform/interface/Routine.h"

namespace Kiro::App {

// The base of a layer's own manager: its start routine runs the manager's
// KiroMgr_Start to its end and then lets the manager update. Who starts
// Kiro_Start, and when, is the deriving layer's choice.
class IKiroMgr : public KiroBehaviour {
public:
    // The manager's own start; Kiro_Start waits for it to end.
    virtual Platform::Routine KiroMgr_Start() = 0;

    // Runs KiroMgr_Start nested, then sets CanUpdate.
    Platform::Routine Kiro_Start() { return KiroStartOf(Platform::Ref<IKiroMgr>(this)); }

protected:
    IKiroMgr() = default;

private:
    static Platform::Routine KiroStartOf(Platform::Ref<IKiroMgr> self) {
        if (!self) co_return;
        co_yield self->KiroMgr_Start();
        if (self) self->SetCanUpdate(true);
    }
};

}  // namespace Kiro::App
