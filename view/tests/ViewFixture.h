/*
 * Provides a fixture that runs the view layer against small stand-alone screens instead of the
 * game's own. SetUp registers the TestShell component and writes one template file per row of
 * kTestScreens; spawning a kind loads its template, whose properties tell the shell which kind,
 * band and category to play. The shell then notes the calls the view layer makes on it, and its
 * static maps let a case change flags and wait lengths by kind. Cases call StartView first, then
 * spawn and close screens, usually through ScheduleInFrame so that this happens at a fixed point
 * of a frame.
 */
#pragma once

#include <gtest/gtest.h>

#include <any>
#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "app/interface/App.h"
#include "app/interface/AppKiroMgr.h"
#include "app/interface/CustomHalf.h"
#include "app/interface/IDynamicCompileCode.h"
#include "base/interface/AssemblyRegistry.h"
#include "platform/interface/ComponentRegistry.h"
#include "platform/interface/FrameDriver.h"
#include "platform/interface/GameObject.h"
#include "platform/interface/ResourceLoader.h"
#include "platform/interface/Routine.h"
#include "platform/interface/SceneCamera.h"
#include "platform/interface/TemplateProperties.h"
#include "platform/interface/UICanvas.h"
#include "platform/interface/UIImage.h"
#include "resources/interface/ResourcesAssemblies.h"
#include "view/interface/IViewGroup.h"
#include "view/interface/InfoSystem.h"
#include "view/interface/SSView.h"
#include "view/interface/ViewAssemblies.h"
#include "view/interface/ViewGroupModuleControl.h"
#include "view/interface/ViewGroupPassive.h"
#include "view/interface/ViewGroupPopupControl.h"
#include "view/interface/ViewInit.h"
#include "view/interface/ViewTableNames.h"
#include "view/interface/ViewView.h"
#include "view/interface/ViewViewGroup.h"
#include "view/tests/ViewWidgetFixture.h"

namespace Kiro::Testing {

using Kind = K::View::ViewGroup::E;
using State = K::View::ViewGroupState::E;

// The hand-written half of every test screen: it only notes its Init.
class TestScreenHalf final : public KiroSystem::Object, public App::IDynamicCompileCode {
public:
    void OnRuntimeCompiled() override {}
};

// A small screen shell for the tests, on the root of each test screen template.
// Its kind, band and category come from the template; its hooks are those of
// the game's screen of that kind unless a case changes them (Flags), and its
// waits last as many frames as a case sets (1 by default).
class TestShell final : public View::IViewGroup {
public:
    // Static and keyed by kind because the shells are made from templates while a case runs, so a
    // case has no instance to configure beforehand. ViewTest::SetUp empties the three maps;
    // otherwise the settings of one case would reach the next.
    inline static std::map<Kind, View::ViewGroupOverride> Flags;
    // A kind without an entry waits 1 frame; an entry of 0 gives a routine that ends without
    // yielding.
    inline static std::map<Kind, int> AfterShowFrames;
    inline static std::map<Kind, int> BeforeUnshowFrames;

    // Grows with each Kiro_Spawn on this instance, so a reused shell shows a count above 1 while a
    // new one starts again from 0.
    int Spawns = 0;
    // Empty until Init runs, then the four arguments in order; a later Init replaces them.
    std::vector<std::any> Parameters;
    std::vector<Label*> Labels;

    // The span points into Labels, so it must not be used after a case adds or removes labels.
    std::span<Label* const> GetUILabelControls() override { return Labels; }

    // Answers false while no passive object has been made, and does not make one: asking must not
    // change the state it reports.
    bool IsInit() override { return _passive != nullptr && _passive->IsInit(); }
    // An entry in Flags replaces the template's flags as a whole. It is not merged with them, so a
    // case has to repeat the bits it wants to keep.
    View::ViewGroupOverride ViewGroupOverride() override {
        auto changed = Flags.find(_kind);
        return changed != Flags.end() ? changed->second : _flags;
    }
    Kind ViewGroupKind() override { return _kind; }

