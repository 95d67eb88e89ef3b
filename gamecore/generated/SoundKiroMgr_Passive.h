#pragma once

#include "app/interface/PassiveHalf.h"
#include "gamecore/interface/SoundKiroMgr.h"

namespace Kiro::GameCore {

// The generated half of the sound manager ("Kiro.GameCore.SoundKiroMgr_Passive"
// in "GameCorePassive"): the common binding, and a self-test that fails until
// its set-up ran.
class SoundKiroMgr_Passive final : public App::PassiveHalf<SoundKiroMgr> {
public:
    App::ValidResult Validity(SoundKiroMgr* component, App::ValidMode mode) override {
        (void)component;
        (void)mode;
        return IsInit() ? App::ValidResult::Success : App::ValidResult::NotInit;
    }
};

}  // namespace Kiro::GameCore
