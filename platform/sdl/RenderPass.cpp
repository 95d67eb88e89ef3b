/*
 * Turns a list of draw commands into pixels, through batches given to SDL_RenderGeometry or, with
 * a software surface set, through a blitter that writes the surface itself. Render clears the
 * output and takes the commands in draw order; BuildCommand lays out each one in its own local
 * space, and Emit maps the result to pixels and picks the path. Geometry waits in a batch until
 * texture, opacity or clip changes. SyncForBlit finishes it before the blitter draws, which keeps
 * the order across both paths. The local buffers and their flags belong to the command being
 * built.
 */
#include "platform/interface/RenderPass.h"
#include "platform/interface/DesignCanvas.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace Platform {
namespace {

using Affine = RenderPass::Affine;

// a after b: first b, then a.
Affine Compose(const Affine& a, const Affine& b) {
    // An Affine maps x to A * x + B * y + C and y to D * x + E * y + F. A scale by 2 after a move
    // by 3 thus has C = 2 * 3 = 6.
    return {a.A * b.A + a.B * b.D, a.A * b.B + a.B * b.E, a.A * b.C + a.B * b.F + a.C,
            a.D * b.A + a.E * b.D, a.D * b.B + a.E * b.E, a.D * b.C + a.E * b.F + a.F};
}

constexpr float kDegreesToRadians = 3.14159265358979323846f / 180.0f;

// s runs from left to right and t from bottom to top, as y does in local space.
Color Bilinear(const std::array<Color, 4>& corners, float s, float t) {
    const Color bottom = Color::Lerp(corners[BottomLeft], corners[BottomRight], s);
    const Color top = Color::Lerp(corners[TopLeft], corners[TopRight], s);
    return Color::Lerp(bottom, top, t);
}

// The texture area of a sprite for the local-space builders: u grows with x,
// v (SDL's, from the top) is given at y = 0 and changes by Height up to the top.
Rect SpriteUv(const Sprite& sprite) {
    const float w = static_cast<float>(sprite.SourceTexture->Width());
    const float h = static_cast<float>(sprite.SourceTexture->Height());
    const RectI& r = sprite.Rect;
    const float u0 = static_cast<float>(r.X) / w;
    const float u1 = static_cast<float>(r.X + r.Width) / w;
    const float vTop = static_cast<float>(r.Y) / h;
    const float vBottom = static_cast<float>(r.Y + r.Height) / h;
    // For the area (16, 8, 32, 16) of a 64 by 64 texture this gives u 0.25, v 0.375, width 0.5 and
    // height -0.25: from the bottom row at 0.375 up to 0.125.
    return {u0, vBottom, u1 - u0, vTop - vBottom};
}

// A uv rect normalised from the texture's bottom-left, in the same form.
Rect RawUv(const Rect& uv) {
    // The full rect {0, 0, 1, 1} becomes {0, 1, 1, -1}.
    return {uv.X, 1.0f - uv.Y, uv.Width, -uv.Height};
}

// Whether every vertex colour of the command has full alpha.
bool HasOpaqueColors(const DrawCommand& command) {
    // Corner colours multiply the tint, so both have to be opaque for the product to be.
    if (command.Tint.A < 1) return false;
    if (!command.UseCornerColors) return true;
    for (const Color& c : command.CornerColors) {
        if (c.A < 1) return false;
    }
    return true;
}

Vector2 UnitSquareBoundary(float degrees) {
    const float radians = degrees * kDegreesToRadians;
    const float dx = std::cos(radians);
    const float dy = std::sin(radians);
    // Dividing by the larger component stretches the direction until it meets an edge of the
    // square: 0 degrees gives (1, 0.5), 45 gives (1, 1) and 90 gives (0.5, 1). m is never 0, since
    // sine and cosine are never both 0.
    const float m = std::max(std::fabs(dx), std::fabs(dy));
    return {0.5f + 0.5f * dx / m, 0.5f + 0.5f * dy / m};
}

}  // namespace

// Flush passes the vertices to SDL by casting the pointer, so size and offsets have to match; a
// mismatch stops the build.
static_assert(sizeof(RenderPass::GpuVertex) == sizeof(SDL_Vertex));
static_assert(offsetof(RenderPass::GpuVertex, R) == offsetof(SDL_Vertex, color));
static_assert(offsetof(RenderPass::GpuVertex, U) == offsetof(SDL_Vertex, tex_coord));

