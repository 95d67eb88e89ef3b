#pragma once

#include <memory>

namespace Kiro::UD {
class DB_GameData;
}

namespace Kiro::GameCore {
void ResetProcessState();
}

namespace Kiro::SS {

// The holder of the tuning table of play, set by the game-core start step and
// kept for the process.
class DB {
public:
    DB() = delete;

    static std::unique_ptr<::Kiro::UD::DB_GameData> GameData;

private:
    friend void ::Kiro::GameCore::ResetProcessState();
    static void Reset();
};

}  // namespace Kiro::SS
