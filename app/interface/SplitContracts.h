#pragma once

#include <memory>
#include <string>

#include "app/interface/ValidMode.h"
#include "app/interface/ValidResult.h"

namespace Kiro::KiroSystem {
class LoadedAssembly;
}

namespace Kiro::App {

// The shapes of the inner interface and the generated-half interface that every
// split class X has. Each component names its own (IAppDynamicCodeInner_Custom,
// IAppDynamicCodePassive) by deriving from these, and adds its forwards to the
// inner one.

// What the component asks of its hand-written half beyond its own operations.
template <class X>
class IInnerCustom {
public:
    virtual ~IInnerCustom() = default;
    virtual void Init(X* component) = 0;
    virtual ValidResult Validity(ValidMode mode) = 0;
    // The source file of the hand-written half.
    virtual std::string SourcePathCustom() const = 0;
};

// The generated half: set-up for its component, and the binding of the
// hand-written half (ICustom is the component's abstract custom base).
template <class X, class ICustom>
class IPassiveHalf {
public:
    virtual ~IPassiveHalf() = default;
    virtual void GameDataInit(X* component) = 0;
    // Makes the hand-written half from assembly (the layer's hand-written one when
    // null). With current given, the new half takes over current's state;
    // otherwise it is given Init. The result is null when the new object does not
    // derive from ICustom.
    virtual std::unique_ptr<ICustom> LoadCustomCode(X* component, const KiroSystem::LoadedAssembly* assembly,
                                                    ICustom* current) = 0;
    virtual bool IsInit() const = 0;
};

}  // namespace Kiro::App