void RenderPass::SetSoftwareSurface(SDL_Surface* surface) {
    // The blitter writes ARGB words, so a surface in another format, or none, leaves the drawing
    // to SDL.
    if (surface && surface->format->format == SDL_PIXELFORMAT_ARGB8888) {
        _blitter.emplace(surface);
    } else {
        _blitter.reset();
    }
}

Affine RenderPass::CommandToPixels(const DrawCommand& command, const OrthographicCamera& camera,
                                   const RenderLetterbox& letterbox) {
    // A flip is a negative scale, so it mirrors the command about its pivot.
    const float sx = command.Scale.X * (command.FlipX ? -1.0f : 1.0f);
    const float sy = command.Scale.Y * (command.FlipY ? -1.0f : 1.0f);
    const float radians = command.Rotation * kDegreesToRadians;
    // Exact zeros for the common unrotated case keep axis-aligned quads recognisable.
    const float c = command.Rotation == 0 ? 1.0f : std::cos(radians);
    const float s = command.Rotation == 0 ? 0.0f : std::sin(radians);
    // The pivot is a fraction of the size; here it becomes a point in local units.
    const float px = command.Pivot.X * command.Size.X;
    const float py = command.Pivot.Y * command.Size.Y;
    // Move the pivot to the origin, scale, rotate, place.
    const Affine local{c * sx, -s * sy, command.Position.X - (c * sx * px - s * sy * py),
                       s * sx, c * sy,  command.Position.Y - (s * sx * px + c * sy * py)};
    Affine toCanvas = local;
    if (command.Space == DrawSpace::World) {
        const float k = camera.UnitsToCanvas();
        // The camera's position lands in the middle of the design canvas: at x = camera.Position.X
        // the two k terms cancel and half the width remains.
        const Affine world{k, 0, DesignCanvasWidth * 0.5f - camera.Position.X * k,
                           0, k, DesignCanvasHeight * 0.5f - camera.Position.Y * k};
        toCanvas = Compose(world, local);
    }
    const float scale = letterbox.Scale;
    // Canvas y grows upwards and pixel y downwards, hence -scale. With scale 2, canvas height 100
    // and the viewport at Y = 10, y = 0 lands at pixel 210 and y = 100 at pixel 10.
    const Affine pixels{
        scale,
        0,
        static_cast<float>(letterbox.Viewport.X),
        0,
        -scale,
        static_cast<float>(letterbox.Viewport.Y) + static_cast<float>(letterbox.CanvasHeight) * scale};
    return Compose(pixels, toCanvas);
}

void RenderPass::Render(RenderDevice& device, int outputWidth, int outputHeight, const DrawList& list,
                        const OrthographicCamera& camera) {
    SDL_Renderer* renderer = device.Handle();
    _stats = {};
    const RenderLetterbox letterbox = RenderLetterbox::Compute(outputWidth, outputHeight);
    _viewport = letterbox.Viewport;
    const RectI output{0, 0, outputWidth, outputHeight};
    const Rgba8 bars = Bars.ToRgba8();
    const Rgba8 background = Background.ToRgba8();

    // A viewport or clip left from earlier drawing would shift or cut the background fill.
    SDL_RenderSetViewport(renderer, nullptr);
    SDL_RenderSetClipRect(renderer, nullptr);
    if (_blitter) {
        // Work still queued in SDL must run before the blitter writes, or it would land on top of
        // the new frame.
        SDL_RenderFlush(renderer);
        if (!(_viewport == output)) _blitter->Fill(output, bars);
        _blitter->Fill(_viewport, background);
    } else {
        // Without blending, the clear colours are written as they are, alpha included.
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer, bars.R, bars.G, bars.B, bars.A);
        // Where the canvas covers the whole output there are no bars to clear.
        if (!(_viewport == output)) SDL_RenderClear(renderer);
        if (!_viewport.IsEmpty()) {
            SDL_SetRenderDrawColor(renderer, background.R, background.G, background.B, background.A);
            const SDL_Rect viewport{_viewport.X, _viewport.Y, _viewport.Width, _viewport.Height};
            SDL_RenderFillRect(renderer, &viewport);
        }
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    }
    // Left only after clearing, so an empty canvas area still gets its bars.
    if (_viewport.IsEmpty()) return;

    // A closed batch makes the first BeginBatch set the clip even if it equals the one from the
    // last frame.
    _batchOpen = false;
    _batchTexture = nullptr;
    _rendererPending = false;
    _vertices.clear();
    _indices.clear();
    for (uint32_t index : list.DrawOrder()) AddCommand(device, list[index], camera, letterbox);
    // The last batch has no later BeginBatch to push it out.
    Flush(device);
    SDL_RenderSetClipRect(renderer, nullptr);
}