    // The depth and category read from the template are applied here and not in LoadProperties, so
    // they take effect only once the shell is spawned. The current custom half, null at the first
    // spawn, is passed to LoadCustomCode and stays alive during that call, since the assignment
    // replaces it only afterwards.
    void Kiro_Spawn() override {
        ++Spawns;
        Passive().GameDataInit(this);
        SetViewDepth(_depth);
        SetViewGroupCategory(_category);
        _custom = Passive().LoadCustomCode(this, nullptr, _custom.get());
    }
    void Init(std::any p0, std::any p1, std::any p2, std::any p3) override {
        Parameters = {std::move(p0), std::move(p1), std::move(p2), std::move(p3)};
        Note(Name() + ".Init");
    }
    // Popups go to the popup control, all others to the module control. A call made while another
    // module is being added returns without effect; otherwise the shell opens and closes a module
    // that holds just itself. The category must already be set, so Kiro_Spawn has to come first.
    void ViewViewGroup() override {
        View::ViewViewGroup& registry = *SS::View::ViewGroup;
        if (ViewGroupCategory() == View::ViewGroupCategory::Popup) {
            registry.Popup().AddNewPopupViewGroup(false, this);
            return;
        }
        if (registry.ViewGroupModule().IsAdding()) return;
        registry.ViewGroupModule().BeginAddViewGroupModule(this);
        registry.ViewGroupModule().EndAddViewGroupModule();
    }
    void VG_BeforeShow(bool calledFromPush) override { Note(Name() + ".BeforeShow " + Bool(calledFromPush)); }
    // This is a plain function that returns a routine, so the note is written at the call and not
    // when the routine is first resumed. The frame count is likewise fixed at the call; changing
    // the map later does not alter a wait already handed out.
    Platform::Routine VG_WaitAfterShow(bool calledFromPush) override {
        Note(Name() + ".WaitAfterShow " + Bool(calledFromPush));
        return Frames(Count(AfterShowFrames));
    }
    Platform::Routine VG_WaitBeforeUnshow(bool calledFromPush) override {
        Note(Name() + ".WaitBeforeUnshow " + Bool(calledFromPush));
        return Frames(Count(BeforeUnshowFrames));
    }
    // Noted as ".Unshow", unlike the routine form above, so the log tells which of the two was
    // called.
    void VG_WaitBeforeUnshowNoCoroutine(bool calledFromPush) override {
        Note(Name() + ".Unshow " + Bool(calledFromPush));
    }

    // Borrowed: the shell keeps ownership, and the pointer is null before the first spawn.
    KiroSystem::Object* CustomHalf() const { return _custom.get(); }

protected:
    // A shell that wakes before the view layer is initialised puts itself in the temporary store.
    // Its own initialisation runs at once only if the app manager exists and can update; otherwise
    // a routine is started for it.
    void Awake() override {
        if (!SS::Inner::View::IsViewInit) SS::Inner::View::TempViewGroupStore.emplace_back(this);
        Canvas = Owner().GetComponent<Platform::UICanvas>();
        App::AppKiroMgr* mgr = SS::App::Mgr.Get();
        if (mgr != nullptr && mgr->CanUpdate())
            AwakeInit();
        else
            StartRoutine(AwakeInitAsync());
    }
    // The property names and number formats must match what StoreScreen writes. The kind is looked
    // up by exact name, and a name that matches no screen gives Kind::None.
    void LoadProperties(const Platform::TemplateProperties& properties) override {
        IViewGroup::LoadProperties(properties);
        _kind = K::View::ViewGroup::GetByName(properties.GetString("kind"));
        _flags = static_cast<View::ViewGroupOverride>(properties.GetInt("flags"));
        _depth = static_cast<View::ViewDepth>(properties.GetInt("depth"));
        _category = static_cast<View::ViewGroupCategory>(properties.GetInt("category"));
    }

private:
    // Made at the first use and kept for the shell's lifetime. The class name is the screen's full
    // shell name followed by "_Passive", so the kind must have been loaded from the template
    // before the first call, and the class has to exist in the ViewPassive assembly.
    View::ViewGroup::IViewGroupPassive& Passive() {
        if (!_passiveRaw) {
            _passiveRaw = KiroSystem::AssemblyRegistry::Process()
                              .LoadOnce("ViewPassive")
                              .CreateInstance(View::ViewGroup::ScreenPassive::ShellFullName(
                                                  ViewGroup_Extention::ToString(_kind)) +
                                              "_Passive");
            // _passiveRaw owns the object, while _passive is the same object seen through its
            // interface and must not be deleted.
            _passive = dynamic_cast<View::ViewGroup::IViewGroupPassive*>(_passiveRaw.get());
        }
        return *_passive;
    }
    int Count(const std::map<Kind, int>& frames) const {
        auto found = frames.find(_kind);
        return found == frames.end() ? 1 : found->second;
    }
    // A static coroutine that takes its count by value, so the running routine holds no pointer to
    // the shell or to the maps.
    static Platform::Routine Frames(int count) {
        for (int i = 0; i < count; ++i) co_yield Platform::WaitFrame{};
    }
    static std::string Bool(bool b) { return b ? "true" : "false"; }

