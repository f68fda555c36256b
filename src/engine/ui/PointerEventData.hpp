#pragma once
#include "engine/core/Handle.hpp"
#include "engine/math/Vec2.hpp"

namespace hb {

class GameObject;
class FollowCamera;

/// One pointer (a finger, or the mouse as pointer -1) as the handlers see it. Positions are
/// screen pixels, y up from the bottom left, like Input's touches.
class PointerEventData {
 public:
  int pointerId = 0;
  Vec2 position;
  /// Where the pointer went down.
  Vec2 pressPosition;
  /// Movement since the last event of this pointer.
  Vec2 delta;
  /// Mouse wheel notches this frame (y positive away from the user), for OnScroll.
  Vec2 scrollDelta;
  /// The object that took the press (its up and click go there, wherever the finger goes).
  Handle<GameObject> pointerPress;
  /// The object that takes the drags of this pointer (often the same as pointerPress).
  Handle<GameObject> pointerDrag;
  /// The object under the pointer that last got OnPointerEnter.
  Handle<GameObject> pointerEnter;
  /// The object whose graphic (or collider) is under the pointer now.
  Handle<GameObject> hitObject;
  /// The camera of the canvas pressed on (null for an overlay; the main camera for a world
  /// tap). Valid during the call.
  FollowCamera* pressEventCamera = nullptr;
  /// The camera of the canvas under the pointer now.
  FollowCamera* enterEventCamera = nullptr;
  /// Still a click if released over pointerPress: false once a drag went elsewhere or the
  /// touch was cancelled.
  bool eligibleForClick = false;
  bool dragging = false;
  /// Drags begin only after the pointer moved dragThreshold pixels; a handler that wants every
  /// movement at once (a slider, a joystick) clears this in OnPointerDown.
  bool useDragThreshold = true;
  /// The touch was cancelled (focus lost, the system took it): OnPointerUp without a click.
  bool canceled = false;
  /// A handler may set this to tell later handlers of the same event it was dealt with.
  bool used = false;

  /// The camera of the canvas hit: the press camera while pressed, else the one under it.
  FollowCamera* camera() const { return pressEventCamera ? pressEventCamera : enterEventCamera; }
};

}  // namespace hb
