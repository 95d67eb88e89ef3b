/*
 * Runs the update registry through a started application and reads back what ran from the shared
 * journal. Listeners register their callbacks, Step() advances whole frames, and Updates() then
 * takes the journal lines of the update callbacks, each led by its frame number. The fixture's
 * SetUp leaves the application settled in frame 2, so the first Step() of a test is frame 3 and
 * the expected lines count on from there. Some tests also look at the registry's lists directly,
 * to see entries that no callback reveals.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/interface/AppBehavior_Custom.h"
#include "app/tests/AppRuntimeFixture.h"

namespace {

using Kiro::App::Action;
using Kiro::Testing::Listener;
using Names = std::vector<std::string>;

class AppBehaviorTest : public Kiro::Testing::AppRuntimeTest {
protected:
    void SetUp() override {
        AppRuntimeTest::SetUp();
        StartAppAndSettle();
    }
    // Taking the journal empties it, so a second call returns just the lines written since the
    // first. Lines of other kinds taken along the way are dropped.
    Names Updates() {
        Names out;
        for (std::string& line : TakeJournal()) {
            if (line.find(".update") != std::string::npos) out.push_back(std::move(line));
        }
        return out;
    }
};

TEST_F(AppBehaviorTest, TheUpdateListRunsInPriorityOrderForLiveUpdatableActiveComponents) {
    Platform::GameObject* panel = Platform::GameObject::Create("Panel");
    struct Made {
        const char* Label;
        int Priority;
        Platform::GameObject* Parent;
    };
    std::vector<Listener*> made;
    for (const Made& m : {Made{"A", 0, nullptr}, Made{"B", -1, nullptr}, Made{"C", 0, nullptr},
                          Made{"D", 2, panel}, Made{"E", 1, nullptr}}) {
        Listener* l = Platform::GameObject::Create(m.Label, m.Parent)->AddComponent<Listener>();
        l->Label = m.Label;
        // Copied out of the loop variable because OnInit runs during the later Step(), when m no
        // longer exists.
        const int priority = m.Priority;
        l->OnInit = [priority](Listener& self) {
            Registry().AddUpdate_FromBehaviorAutoGen(&self, self.TickAction(), priority);
        };
        made.push_back(l);
    }
    Step();  // frame 3: all initialise at their Start and run in the same frame's update
    // Priorities -1, 0, 0, 1, 2 give B, A, C, E, D. A and C tie and keep the order of their
    // entries.
    EXPECT_EQ(Updates(), (Names{"3 B.update", "3 A.update", "3 C.update", "3 E.update", "3 D.update"}));

    made[0]->SetCanUpdate(false);               // A may not update
    panel->SetActive(false);                    // D's parent is hidden
    Scene.DestroyImmediate(&made[4]->Owner());  // E is gone without removing its entry
    Step();
    EXPECT_EQ(Updates(), (Names{"4 B.update", "4 C.update"}));

    made[0]->SetCanUpdate(true);
    panel->SetActive(true);
    Step();
    // A and D return to their old places because their entries stayed in the list while they were
    // skipped. E's entry is still there but names no living component.
    EXPECT_EQ(Updates(), (Names{"5 B.update", "5 A.update", "5 C.update", "5 D.update"}));
}

TEST_F(AppBehaviorTest, RegistrationsAreAcceptedBeforeTheComponentMayUpdate) {
    Listener* early = MakeListener("Early");
    // Registered before its own initialisation, while its CanUpdate is still false.
    Registry().AddUpdate_FromBehaviorAutoGen(early, early->TickAction(), 0);
    // Runs the list outside the frame loop: the entry is present, yet it is skipped while
    // CanUpdate() is false.
    Registry().Update_FromAppKiroMgr();
    EXPECT_TRUE(Updates().empty());
    Step(2);
    EXPECT_EQ(Updates(), (Names{"3 Early.update", "4 Early.update"}))
        << "it initialises in its Start, before frame 3's update";
    auto& half = dynamic_cast<Kiro::App::AppBehavior_Custom&>(*Registry().Custom());
    EXPECT_EQ(half.Updaters().Entries().size(), 1u);
    EXPECT_TRUE(half.LateUpdaters().Entries().empty());
}

TEST_F(AppBehaviorTest, EachListIsItsOwnAndRemovalFreesTheEntryForReuse) {
    Listener* a = MakeListener("A");
    Listener* b = MakeListener("B");
    Step();
    auto& half = dynamic_cast<Kiro::App::AppBehavior_Custom&>(*Registry().Custom());
    Registry().AddUpdate_FromBehaviorAutoGen(a, a->TickAction(), 0);
    Registry().AddEndOfFrame_FromBehaviorAutoGen(a, Action::Of<&Listener::EndTick>(a), 0);
    // The action is built afresh here, so removal depends on actions comparing equal by object and
    // method rather than on the registered copy.
    Registry().RemoveUpdate_FromBehaviorAutoGen(Action::Of<&Listener::Tick>(a));
    EXPECT_FALSE(half.Updaters().Entries()[0].IsUsing);
    EXPECT_TRUE(half.EndOfFrame().Entries()[0].IsUsing);
    Registry().AddUpdate_FromBehaviorAutoGen(b, b->TickAction(), 0);
    // B takes the entry A left free, so the list stays at one. A's end-of-frame entry lies in
    // another list and is untouched.
    EXPECT_EQ(half.Updaters().Entries().size(), 1u);
    EXPECT_EQ(half.Updaters().Entries()[0].KiroBehavior.Get(), b);
    TakeJournal();
    Step();
    EXPECT_EQ(TakeJournal(), (Names{"4 B.update", "4 A.end"}));
}

}  // namespace
