#pragma once

namespace Kiro::SS::Inner::Init {

// The game-core layer's start step, called once by the game's start-up after
// the application layer: the tuning table (SS::DB::GameData), the player's
// records read from the preference store (SS::UD::User), then the sound manager
// with its settings and sources (SS::GameCore::Sound), in that order.
class GameCoreInit {
public:
    GameCoreInit() = delete;

    static void Init();
};

}  // namespace Kiro::SS::Inner::Init