    Kind _kind = Kind::None;
    View::ViewGroupOverride _flags = View::ViewGroupOverride::Nothing;
    View::ViewDepth _depth = View::ViewDepth::Main;
    View::ViewGroupCategory _category = View::ViewGroupCategory::Main;
    std::unique_ptr<KiroSystem::Object> _passiveRaw;
    View::ViewGroup::IViewGroupPassive* _passive = nullptr;
    std::unique_ptr<KiroSystem::Object> _custom;
};

// The game's screens as the test shell plays them: flags, band and category.
struct TestScreen {
    // Has to equal the kind's name, because the template's file name, its "kind" property and the
    // registered custom half are all built from it.
    std::string_view Name;
    // Raw bits, written to the template as a number: 9 is 8 + 1 and 3 is 2 + 1.
    int Flags;
    View::ViewDepth Depth;
    View::ViewGroupCategory Category;
};

// A new screen kind needs a row here, since SetUp walks this table both to register the custom
// halves and to store the templates. Popup rows combine the popup band with the popup category,
// which is what sends them to the popup control.
inline constexpr TestScreen kTestScreens[] = {
    {"GameEnd", 3, View::ViewDepth::Popup, View::ViewGroupCategory::Popup},
    {"GameMain", 9, View::ViewDepth::Main_1, View::ViewGroupCategory::Main},
    {"GameOption", 1, View::ViewDepth::Main_1, View::ViewGroupCategory::Main},
    {"GamePopup", 1, View::ViewDepth::Popup, View::ViewGroupCategory::Popup},
    {"GameResult", 9, View::ViewDepth::Main_2, View::ViewGroupCategory::Main},
    {"GameStart", 3, View::ViewDepth::Popup, View::ViewGroupCategory::Popup},
    {"GameTitle", 1, View::ViewDepth::Main, View::ViewGroupCategory::Main},
    {"GameTutorial", 1, View::ViewDepth::Main_2, View::ViewGroupCategory::Main},
    {"PausePopup", 1, View::ViewDepth::Popup, View::ViewGroupCategory::Popup},
};

// The screens on top of the widgets' fixture: the test shell and its halves
// registered, the nine test screen templates stored in the catalogue's folder
// of the case (the same every case, so that the catalogue's cache of the first
// case serves the rest), which is the resource root, and a main camera.
class ViewTest : public ViewWidgetTest {
protected:
    // The base SetUp comes first because it points the resource root at the real pack; the next
    // step then moves the root to the case's own folder, where StoreScreen writes.
    void SetUp() override {
        ViewWidgetTest::SetUp();
        Platform::ResourceLoader::Process().SetRoot(Resources.Path());
        KiroSystem::AssemblyRegistry& registry = KiroSystem::AssemblyRegistry::Process();
        R::RegisterResourcesAssemblies(registry);
        for (const TestScreen& screen : kTestScreens)
            View::ViewGroup::RegisterScreenCustomHalf<TestScreenHalf>(registry, screen.Name);
        Platform::ComponentRegistry::Process().Register<TestShell>("Kiro.Testing.TestShell");
        for (const TestScreen& screen : kTestScreens) StoreScreen(screen);
        TestShell::Flags.clear();
        TestShell::AfterShowFrames.clear();
        TestShell::BeforeUnshowFrames.clear();
        // The start tests read this object back as SceneCamera::Main and check how start-up places
        // it.
        Platform::GameObject::Create("Main Camera")->AddComponent<Platform::SceneCamera>();
    }
    // Removes hooks whose frame did not come, so that an action capturing locals of a finished
    // case cannot run in a later one. Hooks that did run have removed themselves already, and
    // their ids are passed again here.
    void TearDown() override {
        for (Platform::FrameDriver::HookId id : _hooks) Platform::FrameDriver::Process().RemoveHook(id);
        ViewWidgetTest::TearDown();
    }

