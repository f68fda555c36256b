#pragma once
#include <cstdint>

namespace hb {

class Component;
class GameObject;
class Collider2D;
class Rigidbody2D;

/// Who takes part in physics and who hears of contacts, decided in one place.
class Liveness {
 public:
  /// The object or one of its ancestors waits for removal at the end of the frame (the
  /// engine marks only the object Destroy was called on).
  static bool BeingRemoved(const GameObject& o);
  static bool BeingRemoved(const Component& c);
  /// A body is simulated while enabled, shown and not being removed.
  static bool BodyLive(const Rigidbody2D& rb);
  /// A collider responds (and sends begins and stays) while enabled, shown, not being
  /// removed and on a live body.
  static bool ColliderLive(const Collider2D& c);
  /// Contacts reach a component of a shown object once it has woken up, enabled or not. The
  /// engine shows "has woken" only through Enabled and Started, so a component disabled
  /// after its Awake but before its first Start hears nothing. Only a type with code for the
  /// callback (its ContactCallBit) is called.
  static bool ReceivesContacts(const Component& c, uint8_t call);
};

}  // namespace hb
