#pragma once

namespace Kiro::App {

// The application layer's configuration. It has nothing to configure yet; it
// exists so that every layer reaches it through SS::App::Config from the start.
class AppConfig {
public:
    AppConfig() = default;
};

}  // namespace Kiro::App
