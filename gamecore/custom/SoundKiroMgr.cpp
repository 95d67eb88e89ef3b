#include "gamecore/interface/SoundKiroMgr.h"

#include <algorithm>

namespace Kiro::GameCore {

void SoundKiroMgr::DeInitKiroBehavior() {
    // Only a bound half has anything to let go of; none is made on the way out.
    if (auto* inner = dynamic_cast<ISoundKiroMgrInner_Custom*>(_custom.get()))
        inner->DeInitKiroBehavior_FromSoundKiroMgr();
}

App::ValidResult SoundKiroMgr::Validity(App::ValidMode mode) {
    const App::ValidResult passive = _passive().Validity(this, mode);
    if (static_cast<int>(passive) < 0) return passive;
    ISoundKiroMgrInner_Custom* inner = _customInner();
    const App::ValidResult custom = inner != nullptr ? inner->Validity(mode) : App::ValidResult::NotInit;
    if (static_cast<int>(custom) < 0) return custom;
    return std::max(passive, custom);
}

}  // namespace Kiro::GameCore
