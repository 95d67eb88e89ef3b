#include "apps/runner/StartGame.h"

#include "app/interface/AppInit.h"
#include "apps/runner/DemoScene.h"
#include "apps/runner/AllLayers.h"
#include "apps/runner/VisibleDemo.h"
#include "platform/interface/GameObject.h"
#include "platform/interface/SceneCamera.h"
#include "view/interface/ViewInit.h"

namespace Brewvale {

void StartGame() {
    RegisterAllAssemblies();
    // The first step of the game's start-up: the app layer, from the preference and
    // the locale of the environment.
    Kiro::SS::Inner::Init::AppInit::Init();
    // Then the view layer, which frames the scene's camera on the design canvas.
    Platform::GameObject::Create("Main Camera")->AddComponent<Platform::SceneCamera>();
    Kiro::SS::Inner::Init::ViewInit::Init();
    Platform::GameObject* canvas = BuildDemoScene();
    AddVisibleDemo(*canvas);
}

}  // namespace Brewvale
