#pragma once
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "engine/math/Vec2.hpp"
#include "engine/ui/PointerHandler.hpp"

namespace hb {

template <class T>
class ComponentInfo;
class RectTransform;
class Canvas;
class FollowCamera;
class PointerEventData;

enum class AxisOptions { Both = 0, Horizontal = 1, Vertical = 2 };

/// An on-screen joystick: a base and a knob inside the joystick's own rect. A touch drags the
/// knob; `input` is the drag as a fraction of the base's radius per axis (dead zone, unit
/// length at most). Every frame it records the world positions of knob and base, which the
/// player's movement reads.
class Joystick : public Component, public PointerHandler {
 public:
  static void Describe(ComponentInfo<Joystick>& info);
  /// The fields every joystick declares, for the Describe of each kind.
  template <class T>
  static void DescribeFields(ComponentInfo<T>& info);

  float handleRange = 1.0f;
  float deadZone = 0.0f;
  AxisOptions axisOptions = AxisOptions::Both;
  bool snapX = false;
  bool snapY = false;
  Handle<RectTransform> background;
  Handle<RectTransform> handle;
  Vec2 HandlePos;  // "Handle": the knob's world position, recorded every frame
  Vec2 JoyPos;     // "Joy": the base's world position, recorded every frame
  Handle<RectTransform> baseRect;
  Handle<Canvas> canvas;
  Handle<FollowCamera> cam;
  Vec2 input;
  bool _isPressed = false;

  float HandleRange() const { return handleRange; }
  void SetHandleRange(float v);
  float DeadZone() const { return deadZone; }
  void SetDeadZone(float v);
  bool IsPressed() const { return _isPressed; }
  void SetIsPressed(bool v) { _isPressed = v; }
  float Horizontal() const;
  float Vertical() const;
  Vec2 Direction() const { return {Horizontal(), Vertical()}; }

  void Start() override;
  void Update() override;
  void OnPointerDown(PointerEventData& e) override;
  void OnDrag(PointerEventData& e) override;
  void OnPointerUp(PointerEventData& e) override;
  unsigned HandledPointerEvents() const override { return kPointerDown | kPointerUp | kDrag; }

  /// Drives the joystick from another device (a game controller stick, the mouse aiming):
  /// the value acts as a drag of that size, the knob moves with it. A zero value lets go.
  /// A finger on the joystick wins over a feed.
  void Feed(Vec2 value);
  bool Touched() const { return !pointers_.empty(); }
  /// Only the mouse is down on it (no finger), or nothing.
  bool MouseOnly() const;

 protected:
  /// Floating joysticks show their base where a touch starts and hide it when it ends.
  virtual bool Floating() const { return false; }
  /// Moves the base under a screen point (floating joysticks).
  void PlaceBase(Vec2 screenPoint, const FollowCamera* camera);
  void Drag(Vec2 screenPoint, const FollowCamera* camera);
  void Release();
  float SnapFloat(float value, int axis) const;
  /// Applies the dead zone and the unit limit, then places the knob.
  void HandleInput(Vec2 raw);

 private:
  void ShowBase(bool show);
  std::vector<int> pointers_;  // the pointers down on it
  bool fed_ = false;
};

}  // namespace hb
