#include "app/interface/KiroBehaviour.h"

#include <typeinfo>

#include "app/interface/App.h"
#include "platform/interface/GuardedCall.h"

namespace Kiro::App {

int32_t KiroBehaviour::Id() const {
    if (_id != -1) return _id;
    _id = IdMaker;
    ++IdMaker;
    return _id;
}

std::string KiroBehaviour::ShortClassName() const {
    // "Kiro::App::AppKiroMgr" -> "AppKiroMgr"; separators inside template
    // arguments do not count.
    const std::string full = Platform::TypeDisplayName(typeid(*this));
    size_t start = 0;
    int depth = 0;
    for (size_t i = 0; i < full.size(); ++i) {
        const char c = full[i];
        if (c == '<') ++depth;
        if (c == '>') --depth;
        if (depth == 0 && c == ':' && i + 1 < full.size() && full[i + 1] == ':') start = i + 2;
    }
    return full.substr(start);
}

void KiroBehaviour::Start() {
    _gateStarted = true;
    StartGate();
}

void KiroBehaviour::OnEnable() {
    // Hiding the object ended the gate's routine before it let the component
    // through; without a new start the component would never initialise.
    if (_gateStarted && !_gatePassed && !Platform::Routines().IsRunning(_gate)) StartGate();
}

void KiroBehaviour::OnDestroy() {
    DeInitKiroBehavior();
}

void KiroBehaviour::StartGate() {
    _gate = StartRoutine(ReadinessGate(this));
}

bool KiroBehaviour::ManagerReady() {
    const KiroBehaviour* manager = SS::App::Mgr.Behaviour();
    return manager != nullptr && manager->CanUpdate();
}

Platform::Routine KiroBehaviour::ReadinessGate(KiroBehaviour* self) {
    if (self->ShortClassName() != AppKiroMgrShortName) {
        while (!ManagerReady()) co_yield Platform::WaitFrame{};
    }
    self->_gatePassed = true;
    self->InitKiroBehavior();
}

}  // namespace Kiro::App
