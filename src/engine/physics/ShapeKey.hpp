#pragma once
#include <cstddef>
#include <vector>

#include "engine/core/InlineList.hpp"

namespace hb {

/// The numbers a collider's fixtures were built from (its shape and offset), compared every
/// step to catch edits. A circle's or a box's few numbers stay inside the collider, so the check
/// reads no other memory; a long polygon's go to the heap.
class ShapeKey {
 public:
  void Assign(const std::vector<float>& v) {
    numbers_.assign(v);
    built_ = true;
  }
  /// Exactly equal, number for number (as a NaN never is).
  bool Equals(const std::vector<float>& v) const {
    if (!built_ || v.size() != numbers_.size()) return false;
    for (size_t i = 0; i < v.size(); ++i)
      if (!(numbers_[i] == v[i])) return false;
    return true;
  }

 private:
  InlineList<float, 6> numbers_;
  bool built_ = false;
};

}  // namespace hb
