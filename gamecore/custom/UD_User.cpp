#include "gamecore/interface/UD_User.h"

#include <algorithm>

namespace Kiro::UD {

UD_User::UD_User() {
    _passive().GameDataInit(this);
}

UD_User::~UD_User() = default;

KiroSystem::IJsonValue* UD_User::Json() {
    return dynamic_cast<KiroSystem::IJsonValue*>(PassiveRaw());
}

App::ValidResult UD_User::Validity(App::ValidMode mode) {
    const App::ValidResult passive = _passive().Validity(this, mode);
    if (static_cast<int>(passive) < 0) return passive;
    IUD_UserInner_Custom* inner = _customInner();
    const App::ValidResult custom = inner != nullptr ? inner->Validity(mode) : App::ValidResult::NotInit;
    if (static_cast<int>(custom) < 0) return custom;
    return std::max(passive, custom);
}

}  // namespace Kiro::UD
