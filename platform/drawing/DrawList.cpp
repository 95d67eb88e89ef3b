/*
 * Builds draw commands and keeps them in a list that can be read in sorting order. The Make
 * functions fill a command for one kind of drawing, and Add stores it and marks the cached order
 * as stale. DrawOrder sorts indices only when needed and leaves the commands where they are.
 */
#include "platform/interface/DrawList.h"

#include <algorithm>

namespace Platform {

DrawCommand DrawCommand::MakeRect(Vector2 position, Vector2 size, Color color, int sortingOrder) {
    DrawCommand command;
    command.Kind = DrawKind::Rect;
    command.Position = position;
    command.Size = size;
    command.Tint = color;
    command.SortingOrder = sortingOrder;
    return command;
}

DrawCommand DrawCommand::MakeImage(std::shared_ptr<const Sprite> sprite, Vector2 position, Vector2 size,
                                   int sortingOrder, Color tint) {
    // Starts from a rectangle for the shared fields, then changes the kind.
    DrawCommand command = MakeRect(position, size, tint, sortingOrder);
    command.Kind = DrawKind::Image;
    command.ImageSprite = std::move(sprite);
    return command;
}

DrawCommand DrawCommand::MakeRawImage(std::shared_ptr<Texture> texture, Rect uvRect, Vector2 position,
                                      Vector2 size, int sortingOrder, Color tint) {
    DrawCommand command = MakeRect(position, size, tint, sortingOrder);
    command.Kind = DrawKind::RawImage;
    command.RawTexture = std::move(texture);
    command.UvRect = uvRect;
    return command;
}

DrawCommand DrawCommand::MakeText(std::shared_ptr<const TextLayout> text, Vector2 position, Vector2 size,
                                  TextAnchor alignment, Color color, int sortingOrder) {
    DrawCommand command = MakeRect(position, size, color, sortingOrder);
    command.Kind = DrawKind::Text;
    command.Text = std::move(text);
    command.Alignment = alignment;
    return command;
}

DrawCommand DrawCommand::MakeSpriteRenderer(std::shared_ptr<const Sprite> sprite, Vector2 worldPosition,
                                            int sortingOrder, Vector2 scale, float rotation, Color tint) {
    DrawCommand command;
    command.Kind = DrawKind::Image;
    command.Space = DrawSpace::World;
    command.SortingOrder = sortingOrder;
    command.Position = worldPosition;
    command.Scale = scale;
    command.Rotation = rotation;
    command.Tint = tint;
    // Size is in world units: a sprite of 64 by 32 pixels at 32 pixels per unit becomes 2 by 1.
    // Without a sprite, size and pivot keep their defaults. This has to come before the sprite is
    // moved away below.
    if (sprite) {
        command.Size = sprite->PixelSize() * (1.0f / sprite->PixelsPerUnit);
        command.Pivot = sprite->Pivot;
    }
    command.ImageSprite = std::move(sprite);
    return command;
}

void DrawCommand::SetVerticalGradient(Color bottom, Color top) {
    UseCornerColors = true;
    // Together with the horizontal version this shows the corner order: bottom left, bottom right,
    // top right, top left.
    CornerColors = {bottom, bottom, top, top};
}

void DrawCommand::SetHorizontalGradient(Color left, Color right) {
    UseCornerColors = true;
    CornerColors = {left, right, right, left};
}

// Set SortingOrder through the returned reference only before the next DrawOrder call, since a
// later change does not mark the order as stale.
DrawCommand& DrawList::Add(const DrawCommand& command) {
    _sorted = false;
    return _commands.emplace_back(command);
}

DrawCommand& DrawList::Add(DrawCommand&& command) {
    _sorted = false;
    return _commands.emplace_back(std::move(command));
}

void DrawList::Clear() {
    _commands.clear();
    _order.clear();
    _sorted = true;
}

// Returns indices into the commands, lowest SortingOrder first and equal ones in the order they
// were added: orders 5, -1, 5 give 1, 0, 2. It rewrites cached members although it is const, so
// two threads must not call it at once on an unsorted list.
const std::vector<uint32_t>& DrawList::DrawOrder() const {
    if (_sorted && _order.size() == _commands.size()) return _order;
    // One key per command, the sorting order above the submission index:
    // unique keys, so an unstable sort gives the stable order without the
    // buffer std::stable_sort would allocate.
    _keys.resize(_commands.size());
    for (size_t i = 0; i < _commands.size(); ++i) {
        // The offset moves the signed range to 0 and up, so negatives sort first: -1 becomes
        // 0x7FFFFFFF and 0 becomes 0x80000000. The sum is made in 64 bits to avoid overflow.
        const uint64_t order =
            static_cast<uint64_t>(static_cast<int64_t>(_commands[i].SortingOrder) + 0x80000000LL);
        _keys[i] = (order << 32) | static_cast<uint64_t>(i);
    }
    std::sort(_keys.begin(), _keys.end());
    _order.resize(_keys.size());
    // The low half of the key is the index, which must therefore fit in 32 bits.
    for (size_t i = 0; i < _keys.size(); ++i) _order[i] = static_cast<uint32_t>(_keys[i] & 0xFFFFFFFFu);
    _sorted = true;
    return _order;
}

}  // namespace Platform
