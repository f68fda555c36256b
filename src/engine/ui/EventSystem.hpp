#pragma once
#include <vector>

#include "engine/core/Handle.hpp"
#include "engine/math/Vec2.hpp"
#include "engine/ui/PointerEventData.hpp"
#include "engine/ui/PointerHandler.hpp"

namespace hb {

class UiWorld;
class GameObject;
class Component;
class FollowCamera;
struct Touch;

/// Turns the frame's touches (the mouse being touch -1) into pointer events. Each touch is
/// captured by the object it went down on: its drags and its up go there wherever the finger
/// goes, and several touches at once each keep their own. A cancelled touch (focus lost) ends
/// with OnPointerUp and no click. A touch that hits no interface goes to the colliders of the
/// world under it, through the main camera.
class EventSystem {
 public:
  explicit EventSystem(UiWorld& ui);

  /// Pixels a pointer must move from where it went down before a drag begins.
  float dragThreshold = 10.0f;

  void Process();
  /// The state of a pressed pointer; null when that pointer is not down.
  const PointerEventData* Pointer(int pointerId) const;
  /// Whether a pressed pointer went down on the interface (not on the world), so game code
  /// can ignore a touch that pressed a button.
  bool IsPointerOverUi(int pointerId) const;

  /// The first object from `from` upwards with an enabled handler that takes the event.
  static GameObject* HandlerObject(GameObject* from, PointerEvents event);
  /// Calls the event on every enabled handler of the object that takes it; false if none did.
  static bool Send(GameObject* target, PointerEvents event, PointerEventData& data);
  /// The object a screen point would press: the first object from the hit graphic (or
  /// collider) upwards whose handlers take presses; camera is set for the hit canvas.
  GameObject* PressTargetAt(Vec2 screenPoint, FollowCamera** camera = nullptr,
                            bool* onUi = nullptr);

 private:
  struct Target {
    GameObject* hit = nullptr;  // the graphic's or collider's object
    FollowCamera* camera = nullptr;
    bool ui = false;
  };
  Target HitAt(Vec2 screenPoint);
  Target WorldHitAt(Vec2 screenPoint);
  void Press(const Touch& t);
  void Move(PointerEventData& p, Vec2 position);
  void Release(PointerEventData& p, bool canceled);
  void Forget(int pointerId);
  void UpdateHover(PointerEventData& p, const Target& t);
  void Hover();
  void Scroll();

  struct Tracked {
    PointerEventData data;
    bool onUi = false;
  };
  Tracked* Find(int pointerId);

  UiWorld& ui_;
  std::vector<Tracked> pointers_;
  std::vector<int> stale_;  // fingers already down when first seen: ignored until lifted
  PointerEventData mouse_;  // the mouse hovering without a button held
  Vec2 lastMouse_;
  bool mouseMoved_ = false;
};

}  // namespace hb
