#include "apps/runner/StartGame.h"

#include "app/interface/AppInit.h"
#include "apps/runner/AllLayers.h"
#include "apps/runner/DemoScene.h"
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
    // The scene's main camera, which the view layer frames on the design canvas.
    if (Platform::SceneCamera::Main() == nullptr)
        Platform::GameObject::Create("Main Camera")->AddComponent<Platform::SceneCamera>();
    Kiro::SS::Inner::Init::ViewInit::Init();
    Platform::GameObject* canvas = BuildDemoScene();
    AddVisibleDemo(*canvas);
}

}  // namespace Brewvale
