#pragma once
#include <cstdint>

namespace hb {

/// Base of everything a Handle can point at: objects and components. Each instance owns a slot
/// in the ObjectRegistry for as long as it lives, so a handle can tell whether it is still there.
class Object {
 public:
  Object();
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  uint32_t Slot() const { return slot_; }
  uint32_t Generation() const { return generation_; }

 private:
  uint32_t slot_ = 0;
  uint32_t generation_ = 0;
};

}  // namespace hb
