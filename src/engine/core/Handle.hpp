#pragma once
#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "engine/core/ObjectRegistry.hpp"

namespace hb {

/// A weak reference to an object or component: it reads null once its target is removed, so
/// "if it is there, use it" is one test and never a dangling pointer.
template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}
  Handle(T* p) {  // NOLINT: implicit on purpose, a pointer converts to a handle
    if (p) {
      slot_ = p->Slot();
      generation_ = p->Generation();
    }
  }
  template <class U>
  requires std::is_base_of_v<T, U> Handle(const Handle<U>& other) : Handle(other.Get()) {}

  T* Get() const { return static_cast<T*>(ObjectRegistry::Lookup(slot_, generation_)); }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }
  explicit operator bool() const { return Get() != nullptr; }
  bool operator==(const Handle& o) const {
    return slot_ == o.slot_ && generation_ == o.generation_;
  }
  bool operator==(const T* p) const { return Get() == p; }
  /// True when the handle was set to something at all (removed or not).
  bool WasSet() const { return slot_ != 0; }
  void Reset() { slot_ = generation_ = 0; }

 private:
  uint32_t slot_ = 0;
  uint32_t generation_ = 0;
};

}  // namespace hb
