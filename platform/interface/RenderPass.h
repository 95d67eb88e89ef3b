#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/interface/RenderBlitter.h"
#include "platform/interface/RenderTarget.h"

struct SDL_Surface;
struct SDL_Texture;

namespace Platform {

// Turns a draw list into pixels: one affine map per command from its
// rectangle to the output (pivot, scale, rotation, camera for world space,
// letterbox), image modes as quads or fans, consecutive commands that share a
// texture and clip submitted to SDL together. On a software surface the
// axis-aligned quads are drawn by our own blitter and only rotated quads and
// fans go through SDL. The scratch buffers stay between frames, so a steady
// frame allocates nothing.
class RenderPass {
public:
    Color Background = Color::Black();
    Color Bars = Color::Black();

    // Draw axis-aligned quads straight into this ARGB8888 surface (the one the
    // device's software renderer draws on). Null: everything through the renderer.
    void SetSoftwareSurface(SDL_Surface* surface);

    void Render(RenderDevice& device, int outputWidth, int outputHeight, const DrawList& list,
                const OrthographicCamera& camera);
    const RenderStats& Stats() const { return _stats; }

    // Laid out as SDL_Vertex: one stride for position, colour and uv.
    struct GpuVertex {
        float X, Y;
        uint8_t R, G, B, A;
        float U, V;
    };

    // 2x3 affine map: x' = A x + B y + C, y' = D x + E y + F.
    struct Affine {
        float A = 1, B = 0, C = 0, D = 0, E = 1, F = 0;
        Vector2 Apply(Vector2 p) const { return {A * p.X + B * p.Y + C, D * p.X + E * p.Y + F}; }
    };
    // Local coordinates (x, y from the rectangle's bottom-left corner, before
    // pivot, scale and rotation) to output pixels.
    static Affine CommandToPixels(const DrawCommand& command, const OrthographicCamera& camera,
                                  const RenderLetterbox& letterbox);

private:
    struct Vertex {
        float X, Y, U, V;
        Color Tint;
    };
    // What one piece of geometry is drawn with.
    struct Paint {
        const Texture* Source = nullptr;  // null: plain colour
        bool OpaqueColors = false;        // every vertex colour has full alpha
        RectI Clip;
        Vector2 GradientOrigin;
        Vector2 GradientSize;
    };

    void AddCommand(RenderDevice& device, const DrawCommand& command, const OrthographicCamera& camera,
                    const RenderLetterbox& letterbox);
    void BuildCommand(RenderDevice& device, const DrawCommand& command, const OrthographicCamera& camera,
                      const RenderLetterbox& letterbox);
    // Draws the local geometry scratch (_local, _localIndices) through the command's map.
    void Emit(RenderDevice& device, const DrawCommand& command, const Affine& map, const Paint& paint);
    void EmitToRenderer(RenderDevice& device, const DrawCommand& command, const Affine& map,
                        const Paint& paint);
    void EmitToBlitter(RenderDevice& device, const DrawCommand& command, const Affine& map,
                       const Paint& paint);
    Rgba8 VertexColor(const DrawCommand& command, const Vertex& v, const Paint& paint) const;
    void BeginBatch(RenderDevice& device, SDL_Texture* texture, bool opaque, const RectI& clip);
    void Flush(RenderDevice& device);
    // Makes everything queued in the renderer land before the blitter writes.
    void SyncForBlit(RenderDevice& device);

    void BuildSliced(const DrawCommand& command, Rect rect, Rect uv, const Sprite& sprite);
    void BuildFilled(const DrawCommand& command, Rect rect, Rect uv);
    void AddLocalQuad(Rect rect, Rect uv, Color tint);

    RenderStats _stats;
    std::optional<RenderBlitter> _blitter;
    std::vector<Vertex> _local;
    std::vector<int> _localIndices;
    bool _localQuadsOnly = true;  // _local holds quads of four corners (top-left first), nothing else
    std::vector<GpuVertex> _vertices;
    std::vector<int> _indices;
    SDL_Texture* _batchTexture = nullptr;
    bool _batchOpaque = false;
    RectI _batchClip;
    bool _batchOpen = false;
    bool _rendererPending = false;  // draws queued in SDL since its last flush
    // Which local corner lands top-left on the output, so that quads reach SDL
    // as top-left, top-right, bottom-right, bottom-left: the order its software
    // renderer recognises as a rectangle and copies instead of rasterising.
    bool _leftIsX0 = true;
    bool _topIsY1 = true;
    bool _emitted = false;
    RectI _viewport;
};

}  // namespace Platform
