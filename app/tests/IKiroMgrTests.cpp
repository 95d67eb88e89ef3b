/*
 * Runs a manager's Kiro_Start as a coroutine and checks that CanUpdate turns true only when the
 * manager's own start routine has ended.
 */
#include <gtest/gtest.h>

#include "app/interface/IKiroMgr.h"
#include "app/tests/AppRuntimeFixture.h"

namespace {

// Counts three stages with a frame between them: 1 when started, 2 after one Step, 3 after the
// second, where it also ends.
Platform::Routine TwoFrames(int* steps) {
    ++*steps;
    co_yield Platform::WaitFrame{};
    ++*steps;
    co_yield Platform::WaitFrame{};
    ++*steps;
}

class LayerMgr final : public Kiro::App::IKiroMgr {
public:
    int Steps = 0;
    Platform::Routine KiroMgr_Start() override { return TwoFrames(&Steps); }
};

class IKiroMgrTest : public Kiro::Testing::AppRuntimeTest {};

TEST_F(IKiroMgrTest, KiroStartLetsTheManagerUpdateOnceItsOwnStartHasEnded) {
    StartAppAndSettle();
    LayerMgr* mgr = Platform::GameObject::Create("LayerMgr")->AddComponent<LayerMgr>();
    Process().KiroStartCoroutine(mgr->Kiro_Start());
    EXPECT_EQ(mgr->Steps, 1);
    EXPECT_FALSE(mgr->CanUpdate());
    Step();
    EXPECT_FALSE(mgr->CanUpdate());
    Step();
    EXPECT_EQ(mgr->Steps, 3);
    EXPECT_TRUE(mgr->CanUpdate()) << "in the frame its own start ended";
}

}  // namespace
