#pragma once

#include <cstdint>
#include <memory>

#include "view/generated/ViewTables.h"
#include "view/interface/ViewGroupId.h"

namespace Kiro::View {

// The typed openers of the game's screens, one per screen with its parameters,
// reached as SS::View::ViewGroup->Spawn().Main().GameTitle(). Each opener spawns
// through the registry, the parameters boxed with exactly the types shown, and
// gives the new spawn's identifier (the empty one when nothing was spawned).
class IViewGroupSpawnMain {
public:
    virtual ~IViewGroupSpawnMain() = default;
    virtual ViewGroupId GameTitle() = 0;
    virtual ViewGroupId GameOption() = 0;
    virtual ViewGroupId GameMain() = 0;
    virtual ViewGroupId GameTutorial() = 0;
    virtual ViewGroupId GameResult(int64_t ticks, int32_t score, bool newRecord) = 0;
};

class IViewGroupSpawnPopup {
public:
    virtual ~IViewGroupSpawnPopup() = default;
    virtual ViewGroupId GamePopup(K::View::PuzzlePopupEvent::E popupEventId, int32_t value) = 0;
    virtual ViewGroupId GameEnd(bool canViewAds) = 0;
    virtual ViewGroupId GameStart() = 0;
    virtual ViewGroupId PausePopup() = 0;
};

// The game has no screens of these categories.
class IViewGroupSpawnTutorial {
public:
    virtual ~IViewGroupSpawnTutorial() = default;
};

class IViewGroupSpawnExtra {
public:
    virtual ~IViewGroupSpawnExtra() = default;
};

// The openers by category; every getter gives a new object.
class IViewGroupSpawn {
public:
    virtual ~IViewGroupSpawn() = default;
    virtual std::unique_ptr<IViewGroupSpawnPopup> Popup() = 0;
    virtual std::unique_ptr<IViewGroupSpawnTutorial> Tutorial() = 0;
    virtual std::unique_ptr<IViewGroupSpawnExtra> Extra() = 0;
    virtual std::unique_ptr<IViewGroupSpawnMain> Main() = 0;
};

}  // namespace Kiro::View
