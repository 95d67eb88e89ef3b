/*
 * Hands set-up and self-test to the record's passive half, which the constructor initialises with
 * a pointer to this object.
 */
#include "gamecore/interface/UD_User.h"

namespace Kiro::UD {

UD_User::UD_User() {
    _passive().GameDataInit(this);
}

UD_User::~UD_User() = default;

KiroSystem::IJsonValue* UD_User::Json() {
    return dynamic_cast<KiroSystem::IJsonValue*>(PassiveRaw());
}

App::ValidResult UD_User::Validity(App::ValidMode mode) {
    return ValidityAfter(_passive().Validity(this, mode), mode);
}

}  // namespace Kiro::UD
