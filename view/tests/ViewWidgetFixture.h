#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/tests/AppRuntimeFixture.h"
#include "base/interface/AssemblyRegistry.h"
#include "platform/interface/GameObject.h"
#include "platform/interface/Input.h"
#include "platform/interface/LanguageFonts.h"
#include "platform/interface/PlatformInstall.h"
#include "platform/interface/ResourceLoader.h"
#include "platform/interface/UICanvas.h"
#include "platform/interface/UIEventSystem.h"
#include "resources/interface/ResourcesAssemblies.h"
#include "view/interface/ProcessState.h"
#include "view/interface/ViewAssemblies.h"

namespace Kiro::Testing {

// A case of the controls, scroll lists and effects: the app runtime's fixture
// with the widgets, animation and the view layer registered, the view layer's
// process state emptied around the case, and the resources read from the real
// pack (its fonts and the sample effect; cases build the templates of their own
// in memory).
class ViewWidgetTest : public AppRuntimeTest {
protected:
    void SetUp() override {
        AppRuntimeTest::SetUp();
        Platform::InstallPlatform();
        Platform::UIEventSystem::Process().Reset();
        Platform::LanguageFonts::Reset();
        KiroSystem::AssemblyRegistry& registry = KiroSystem::AssemblyRegistry::Process();
        R::RegisterResourcesAssemblies(registry);
        View::RegisterViewAssemblies(registry);
        View::ResetProcessState();
        Platform::ResourceLoader::Process().SetRoot(KIRO_PACK_ROOT);
    }

    void TearDown() override {
        AppRuntimeTest::TearDown();
        View::ResetProcessState();
        Platform::UIEventSystem::Process().Reset();
        Platform::LanguageFonts::Reset();
    }

    // A root canvas over the design canvas; children placed by Box are in canvas units.
    Platform::GameObject* MakeCanvas(const std::string& name = "Canvas") {
        Platform::GameObject* object = Platform::GameObject::Create(name);
        object->Transform().SetSizeDelta({630, 1120});
        object->Transform().SetAnchoredPosition({315, 560});
        object->AddComponent<Platform::UICanvas>();
        return object;
    }

    // An object `size` large with its centre at `centre`, from the lower left of its parent.
    static Platform::GameObject* Box(Platform::GameObject* parent, const std::string& name,
                                     Platform::Vector2 centre, Platform::Vector2 size) {
        Platform::GameObject* object = Platform::GameObject::Create(name, parent);
        object->Transform().SetAnchorMin({0, 0});
        object->Transform().SetAnchorMax({0, 0});
        object->Transform().SetSizeDelta(size);
        object->Transform().SetAnchoredPosition(centre);
        return object;
    }

    // Pointer input through the real input path, one frame per event.
    void Pointer(Platform::PointerEventKind kind, Platform::Vector2 at) {
        Platform::Input::QueuePointer(kind, at);
        Step();
    }
    void Tap(Platform::Vector2 at) {
        Pointer(Platform::PointerEventKind::Down, at);
        Pointer(Platform::PointerEventKind::Up, at);
    }
};

}  // namespace Kiro::Testing
