/*
 * Registers the Joystick fields under fixed names for whichever joystick class asks. It is a
 * template in a header so that a source file describing a joystick type can instantiate it by
 * including this.
 */
#pragma once
#include "controls/Joystick.hpp"
#include "engine/data/ComponentInfo.hpp"
#include "engine/render/FollowCamera.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/RectTransform.hpp"

namespace hb {

// T is the concrete joystick while the members belong to Joystick, so one list serves the derived
// types. "Handle" and "handle" are separate entries that differ only in case.
template <class T>
void Joystick::DescribeFields(ComponentInfo<T>& info) {
  info.field("handleRange", &Joystick::handleRange)
      .field("deadZone", &Joystick::deadZone)
      .field("axisOptions", &Joystick::axisOptions)
      .field("snapX", &Joystick::snapX)
      .field("snapY", &Joystick::snapY)
      .field("background", &Joystick::background)
      .field("handle", &Joystick::handle)
      .field("Handle", &Joystick::HandlePos)
      .field("Joy", &Joystick::JoyPos)
      .field("baseRect", &Joystick::baseRect)
      .field("canvas", &Joystick::canvas)
      .field("cam", &Joystick::cam)
      .field("input", &Joystick::input)
      .field("_isPressed", &Joystick::_isPressed);
}

}  // namespace hb