void RenderPass::BeginBatch(RenderDevice& device, SDL_Texture* texture, bool opaque, const RectI& clip) {
    if (_batchOpen && texture == _batchTexture && opaque == _batchOpaque && clip == _batchClip) return;
    // The waiting geometry belongs to the old texture and clip, so it goes out before either
    // changes.
    Flush(device);
    if (!_batchOpen || !(clip == _batchClip)) {
        const SDL_Rect rect{clip.X, clip.Y, clip.Width, clip.Height};
        SDL_RenderSetClipRect(device.Handle(), &rect);
    }
    _batchOpen = true;
    _batchTexture = texture;
    _batchOpaque = opaque;
    _batchClip = clip;
}

void RenderPass::Flush(RenderDevice& device) {
    if (_indices.empty()) return;
    const int count = static_cast<int>(_vertices.size());
    // An opaque texture in opaque colours is copied without blending: the same
    // pixels, several times faster in software. SDL records the mode with each draw.
    if (_batchOpaque && _batchTexture) SDL_SetTextureBlendMode(_batchTexture, SDL_BLENDMODE_NONE);
    SDL_RenderGeometry(device.Handle(), _batchTexture, reinterpret_cast<const SDL_Vertex*>(_vertices.data()),
                       count, _indices.data(), static_cast<int>(_indices.size()));
    // Put back at once, since the same texture may be drawn next in translucent colours.
    if (_batchOpaque && _batchTexture) SDL_SetTextureBlendMode(_batchTexture, SDL_BLENDMODE_BLEND);
    ++_stats.Batches;
    _stats.Vertices += count;
    _vertices.clear();
    _indices.clear();
    // SDL may only have queued the draw; this tells SyncForBlit that there is something to run.
    _rendererPending = true;
}

void RenderPass::SyncForBlit(RenderDevice& device) {
    Flush(device);
    // Blitter commands in a row find the flag cleared and skip the costly flush.
    if (_rendererPending) {
        SDL_RenderFlush(device.Handle());
        _rendererPending = false;
    }
}

void RenderPass::AddLocalQuad(Rect rect, Rect uv, Color tint) {
    // Collapsed quads, such as a slice without width, add no vertices.
    if (rect.Width == 0 || rect.Height == 0) return;
    const int base = static_cast<int>(_local.size());
    const float x0 = rect.X, x1 = rect.X + rect.Width, y0 = rect.Y, y1 = rect.Y + rect.Height;
    const float u0 = uv.X, u1 = uv.X + uv.Width, v0 = uv.Y, v1 = uv.Y + uv.Height;
    // Position and texture coordinate are swapped together, so a flipped command still starts at
    // its top-left corner on screen while its picture is mirrored. The order is top-left,
    // top-right, bottom-right, bottom-left, which RenderBlitter needs for its upright path.
    const float xl = _leftIsX0 ? x0 : x1, xr = _leftIsX0 ? x1 : x0, ul = _leftIsX0 ? u0 : u1,
                ur = _leftIsX0 ? u1 : u0;
    const float yt = _topIsY1 ? y1 : y0, yb = _topIsY1 ? y0 : y1, vt = _topIsY1 ? v1 : v0,
                vb = _topIsY1 ? v0 : v1;
    _local.push_back({xl, yt, ul, vt, tint});
    _local.push_back({xr, yt, ur, vt, tint});
    _local.push_back({xr, yb, ur, vb, tint});
    _local.push_back({xl, yb, ul, vb, tint});
    // Two triangles that share the diagonal from corner 0 to corner 2.
    for (int i : {0, 1, 2, 0, 2, 3}) _localIndices.push_back(base + i);
}

