#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/interface/Color.h"
#include "platform/interface/Rect.h"
#include "platform/interface/Sprite.h"
#include "platform/interface/TextLayout.h"
#include "platform/interface/Texture.h"

namespace Platform {

enum class DrawKind : uint8_t {
    Rect,      // a plain quad in its colours
    Image,     // a sprite, drawn by ImageType
    RawImage,  // a texture with a uv rect
    Text,      // a laid-out text in its rectangle
};

// Canvas: design units, y-up. World: mapped by the camera of the render pass.
enum class DrawSpace : uint8_t { Canvas, World };

enum class ImageType : uint8_t {
    Simple,  // the sprite stretched over the rectangle
    Sliced,  // nine-slice: corners kept, edges and centre stretched
    Filled,  // a part of the sprite by FillMethod, FillOrigin and FillAmount
};

enum class FillMethod : uint8_t { Horizontal, Vertical, Radial360 };

// FillOrigin values per method.
namespace FillOrigins {
inline constexpr int Left = 0, Right = 1;                                               // Horizontal
inline constexpr int Bottom = 0, Top = 1;                                               // Vertical
inline constexpr int RadialBottom = 0, RadialRight = 1, RadialTop = 2, RadialLeft = 3;  // Radial360
}  // namespace FillOrigins

// Corner order of CornerColors.
enum Corner : uint8_t { BottomLeft = 0, BottomRight = 1, TopRight = 2, TopLeft = 3 };

// One thing to draw. The rectangle is Size large, placed so that its Pivot
// (normalised, from its bottom-left corner) sits at Position; Scale and
// Rotation (degrees, counter-clockwise) act around the pivot. FlipX and FlipY
// mirror it about the pivot. Every vertex gets Tint times, when
// UseCornerColors is set, the bilinear blend of the four corner colours over
// the rectangle (over the text block for text): a vertical or horizontal
// gradient is two pairs of equal corners.
struct DrawCommand {
    DrawKind Kind = DrawKind::Rect;
    DrawSpace Space = DrawSpace::Canvas;
    int SortingOrder = 0;

    Vector2 Position;
    Vector2 Size;
    Vector2 Pivot{0.5f, 0.5f};
    Vector2 Scale{1, 1};
    float Rotation = 0;
    bool FlipX = false;
    bool FlipY = false;

    Color Tint = Color::White();
    bool UseCornerColors = false;
    std::array<Color, 4> CornerColors{Color::White(), Color::White(), Color::White(), Color::White()};

    // Image
    std::shared_ptr<const Sprite> ImageSprite;
    ImageType Type = ImageType::Simple;
    FillMethod Method = FillMethod::Horizontal;
    int FillOrigin = 0;
    float FillAmount = 1;         // 0..1
    bool FillClockwise = true;    // Radial360
    bool FillCenter = true;       // Sliced: draw the middle cell
    bool PreserveAspect = false;  // Simple and Filled: keep the sprite's aspect inside the rectangle
    float SliceScale = 1;         // design units per border pixel

    // RawImage
    std::shared_ptr<Texture> RawTexture;
    Rect UvRect{0, 0, 1, 1};  // normalised, from the texture's bottom-left

    // Text
    std::shared_ptr<const TextLayout> Text;
    TextAnchor Alignment = TextAnchor::UpperLeft;
    bool IgnoreMarkupColors = false;  // shadows and outlines: every run in the tint

    // Drawing is cut to this canvas rectangle (axis-aligned, in canvas space even for world commands).
    bool Clip = false;
    Rect ClipRect;

    // Builders for the common cases; the result can be adjusted before Add.
    static DrawCommand MakeRect(Vector2 position, Vector2 size, Color color, int sortingOrder = 0);
    static DrawCommand MakeImage(std::shared_ptr<const Sprite> sprite, Vector2 position, Vector2 size,
                                 int sortingOrder = 0, Color tint = Color::White());
    static DrawCommand MakeRawImage(std::shared_ptr<Texture> texture, Rect uvRect, Vector2 position,
                                    Vector2 size, int sortingOrder = 0, Color tint = Color::White());
    static DrawCommand MakeText(std::shared_ptr<const TextLayout> text, Vector2 position, Vector2 size,
                                TextAnchor alignment, Color color, int sortingOrder = 0);
    // A sprite renderer in world space: sized by the sprite's pixels and
    // PixelsPerUnit, pivoted at the sprite's pivot.
    static DrawCommand MakeSpriteRenderer(std::shared_ptr<const Sprite> sprite, Vector2 worldPosition,
                                          int sortingOrder = 0, Vector2 scale = {1, 1}, float rotation = 0,
                                          Color tint = Color::White());

    void SetVerticalGradient(Color bottom, Color top);
    void SetHorizontalGradient(Color left, Color right);
};

// The commands of one frame, drawn in ascending sorting order and, within one
// order, in the order they were added. Clear() keeps the storage, so a steady
// frame allocates nothing.
class DrawList {
public:
    DrawCommand& Add(const DrawCommand& command);
    DrawCommand& Add(DrawCommand&& command);
    void Clear();
    size_t Size() const { return _commands.size(); }
    bool Empty() const { return _commands.empty(); }
    const DrawCommand& operator[](size_t i) const { return _commands[i]; }
    // Writable access may change a sorting order, so the next DrawOrder sorts again.
    DrawCommand& operator[](size_t i) {
        _sorted = false;
        return _commands[i];
    }

    // Indices of the commands in drawing order.
    const std::vector<uint32_t>& DrawOrder() const;

private:
    std::vector<DrawCommand> _commands;
    mutable std::vector<uint64_t> _keys;
    mutable std::vector<uint32_t> _order;
    mutable bool _sorted = true;
};

}  // namespace Platform
