#pragma once

namespace hb {

class PointerEventData;

/// Which pointer events a handler takes, so a press and a drag can go to different objects
/// (a button inside a scroll list takes the tap, the list takes the drag).
enum PointerEvents : unsigned {
  kPointerDown = 1u << 0,
  kPointerUp = 1u << 1,
  kPointerClick = 1u << 2,
  kPointerEnter = 1u << 3,
  kPointerExit = 1u << 4,
  kBeginDrag = 1u << 5,
  kDrag = 1u << 6,
  kEndDrag = 1u << 7,
  kScroll = 1u << 8,
  kPressEvents = kPointerDown | kPointerUp | kPointerClick,
  kHoverEvents = kPointerEnter | kPointerExit,
  kDragEvents = kBeginDrag | kDrag | kEndDrag,
  kAllPointerEvents = 0x1FFu,
};

/// Mix-in for components that react to pointers: derive from Component (or a subclass) and
/// from PointerHandler. An event goes to the first object from the hit graphic (or collider,
/// for a world tap) upwards with a handler that takes it; every such handler on that object
/// gets it. A touch is captured by the object it went down on: its drags and its up go there
/// even when the finger moves off.
class PointerHandler {
 public:
  virtual ~PointerHandler() = default;
  virtual void OnPointerDown(PointerEventData&) {}
  /// Also on a cancelled touch (data.canceled), which never clicks.
  virtual void OnPointerUp(PointerEventData&) {}
  /// Up over the object it went down on.
  virtual void OnPointerClick(PointerEventData&) {}
  virtual void OnPointerEnter(PointerEventData&) {}
  virtual void OnPointerExit(PointerEventData&) {}
  /// After the pointer moved more than the drag threshold from where it went down.
  virtual void OnBeginDrag(PointerEventData&) {}
  virtual void OnDrag(PointerEventData&) {}
  virtual void OnEndDrag(PointerEventData&) {}
  virtual void OnScroll(PointerEventData&) {}
  /// The events this handler takes (all by default). Objects whose handlers do not take an
  /// event are passed over for it: the search goes on upwards.
  virtual unsigned HandledPointerEvents() const { return kAllPointerEvents; }
};

}  // namespace hb