Rgba8 RenderPass::VertexColor(const DrawCommand& command, const Vertex& v, const Paint& paint) const {
    Color color = v.Tint;
    if (command.UseCornerColors) {
        // A gradient without extent uses factor 0, which picks the left or bottom colour and
        // avoids dividing by zero.
        const float invW = paint.GradientSize.X != 0 ? 1.0f / paint.GradientSize.X : 0.0f;
        const float invH = paint.GradientSize.Y != 0 ? 1.0f / paint.GradientSize.Y : 0.0f;
        // With the origin at 10 and a width of 200, a vertex at x = 60 gets s = 0.25.
        const float s = std::clamp((v.X - paint.GradientOrigin.X) * invW, 0.0f, 1.0f);
        const float t = std::clamp((v.Y - paint.GradientOrigin.Y) * invH, 0.0f, 1.0f);
        color = color * Bilinear(command.CornerColors, s, t);
    }
    return color.ToRgba8();
}

void RenderPass::Emit(RenderDevice& device, const DrawCommand& command, const Affine& map,
                      const Paint& paint) {
    if (_localIndices.empty()) return;
    _emitted = true;
    // The blitter takes _local in groups of four, so the fan of a radial fill has to go through
    // SDL even when a blitter is set.
    if (_blitter && _localQuadsOnly) {
        EmitToBlitter(device, command, map, paint);
    } else {
        EmitToRenderer(device, command, map, paint);
    }
}

void RenderPass::EmitToBlitter(RenderDevice& device, const DrawCommand& command, const Affine& map,
                               const Paint& paint) {
    // The blitter reads the pixels it blends over, so what was drawn earlier must be in the
    // surface by now.
    SyncForBlit(device);
    for (size_t q = 0; q + 3 < _local.size(); q += 4) {
        RenderBlitter::Quad quad;
        quad.Source = paint.Source;
        for (int i = 0; i < 4; ++i) {
            const Vertex& v = _local[q + static_cast<size_t>(i)];
            // Tint and gradient are settled per corner here; the blitter only interpolates between
            // the four results.
            quad.Corners[i] = {map.Apply({v.X, v.Y}), v.U, v.V, VertexColor(command, v, paint)};
        }
        _blitter->Draw(quad, paint.Clip);
    }
    _stats.Vertices += static_cast<int>(_local.size());
}

void RenderPass::EmitToRenderer(RenderDevice& device, const DrawCommand& command, const Affine& map,
                                const Paint& paint) {
    SDL_Texture* texture = nullptr;
    if (paint.Source) {
        // The texture is drawn by the blitter otherwise; upload it only when SDL needs it.
        texture = paint.Source->Bind(device);
        if (!texture) return;
    }
    // SDL turns positions into integers; keep what it is given well inside their range.
    for (const Vertex& v : _local) {
        const Vector2 p = map.Apply({v.X, v.Y});
        // The negated test catches NaN too. Checking every vertex before the batch is touched
        // means that geometry is added whole or not at all.
        if (!(std::fabs(p.X) < 1e7f && std::fabs(p.Y) < 1e7f)) return;
    }
    BeginBatch(device, texture, paint.Source && paint.Source->IsOpaque() && paint.OpaqueColors, paint.Clip);
    // Read after BeginBatch, which may have emptied the batch. Local indices start at 0 and are
    // moved behind the vertices already waiting.
    const int base = static_cast<int>(_vertices.size());
    for (const Vertex& v : _local) {
        const Vector2 p = map.Apply({v.X, v.Y});
        const Rgba8 bytes = VertexColor(command, v, paint);
        _vertices.push_back({p.X, p.Y, bytes.R, bytes.G, bytes.B, bytes.A, v.U, v.V});
    }
    for (int i : _localIndices) _indices.push_back(base + i);
}

