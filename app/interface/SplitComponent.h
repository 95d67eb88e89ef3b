#pragma once

#include <exception>
#include <string>

#include "app/interface/KiroBehaviour.h"
#include "app/interface/PassiveHalf.h"
#include "app/interface/SplitBinding.h"
#include "platform/interface/GameObject.h"

namespace Kiro::App {

// A framework scene component with three halves (see SplitBinding). Its
// creation step runs when the component comes to life (synchronously inside
// AddComponent or Instantiate): the generated half's set-up, then the binding
// of the hand-written half, then OnCreated. A failure there is logged; a creator
// rethrows it to its caller (TakeCreationFailure).
template <class Self, class ICustom, class IInner, class IPassive>
class SplitComponent : public KiroBehaviour, public SplitBinding<Self, ICustom, IInner, IPassive> {
    using Binding = SplitBinding<Self, ICustom, IInner, IPassive>;

public:
    std::string ShortClassName() const override { return std::string(Self::Split.ShortName()); }

    // The failure of the creation step, once; null when it succeeded.
    std::exception_ptr TakeCreationFailure() {
        std::exception_ptr failure = _creationFailure;
        _creationFailure = nullptr;
        return failure;
    }

protected:
    SplitComponent() = default;

    // What the component does after its halves are bound at creation.
    virtual void OnCreated() {}

    void Awake() final {
        try {
            Binding::CreationStep();
            OnCreated();
        } catch (const std::exception& e) {
            _creationFailure = std::current_exception();
            SplitDetail::ReportCreationFailure(Self::Split, Owner().HierarchyPath(), e.what());
        } catch (...) {
            _creationFailure = std::current_exception();
            SplitDetail::ReportCreationFailure(Self::Split, Owner().HierarchyPath(), nullptr);
        }
    }

private:
    std::exception_ptr _creationFailure;
};

}  // namespace Kiro::App
