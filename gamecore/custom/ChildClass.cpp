/*
 * Forwards the data class's operations to a passive half, which the object owns and makes on first
 * use. The constructor already goes through Passive(), so the half exists from then on.
 */
#include "gamecore/interface/ChildClass.h"

#include "app/interface/SplitDetail.h"
#include "base/interface/Exceptions.h"

namespace Kiro::GameCore {

ChildClass::ChildClass() {
    Passive().GameDataInit(this);
}

ChildClass::~ChildClass() = default;

KiroSystem::Object* ChildClass::PassiveRaw() {
    if (!_passiveRaw) _passiveRaw = App::SplitDetail::CreatePassive(Split);
    return _passiveRaw.get();
}

IChildClassPassive& ChildClass::Passive() {
    auto* passive = dynamic_cast<IChildClassPassive*>(PassiveRaw());
    // The dereference below relies on this call not returning.
    if (passive == nullptr) App::SplitDetail::ThrowNotPassive(Split);
    return *passive;
}

KiroSystem::IJsonValue* ChildClass::Json() {
    // Gives null, without a throw, when the half is no IJsonValue.
    return dynamic_cast<KiroSystem::IJsonValue*>(PassiveRaw());
}

std::unique_ptr<ChildClass> ChildClass::Clone() {
    return Passive().Clone(this);
}

App::ValidResult ChildClass::Validity(App::ValidMode mode) {
    return Passive().Validity(this, mode);
}

}  // namespace Kiro::GameCore
