#pragma once

#include <string>

#include "platform/interface/Camera.h"
#include "platform/interface/Color.h"
#include "platform/interface/DrawList.h"
#include "platform/interface/Image.h"
#include "platform/interface/RenderDevice.h"
#include "platform/interface/RenderLetterbox.h"

namespace Platform {

// Counts from the last rendered frame.
struct RenderStats {
    int Commands = 0;  // commands that produced geometry
    int Batches = 0;   // geometry submissions to the renderer
    int Vertices = 0;
};

// Something a frame is drawn into: a window or an off-screen surface. A frame
// is Render (into the back buffer), optionally ReadPixels, then Present.
class IRenderTarget {
public:
    virtual ~IRenderTarget() = default;

    // Output size in pixels.
    virtual int OutputWidth() const = 0;
    virtual int OutputHeight() const = 0;
    RenderLetterbox Letterbox() const { return RenderLetterbox::Compute(OutputWidth(), OutputHeight()); }

    virtual RenderDevice& Device() = 0;

    // Clears the output to the bar colour, the canvas to the background colour,
    // and draws the list; world-space commands go through the camera.
    virtual void Render(const DrawList& list, const OrthographicCamera& camera = {}) = 0;
    virtual void Present() = 0;
    // The whole output as drawn by the last Render (for a window: before Present).
    virtual bool ReadPixels(Image& out, std::string* error = nullptr) = 0;

    virtual void SetBackgroundColor(Color color) = 0;
    virtual void SetBarColor(Color color) = 0;
    virtual const RenderStats& LastStats() const = 0;
};

}  // namespace Platform
