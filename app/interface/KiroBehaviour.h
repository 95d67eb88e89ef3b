#pragma once

#include <cstdint>
#include <string>

#include "platform/interface/Component.h"
#include "platform/interface/Routine.h"

namespace Kiro::App {

// Base of every manager, service, scroll list and screen component of the
// framework.
//
// Identifier: taken from the process-wide counter IdMaker (first value 1) on
// the first read of Id, so numbers follow the order of first reads.
//
// Readiness gate: at its first frame the component starts a routine on itself
// that holds back InitKiroBehavior until the app manager (SS::App::Mgr) is set,
// alive and may update; it tests at once and then once per frame. The app
// manager itself, recognised by its short class name "AppKiroMgr", initialises
// at once. InitKiroBehavior runs exactly once. If the object is hidden while the
// gate waits (which ends every routine of the object), the gate starts again
// when the object is shown.
//
// Destruction: DeInitKiroBehavior runs when the component or its object is
// destroyed, whether or not InitKiroBehavior ever ran.
class KiroBehaviour : public Platform::Component {
public:
    // The next identifier to hand out, shared by every component of every layer.
    inline static int32_t IdMaker = 1;

    bool CanUpdate() const { return _canUpdate; }
    void SetCanUpdate(bool canUpdate) { _canUpdate = canUpdate; }

    int32_t Id() const;

    virtual void InitKiroBehavior() {}
    virtual void DeInitKiroBehavior() {}

    // The class name without namespace, by which the gate knows the app manager.
    // By default the C++ class's own name; split components answer with the
    // name they are bound by.
    virtual std::string ShortClassName() const;

    // InitKiroBehavior has run (or is running).
    bool IsKiroBehaviorInitialized() const { return _gatePassed; }

    static constexpr const char* AppKiroMgrShortName = "AppKiroMgr";

protected:
    KiroBehaviour() = default;

    // Subclasses initialise in InitKiroBehavior and clean up in
    // DeInitKiroBehavior; the platform hooks below carry the gate.
    void Start() final;
    void OnEnable() final;
    void OnDestroy() final;

    bool _canUpdate = false;

private:
    void StartGate();
    static Platform::Routine ReadinessGate(KiroBehaviour* self);
    // The one test of the gate: the app manager exists, is alive and may update.
    static bool ManagerReady();

    mutable int32_t _id = -1;
    Platform::RoutineHandle _gate;
    bool _gateStarted = false;
    bool _gatePassed = false;
};

}  // namespace Kiro::App
