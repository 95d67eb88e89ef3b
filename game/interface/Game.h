#pragma once

#include "app/interface/BehaviourRef.h"

namespace Kiro::Game {
class AdsKiroMgr;
class GameServiceKiroMgr;
class FirebaseAnalytics;
void ResetProcessState();
}  // namespace Kiro::Game

namespace Kiro::SS {

// The holder of the game layer's managers, filled by the game's start step (GameInit) and kept for the life
// of the run. Weak handles: a destroyed manager reads null. The classes are only declared here, so each user
// includes the header of the manager it calls.
class Game {
public:
    Game() = delete;

    static ::Kiro::App::BehaviourRef<::Kiro::Game::AdsKiroMgr> AdsMgr;
    static ::Kiro::App::BehaviourRef<::Kiro::Game::GameServiceKiroMgr> Service;
    static ::Kiro::App::BehaviourRef<::Kiro::Game::FirebaseAnalytics> Analytics;

private:
    friend void ::Kiro::Game::ResetProcessState();
    static void Reset();
};

}  // namespace Kiro::SS

namespace Kiro::SS::Inner::Init {

// The last step of the game's start-up: makes (or finds) the game's managers in this order and stores each
// in SS::Game: the advertisement manager, the game-services manager, the analytics manager. Each is bound to
// its halves before the next is made; each initialises later, in the first frame the app manager allows.
class GameInit {
public:
    GameInit() = delete;

    static void Init();
};

}  // namespace Kiro::SS::Inner::Init