void RenderPass::BuildSliced(const DrawCommand& command, Rect rect, Rect uv, const Sprite& sprite) {
    const SpriteBorder& border = sprite.Border;
    if (border.IsZero()) return AddLocalQuad(rect, uv, command.Tint);
    const float texW = static_cast<float>(sprite.SourceTexture->Width());
    const float texH = static_cast<float>(sprite.SourceTexture->Height());
    // SliceScale changes only the drawn border; the texture coordinates below keep the border's
    // real size in texels.
    float left = border.Left * command.SliceScale, right = border.Right * command.SliceScale;
    float bottom = border.Bottom * command.SliceScale, top = border.Top * command.SliceScale;
    // A rectangle smaller than its borders shrinks them in proportion.
    if (left + right > rect.Width && left + right > 0) {
        // Borders of 30 and 10 in a width of 20 get f = 0.5 and become 15 and 5, leaving no middle
        // column.
        const float f = rect.Width / (left + right);
        left *= f, right *= f;
    }
    if (bottom + top > rect.Height && bottom + top > 0) {
        const float f = rect.Height / (bottom + top);
        bottom *= f, top *= f;
    }
    const float xs[4] = {rect.X, rect.X + left, rect.X + rect.Width - right, rect.X + rect.Width};
    const float ys[4] = {rect.Y, rect.Y + bottom, rect.Y + rect.Height - top, rect.Y + rect.Height};
    const float us[4] = {uv.X, uv.X + border.Left / texW, uv.X + uv.Width - border.Right / texW,
                         uv.X + uv.Width};
    // uv.Height is negative: v runs from the bottom row up.
    const float vs[4] = {uv.Y, uv.Y - border.Bottom / texH, uv.Y + uv.Height + border.Top / texH,
                         uv.Y + uv.Height};
    // Corner cells keep the border size, edge cells stretch in one direction and the centre
    // stretches in both.
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            if (row == 1 && col == 1 && !command.FillCenter) continue;
            AddLocalQuad({xs[col], ys[row], xs[col + 1] - xs[col], ys[row + 1] - ys[row]},
                         {us[col], vs[row], us[col + 1] - us[col], vs[row + 1] - vs[row]}, command.Tint);
        }
    }
}

void RenderPass::BuildFilled(const DrawCommand& command, Rect rect, Rect uv) {
    const float amount = std::clamp(command.FillAmount, 0.0f, 1.0f);
    // Also stops a NaN amount, which passes through clamp unchanged.
    if (!(amount > 0)) return;
    switch (command.Method) {
        case FillMethod::Horizontal: {
            const bool fromRight = command.FillOrigin == FillOrigins::Right;
            // Rectangle and texture area shrink together, so the picture is cut off and not
            // squeezed. A width of 200 at 0.25 from the right draws x 150 to 200 with the last
            // quarter of u.
            const float w = rect.Width * amount, du = uv.Width * amount;
            const Rect part{fromRight ? rect.X + rect.Width - w : rect.X, rect.Y, w, rect.Height};
            const Rect partUv{fromRight ? uv.X + uv.Width - du : uv.X, uv.Y, du, uv.Height};
            return AddLocalQuad(part, partUv, command.Tint);
        }
        case FillMethod::Vertical: {
            const bool fromTop = command.FillOrigin == FillOrigins::Top;
            // dv is negative like uv.Height, so the same formula works: from the top at 0.3, a v
            // range of 1 to 0 becomes 0.3 to 0.
            const float h = rect.Height * amount, dv = uv.Height * amount;
            const Rect part{rect.X, fromTop ? rect.Y + rect.Height - h : rect.Y, rect.Width, h};
            const Rect partUv{uv.X, fromTop ? uv.Y + uv.Height - dv : uv.Y, uv.Width, dv};
            return AddLocalQuad(part, partUv, command.Tint);
        }
        case FillMethod::Radial360:
            break;
    }
    // A fan from the centre over the part of the boundary the sweep covers,
    // with a vertex at every corner it passes; angles on the unit square.
    _localQuadsOnly = false;
    // Indexed by the fill origin, in degrees counter-clockwise from the right: 270 is the middle
    // of the bottom edge and 90 the middle of the top.
    static constexpr float kStart[4] = {270.0f, 0.0f, 90.0f, 180.0f};
    const float start = kStart[std::clamp(command.FillOrigin, 0, 3)];
    const float direction = command.FillClockwise ? -1.0f : 1.0f;
    const float end = start + direction * amount * 360.0f;
    auto add = [&](Vector2 unit) {
        // The same unit point places the vertex and its texture coordinate, so the picture stays
        // still while the sweep grows.
        _local.push_back({rect.X + unit.X * rect.Width, rect.Y + unit.Y * rect.Height,
                          uv.X + unit.X * uv.Width, uv.Y + unit.Y * uv.Height, command.Tint});
    };
    add({0.5f, 0.5f});
    add(UnitSquareBoundary(start));
    // Corners lie at 45, 135, 225 and 315 degrees, give or take full turns, and the loops begin
    // with the first one past the start. From 270, a quarter turn counter-clockwise ends at 360
    // and passes 315; clockwise it ends at 180 and passes 225. Without these vertices a triangle
    // would cut the corner off.
    if (direction > 0) {
        for (float corner = 45.0f + 90.0f * (std::floor((start - 45.0f) / 90.0f) + 1); corner < end;
             corner += 90.0f)
            add(UnitSquareBoundary(corner));
    } else {
        for (float corner = 45.0f + 90.0f * (std::ceil((start - 45.0f) / 90.0f) - 1); corner > end;
             corner -= 90.0f)
            add(UnitSquareBoundary(corner));
    }
    add(UnitSquareBoundary(end));
    // Vertex 0 is the centre; each triangle joins it to two neighbouring points on the boundary.
    for (int i = 2; i < static_cast<int>(_local.size()); ++i) {
        _localIndices.push_back(0);
        _localIndices.push_back(i - 1);
        _localIndices.push_back(i);
    }
}

