#pragma once

#include <vector>

#include "platform/interface/DesignCanvas.h"
#include "platform/interface/Vector2.h"

namespace Platform {

// The keys the game reads: tapping and going back.
enum class Key { Space, Escape };
inline constexpr int kKeyCount = 2;

enum class PointerEventKind { Down, Up, Move };

// A pointer (mouse or the first touch) event in design-canvas coordinates: the
// portrait canvas of DesignCanvasWidth x DesignCanvasHeight, origin at the lower left, y up.
struct PointerEvent {
    PointerEventKind Kind = PointerEventKind::Move;
    Vector2 Position;
    bool operator==(const PointerEvent&) const = default;
};

// The input state of the current frame. Backends (the window, the headless
// runner's script) queue events at any time; the frame driver delivers them at
// the input-dispatch step of the next frame, before the update, and the queries
// answer for that whole frame.
//
// A key or the pointer changes state at most once per frame: a press and a
// release queued for the same frame are spread over two frames (down in the
// first, up in the next), so a quick tap is never seen as both or neither.
// The pointer's moves queued after such a carried change follow it. Repeated
// downs and ups without a down are dropped. Main thread only.
class Input {
public:
    // Pressed during this frame / released during this frame / held now.
    static bool GetKeyDown(Key key);
    static bool GetKeyUp(Key key);
    static bool GetKey(Key key);
    static bool GetPointerDown();
    static bool GetPointerUp();
    static bool GetPointer();
    // Where the pointer was last seen, in canvas coordinates.
    static Vector2 PointerPosition();
    // This frame's pointer events, in order.
    static const std::vector<PointerEvent>& PointerEvents();

    // Backend side.
    static void QueueKey(Key key, bool down);
    static void QueuePointer(PointerEventKind kind, Vector2 position);
    static bool HasQueuedEvents();

    // Frame-driver side: makes the queued events this frame's state.
    static void Deliver();
    // Forgets all state and queued events (start of a run, tests).
    static void Reset();
};

}  // namespace Platform
