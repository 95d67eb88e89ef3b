#pragma once

#include "app/interface/ConnectServerMode.h"
#include "app/interface/DevMode.h"

namespace Kiro::App {

// The scene's starting component; the game layer's starter implements it.
class IStarter {
public:
    virtual ~IStarter() = default;
    virtual ConnectServerMode Mode() const = 0;
    virtual App::DevMode DevMode() const = 0;
};

}  // namespace Kiro::App
