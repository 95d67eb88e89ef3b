#pragma once

#include <string>

#include "app/interface/AppKiroMgr.h"
#include "app/interface/CustomHalf.h"

namespace Kiro::App {

// The hand-written half of the app manager ("Kiro.App.AppKiroMgr_Custom" in
// "AppCustom"): the frame loop.
class AppKiroMgr_Custom final : public CustomHalf<AppKiroMgr, IAppKiroMgr_Custom, IAppKiroMgrInner_Custom> {
public:
    // A record of code compiled while the game runs; nothing fills one in this game.
    struct DynamicCodeData {
        std::string TypeName;
        std::string Code;
    };

    bool IsUpdateLoopToEndOfFrame() const override { return _isUpdateLoopToEndOfFrame; }
    void SetIsUpdateLoopToEndOfFrame(bool value) override { _isUpdateLoopToEndOfFrame = value; }

    void Awake() override {}
    void Update() override;
    void LateUpdate() override;
    void FixedUpdate() override;
    Platform::Routine EndOfFrame() override;
    Platform::Routine Kiro_Start() override;
    void OnCommunityCalled_ActiveSkillStone(Community::ActiveSkillStone& e) override;
    // Waits one frame and ends; nothing starts it.
    Platform::Routine Start();

    std::string SourcePathCustom() const override;

    static void DescribeMembers(KiroSystem::TypeInfo& type);

    // The end-of-frame steps, each guarded: the end-of-frame list, the release
    // of the frame's events, the drop of the frame's signals.
    static void RunEndOfFrameSteps();

private:
    Platform::WaitEndOfFrame waitForEndOfFrame;
    bool _isUpdateLoopToEndOfFrame = false;
};

}  // namespace Kiro::App
