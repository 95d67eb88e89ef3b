#include "apps/runner/StartGame.h"

#include "app/interface/AppInit.h"
#include "apps/runner/AllLayers.h"
#include "apps/runner/DemoScene.h"
#include "apps/runner/VisibleDemo.h"
#include "game/interface/Game.h"
#include "platform/interface/GameObject.h"

namespace Brewvale {

void StartGame() {
    RegisterAllAssemblies();
    // The first step of the game's start-up: the app layer, from the preference and
    // the locale of the environment.
    Kiro::SS::Inner::Init::AppInit::Init();
    // The last step: the game's managers (advertisements, game services, analytics).
    Kiro::SS::Inner::Init::GameInit::Init();
    Platform::GameObject* canvas = BuildDemoScene();
    AddVisibleDemo(*canvas);
}

}  // namespace Brewvale