    // Runs the action once, in the next frame, after its update: where the game's
    // flow spawns and closes screens.
    void ScheduleInFrame(std::function<void()> action) {
        // The hook needs its own id to remove itself, but the id is known only after AddPhaseHook
        // returns. The shared cell starts at 0, is filled by that return value and is read when
        // the hook runs in a later frame.
        auto id = std::make_shared<Platform::FrameDriver::HookId>(0);
        *id = Platform::FrameDriver::Process().AddPhaseHook(
            Platform::FramePhase::ResumeRoutines, [action = std::move(action), id] {
                Platform::FrameDriver::Process().RemoveHook(*id);
                action();
            });
        _hooks.push_back(*id);
    }

    // The app layer started and settled, then the view layer, and one frame so
    // that the view services initialise.
    void StartView() {
        // A case that needs a certain screen size has to set it before this call, since start-up
        // reads the size.
        StartAppAndSettle();
        SS::Inner::Init::ViewInit::Init();
        Step();
    }

    static View::ViewViewGroup& Registry() { return *SS::View::ViewGroup; }
    static View::ViewGroupPopupControl& Popups() { return Registry().Popup(); }
    static View::ViewGroupModuleControl& Modules() { return Registry().ViewGroupModule(); }
    // Null when the object found is not a TestShell.
    static TestShell* Screen(View::ViewGroupId id) {
        return dynamic_cast<TestShell*>(Registry().FindViewGroup(id));
    }
    static View::ViewGroupId Spawn(Kind kind) { return Registry().SpawnViewGroup(kind); }

    // The Korean error lines of the framework log, in order.
    std::vector<std::string> TakeDevErrors() {
        // Copies the error lines before emptying the log, so the next call returns only newer
        // ones. All entries are dropped, not just the errors.
        std::vector<std::string> errors = DevErrors();
        DevLog.Entries.clear();
        return errors;
    }

private:
    std::vector<Platform::FrameDriver::HookId> _hooks;

    // For GameMain this writes GameMain__VG.template.json with kind "GameMain" and flags 9. The
    // "__VG" ending is the one the catalogue rows carry, and without it the kind would not find
    // its template. Depth and category are written as the numbers of their enums, which
    // LoadProperties casts back.
    void StoreScreen(const TestScreen& screen) {
        const std::string name = std::string(screen.Name) + "__VG";
        Resources.Write("R/ViewGroup_MiniGame/ViewGroup/Prefabs_ViewGroup/" + name + ".template.json",
                        R"({"name": ")" + name + R"(", "components": [
                            {"type": "Canvas"},
                            {"type": "Kiro.Testing.TestShell", "properties": {"kind": ")" +
                            std::string(screen.Name) + R"(", "flags": )" + std::to_string(screen.Flags) +
                            R"(, "depth": )" + std::to_string(static_cast<int>(screen.Depth)) +
                            R"(, "category": )" + std::to_string(static_cast<int>(screen.Category)) +
                            R"(, "sortingOrder": 250}}]})");
    }
};

}  // namespace Kiro::Testing
