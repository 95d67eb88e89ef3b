#include "gamecore/interface/SoundKiroMgr.h"

namespace Kiro::GameCore {

void SoundKiroMgr::DeInitKiroBehavior() {
    // Only a bound half has anything to let go of; none is made on the way out.
    if (auto* inner = dynamic_cast<ISoundKiroMgrInner_Custom*>(_custom.get()))
        inner->DeInitKiroBehavior_FromSoundKiroMgr();
}

App::ValidResult SoundKiroMgr::Validity(App::ValidMode mode) {
    return ValidityAfter(_passive().Validity(this, mode), mode);
}

}  // namespace Kiro::GameCore