void RenderPass::AddCommand(RenderDevice& device, const DrawCommand& command,
                            const OrthographicCamera& camera, const RenderLetterbox& letterbox) {
    // Emit sets the flag, so a text command that emits several runs still counts as one command.
    _emitted = false;
    BuildCommand(device, command, camera, letterbox);
    if (_emitted) ++_stats.Commands;
}

void RenderPass::BuildCommand(RenderDevice& device, const DrawCommand& command,
                              const OrthographicCamera& camera, const RenderLetterbox& letterbox) {
    // The tint alone settles invisibility only without corner colours. The negated test also drops
    // a NaN alpha.
    if (!command.UseCornerColors && !(command.Tint.A > 0)) return;
    const bool isText = command.Kind == DrawKind::Text;
    // Text may have an empty box, since its extent comes from the layout.
    if (!isText && !(command.Size.X != 0 && command.Size.Y != 0)) return;
    Paint paint;
    // A command without its own clip is cut at the viewport, so it cannot spill onto the bars.
    paint.Clip = command.Clip ? letterbox.CanvasRectToPixels(command.ClipRect) : _viewport;
    if (paint.Clip.IsEmpty()) return;
    paint.OpaqueColors = HasOpaqueColors(command);
    paint.GradientSize = command.Size;

    const Affine map = CommandToPixels(command, camera, letterbox);
    // A command placed with infinities or NaNs (a broken animation, a zero camera) draws nothing.
    for (float v : {map.A, map.B, map.C, map.D, map.E, map.F, command.Size.X, command.Size.Y}) {
        if (!std::isfinite(v)) return;
    }
    // A and E tell where local x and y point on screen. E is normally negative, because pixel y
    // runs downwards. AddLocalQuad uses both flags to order its corners.
    _leftIsX0 = map.A >= 0;
    _topIsY1 = map.E <= 0;
    const Rect whole{0, 0, command.Size.X, command.Size.Y};
    _local.clear();
    _localIndices.clear();
    // Holds until BuildFilled makes a fan.
    _localQuadsOnly = true;

    switch (command.Kind) {
        case DrawKind::Rect:
            AddLocalQuad(whole, {}, command.Tint);
            return Emit(device, command, map, paint);
        case DrawKind::RawImage:
            if (!command.RawTexture) return;
            paint.Source = command.RawTexture.get();
            AddLocalQuad(whole, RawUv(command.UvRect), command.Tint);
            return Emit(device, command, map, paint);
        case DrawKind::Image: {
            const Sprite* sprite = command.ImageSprite.get();
            if (!sprite || !sprite->SourceTexture) return;
            paint.Source = sprite->SourceTexture.get();
            Rect rect = whole;
            if (command.PreserveAspect && command.Type != ImageType::Sliced && sprite->Rect.Height > 0) {
                const float aspect =
                    static_cast<float>(sprite->Rect.Width) / static_cast<float>(sprite->Rect.Height);
                // A 200 by 100 sprite in a 100 by 100 box has aspect 2 against 1, so it becomes 50
                // high; with a pivot of 0.5 it moves up by 25 and sits in the middle.
                if (aspect > rect.Width / rect.Height) {
                    const float h = rect.Width / aspect;
                    rect.Y += (rect.Height - h) * command.Pivot.Y;
                    rect.Height = h;
                } else {
                    const float w = rect.Height * aspect;
                    rect.X += (rect.Width - w) * command.Pivot.X;
                    rect.Width = w;
                }
            }
            const Rect uv = SpriteUv(*sprite);
            if (command.Type == ImageType::Sliced) {
                BuildSliced(command, rect, uv, *sprite);
            } else if (command.Type == ImageType::Filled) {
                BuildFilled(command, rect, uv);
            } else {
                AddLocalQuad(rect, uv, command.Tint);
            }
            return Emit(device, command, map, paint);
        }
        case DrawKind::Text:
            break;
    }

    const TextLayout* text = command.Text.get();
    if (!text || text->Lines().empty()) return;
    text->Rasterize();
    const Vector2 block = text->PreferredSize();
    // The value packs row and column: 5 is column 2, right, in row 1, middle.
    const int column = static_cast<int>(command.Alignment) % 3;
    const int row = static_cast<int>(command.Alignment) / 3;
    // Measured upwards from the bottom of the box. For a block 40 high in a box of 100, the top is
    // at 100, 70 or 40.
    const float blockTop = row == 0 ? command.Size.Y : row == 1 ? (command.Size.Y + block.Y) * 0.5f : block.Y;
    const auto& lines = text->Lines();
    auto lineLeft = [&](const TextLayout::Line& line) {
        return column == 0   ? 0.0f
               : column == 1 ? (command.Size.X - line.Width) * 0.5f
                             : command.Size.X - line.Width;
    };
    // Starts inside out, so that the lines themselves set the limits. Text wider than the box may
    // give a negative left edge.
    float blockLeft = command.Size.X, blockRight = 0;
    for (const auto& line : lines) {
        blockLeft = std::min(blockLeft, lineLeft(line));
        blockRight = std::max(blockRight, lineLeft(line) + line.Width);
    }
    // The gradient runs over the block of text, not over the command's box, and all runs share it.
    paint.GradientOrigin = {blockLeft, blockTop - block.Y};
    paint.GradientSize = {blockRight - blockLeft, block.Y};
    paint.OpaqueColors = false;  // glyph edges are translucent anyway
    for (size_t i = 0; i < lines.size(); ++i) {
        const TextLayout::Line& line = lines[i];
        // y grows upwards, so each further line lies one advance lower.
        const float top = blockTop - static_cast<float>(i) * text->LineAdvance();
        const float left = lineLeft(line);
        for (uint32_t r = line.FirstRun; r < line.FirstRun + line.RunCount; ++r) {
            const std::shared_ptr<Texture>& glyphs = text->RunTexture(r);
            // Later runs keep their place, because run.X counts from the left edge of the line.
            if (!glyphs) continue;
            const TextLayout::Run& run = text->Runs()[r];
            Color color = command.Tint;
            if (run.HasColor && !command.IgnoreMarkupColors) {
                // Markup replaces the colour but keeps the tint's alpha, so coloured words fade
                // with the rest.
                color = {run.RunColor.R, run.RunColor.G, run.RunColor.B, run.RunColor.A * command.Tint.A};
            }
            const float w = static_cast<float>(glyphs->Width());
            const float h = static_cast<float>(glyphs->Height());
            // Each run has its own texture and is emitted alone, so the quad of the previous run
            // must go first.
            _local.clear();
            _localIndices.clear();
            paint.Source = glyphs.get();
            // The quad hangs down from the top of the line at the texture's own size and shows the
            // whole texture.
            AddLocalQuad({left + run.X, top - h, w, h}, {0, 1, 1, -1}, color);
            Emit(device, command, map, paint);
        }
    }
}

}  // namespace Platform
