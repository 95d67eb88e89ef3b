#pragma once

namespace Kiro::SS::Inner::Init {

// Brings the view layer up, once per run, after the application layer and
// before the game's managers:
//   1. screen identifiers start again at 1;
//   2. InfoInit: the design resolution and the main camera framed on the
//      design canvas (630 x 1120 units, centred);
//   3. the view root service and 4. the screen registry, each found or made by
//      its creator and stored in SS::View;
//   5. the typed flipbook spawner and 6. the flipbook effect service;
//   7. the layer is marked initialised.
class ViewInit {
public:
    ViewInit() = delete;

    static void Init();
    // A new SS::View::Info for the screen's pixel size, and the main camera set
    // up by it: placed at the design canvas's centre, keeping its z, showing the
    // canvas's whole height, or its whole width on a relatively taller screen.
    static void InfoInit();
};

}  // namespace Kiro::SS::Inner::Init
