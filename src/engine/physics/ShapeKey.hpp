#pragma once
#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

namespace hb {

/// The numbers a collider's fixtures were built from (its shape and offset), compared every
/// step to catch edits. A circle's or a box's few numbers are kept inline, so the check reads
/// no memory beyond the collider itself; a long polygon's go to the heap.
class ShapeKey {
 public:
  void Assign(const std::vector<float>& v) {
    size_ = static_cast<uint32_t>(v.size());
    if (v.size() <= kInline) {
      std::copy(v.begin(), v.end(), inline_.begin());
      heap_.clear();
    } else {
      heap_ = v;
    }
  }
  /// Exactly equal, number for number (as a NaN never is).
  bool Equals(const std::vector<float>& v) const {
    if (v.size() != size_) return false;
    const float* mine = size_ <= kInline ? inline_.data() : heap_.data();
    for (size_t i = 0; i < v.size(); ++i)
      if (!(mine[i] == v[i])) return false;
    return true;
  }

 private:
  static constexpr size_t kInline = 6;
  std::array<float, kInline> inline_{};
  uint32_t size_ = ~0u;  // never built
  std::vector<float> heap_;
};

}  // namespace hb
