#pragma once

#include "platform/interface/Camera.h"
#include "platform/interface/Color.h"
#include "platform/interface/Component.h"
#include "platform/interface/Vector2.h"
#include "platform/interface/Vector3.h"

namespace Platform {

class Scene;

// The orthographic camera of the scene: it shows OrthographicSize world units
// above and below its object's position (see OrthographicCamera), and the
// frame is cleared to its background colour. Only its position is used: it
// looks straight down the z axis, unturned.
class SceneCamera : public Component {
public:
    float OrthographicSize() const { return _orthographicSize; }
    void SetOrthographicSize(float size) { _orthographicSize = size; }
    const Color& BackgroundColor() const { return _background; }
    void SetBackgroundColor(const Color& color) { _background = color; }

    // The framing it gives the render pass.
    OrthographicCamera Framing() const;
    Vector2 WorldToCanvas(Vector3 world) const { return Framing().WorldToCanvas({world.X, world.Y}); }
    Vector2 CanvasToWorld(Vector2 canvas) const { return Framing().CanvasToWorld(canvas); }

    // The camera that draws the scene: its earliest enabled camera that is
    // active and enabled; null when it has none.
    static SceneCamera* Main(const Scene& scene);
    static SceneCamera* Main();
    // The main camera's framing, or the default one (world units are canvas units).
    static OrthographicCamera MainFraming(const Scene& scene);

    // The size in pixels of the part of the output the design canvas covers
    // (the output of the installed render target, letterboxed; 630 x 1120
    // without one): the screen size the framework frames its camera by.
    static int PixelWidth();
    static int PixelHeight();

protected:
    void OnEnable() override;
    void OnDisable() override;
    // "orthographicSize" (number), "backgroundColor" (a colour).
    void LoadProperties(const TemplateProperties& properties) override;

private:
    float _orthographicSize = 560;
    Color _background = Color::Black();
};

}  // namespace Platform
