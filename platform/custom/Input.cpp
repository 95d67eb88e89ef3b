/*
 * Collects key and pointer events in a queue and turns them into per-frame state when Deliver is
 * called. Between two deliveries the getters give the same answers, however many events are queued
 * meanwhile. A key, or the pointer, changes state at most once per delivery; further changes stay
 * queued for the next, so a quick tap is still seen as a press and then a release.
 */
#include "platform/interface/Input.h"

namespace Platform {
namespace {

// IsKey tells which half counts: KeyCode and Down for a key, Pointer otherwise.
struct QueuedEvent {
    bool IsKey;
    Key KeyCode;
    bool Down;
    PointerEvent Pointer;
};

struct InputState {
    std::vector<QueuedEvent> Queue;
    std::vector<QueuedEvent> Delivering;
    bool KeyHeld[kKeyCount] = {};
    bool KeyDown[kKeyCount] = {};
    bool KeyUp[kKeyCount] = {};
    bool PointerHeld = false;
    bool PointerDown = false;
    bool PointerUp = false;
    Vector2 PointerPosition;
    std::vector<PointerEvent> FrameEvents;
};

InputState& State() {
    static InputState state;
    return state;
}

bool ValidKey(Key key) {
    return static_cast<int>(key) >= 0 && static_cast<int>(key) < kKeyCount;
}

// Applies one key event; false when the key already changed this frame and the
// event must wait for the next one.
bool ApplyKey(InputState& s, Key key, bool down) {
    const int k = static_cast<int>(key);
    if (down == s.KeyHeld[k]) return true;  // a repeat, or a release without a press: nothing changes
    // Press, release, press queued together take three deliveries: the first sets KeyDown, the
    // second KeyUp, the third KeyDown again.
    if (s.KeyDown[k] || s.KeyUp[k]) return false;
    s.KeyHeld[k] = down;
    (down ? s.KeyDown[k] : s.KeyUp[k]) = true;
    return true;
}

bool ApplyPointer(InputState& s, const PointerEvent& event) {
    // Moves change no pressed state, so any number fit in one frame.
    if (event.Kind == PointerEventKind::Move) {
        s.PointerPosition = event.Position;
        s.FrameEvents.push_back(event);
        return true;
    }
    const bool down = event.Kind == PointerEventKind::Down;
    // A repeated press or release is used up here without touching the position or the frame's
    // events.
    if (down == s.PointerHeld) return true;
    if (s.PointerDown || s.PointerUp) return false;
    s.PointerHeld = down;
    (down ? s.PointerDown : s.PointerUp) = true;
    s.PointerPosition = event.Position;
    s.FrameEvents.push_back(event);
    return true;
}

}  // namespace

bool Input::GetKeyDown(Key key) {
    return ValidKey(key) && State().KeyDown[static_cast<int>(key)];
}
bool Input::GetKeyUp(Key key) {
    return ValidKey(key) && State().KeyUp[static_cast<int>(key)];
}
bool Input::GetKey(Key key) {
    return ValidKey(key) && State().KeyHeld[static_cast<int>(key)];
}
bool Input::GetPointerDown() {
    return State().PointerDown;
}
bool Input::GetPointerUp() {
    return State().PointerUp;
}
bool Input::GetPointer() {
    return State().PointerHeld;
}
Vector2 Input::PointerPosition() {
    return State().PointerPosition;
}
const std::vector<PointerEvent>& Input::PointerEvents() {
    // A reference to the live list: the next Deliver or Reset empties it, so copy what must last
    // longer.
    return State().FrameEvents;
}

void Input::QueueKey(Key key, bool down) {
    // Deliver uses the key as an array index without checking again, so bad values must stop here.
    if (!ValidKey(key)) return;
    State().Queue.push_back({true, key, down, {}});
}

void Input::QueuePointer(PointerEventKind kind, Vector2 position) {
    // The key fields are fillers that are not read for a pointer event.
    State().Queue.push_back({false, Key::Space, false, {kind, position}});
}

bool Input::HasQueuedEvents() {
    return !State().Queue.empty();
}

void Input::Deliver() {
    InputState& s = State();
    // The swap leaves Queue free to take the events that must wait while the loop walks the
    // others.
    s.Delivering.swap(s.Queue);
    s.Queue.clear();
    // The down and up flags last for one delivery; KeyHeld is left alone, as it carries over.
    for (int k = 0; k < kKeyCount; ++k) s.KeyDown[k] = s.KeyUp[k] = false;
    s.PointerDown = s.PointerUp = false;
    s.FrameEvents.clear();

    // Once an event of a key (or of the pointer) waits, every later one of it waits
    // too, so each keeps its order.
    bool keyWaits[kKeyCount] = {};
    bool pointerWaits = false;
    for (const QueuedEvent& e : s.Delivering) {
        if (e.IsKey) {
            const int k = static_cast<int>(e.KeyCode);
            if (keyWaits[k] || !ApplyKey(s, e.KeyCode, e.Down)) {
                keyWaits[k] = true;
                s.Queue.push_back(e);
            }
        } else if (pointerWaits || !ApplyPointer(s, e.Pointer)) {
            pointerWaits = true;
            s.Queue.push_back(e);
        }
    }
    s.Delivering.clear();
}

void Input::Reset() {
    InputState& s = State();
    s.Queue.clear();
    s.Delivering.clear();
    // Held keys are let go without a KeyUp, so code waiting for a release will not see one.
    for (int k = 0; k < kKeyCount; ++k) s.KeyHeld[k] = s.KeyDown[k] = s.KeyUp[k] = false;
    s.PointerHeld = s.PointerDown = s.PointerUp = false;
    s.PointerPosition = {};
    s.FrameEvents.clear();
}

}  // namespace Platform
