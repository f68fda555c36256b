#pragma once
#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "engine/math/Vec2.hpp"

namespace hb {

template <class T>
class ComponentInfo;

enum class AxisOptions { Both = 0, Horizontal = 1, Vertical = 2 };

/// An on-screen joystick: a base and a knob. Every frame it records the world positions of
/// both, which the player's movement reads; `input` holds the current value per axis.
class Joystick : public Component {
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
  Handle<GameObject> background;
  Handle<GameObject> handle;
  Vec2 HandlePos;  // "Handle": the knob's world position, recorded every frame
  Vec2 JoyPos;     // "Joy": the base's world position, recorded every frame
  Handle<GameObject> baseRect;
  Handle<GameObject> canvas;
  Handle<GameObject> cam;
  Vec2 input;
  bool _isPressed = false;

  float Horizontal() const { return input.x; }
  float Vertical() const { return input.y; }
  Vec2 Direction() const { return {Horizontal(), Vertical()}; }

  void Update() override;
};

}  // namespace hb
