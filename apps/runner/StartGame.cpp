#include "apps/runner/StartGame.h"

#include "app/interface/App.h"
#include "app/interface/AppInfo.h"
#include "app/interface/AppInit.h"
#include "apps/runner/AllLayers.h"
#include "apps/runner/DemoScene.h"
#include "apps/runner/VisibleDemo.h"
#include "game/interface/Game.h"
#include "gamecore/interface/GameCore.h"
#include "gamecore/interface/GameCoreInit.h"
#include "gamecore/interface/GameLogicInit.h"
#include "gamecore/interface/ProjectConfig.h"
#include "gamecore/interface/SoundKiroMgr.h"
#include "platform/interface/GameObject.h"
#include "platform/interface/SceneCamera.h"
#include "resources/generated/MiniGameSounds.h"
#include "resources/interface/RInit.h"
#include "view/interface/ViewInit.h"

namespace Brewvale {
namespace {

// A build that connects as a client talks to the test server.
Kiro::DynamoDB::ProjectConfig RemoteUserDataConfig() {
    const bool client = Kiro::SS::App::Info->ConnectServerMode() == Kiro::App::ConnectServerMode::Client;
    return Kiro::DynamoDB::ProjectConfig(client ? Kiro::DynamoDB::RunningMode::TestServer
                                                : Kiro::DynamoDB::RunningMode::LiveServer);
}

}  // namespace

void StartGame() {
    using namespace Kiro::SS::Inner::Init;
    RegisterAllAssemblies();
    // The game's start-up chain, layer by layer: the app layer (from the preference and the locale of the
    // environment), the game core, the catalogue, the view layer, the remote user data and last the game's
    // managers (advertisements, game services, analytics).
    AppInit::Init();
    GameCoreInit::Init();
    RInit::Init();
    // The scene's main camera, which the view layer frames on the design canvas.
    if (Platform::SceneCamera::Main() == nullptr)
        Platform::GameObject::Create("Main Camera")->AddComponent<Platform::SceneCamera>();
    ViewInit::Init();
    GameLogicInit::Init(RemoteUserDataConfig());
    GameInit::Init();

    Platform::GameObject* canvas = BuildDemoScene();
    AddVisibleDemo(*canvas);
    // Until the flow controller exists, the demo plays the title music itself.
    if (Kiro::GameCore::SoundKiroMgr* sound = Kiro::SS::GameCore::Sound.Get())
        sound->Play_BGM(
            Kiro::MiniGameSounds__BGM_Extention::GetSound(Kiro::K::R::MiniGameSounds::BGM::E::Main));
}

}  // namespace Brewvale
