#pragma once
#include <cstdint>
#include <limits>
#include <vector>

namespace hb {

/// The members of a system (every sprite renderer of a scene, every sound source) in the order
/// they joined, with removal in constant time: each member keeps its index in the member field
/// Slot, a removal leaves a hole, and the holes close, in order, when the list is next walked
/// whole. Thousands of shots come and go each second; erasing each from a vector thousands
/// long cost more than the rest of their removal.
template <class T, uint32_t T::*Slot>
class SlotList {
 public:
  static constexpr uint32_t kNone = std::numeric_limits<uint32_t>::max();

  bool Contains(const T& x) const {
    uint32_t s = x.*Slot;
    return s < items_.size() && items_[s] == &x;
  }
  void Add(T& x) {
    if (Contains(x)) return;
    x.*Slot = static_cast<uint32_t>(items_.size());
    items_.push_back(&x);
  }
  void Remove(T& x) {
    if (!Contains(x)) return;
    items_[x.*Slot] = nullptr;
    x.*Slot = kNone;
    ++holes_;
  }
  /// The members in joining order, holes closed first.
  const std::vector<T*>& Items() {
    Compact();
    return items_;
  }
  /// The list as it stands, holes (null) included: for walks during which members may leave.
  const std::vector<T*>& Raw() const { return items_; }
  size_t Size() const { return items_.size() - holes_; }

 private:
  void Compact() {
    if (holes_ == 0) return;
    size_t k = 0;
    for (T* x : items_) {
      if (!x) continue;
      x->*Slot = static_cast<uint32_t>(k);
      items_[k++] = x;
    }
    items_.resize(k);
    holes_ = 0;
  }

  std::vector<T*> items_;
  size_t holes_ = 0;
};

}  // namespace hb
