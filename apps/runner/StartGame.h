#pragma once

namespace Brewvale {

// Starts the game in the active scene (until the game exists: the app layer, the game's managers and the
// demo scene).
void StartGame();

}  // namespace Brewvale
