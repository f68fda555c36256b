#pragma once
#include <array>
#include <cstdint>

namespace hb {

/// The 32 x 32 table of layer pairs that never collide, kept as one bit mask per layer.
class LayerMatrix {
 public:
  static bool Valid(int layer) { return layer >= 0 && layer < 32; }
  /// Returns whether anything changed.
  bool Set(int a, int b, bool ignore) {
    if (!Valid(a) || !Valid(b) || Ignored(a, b) == ignore) return false;
    uint32_t ba = 1u << a, bb = 1u << b;
    if (ignore) {
      ignore_[a] |= bb;
      ignore_[b] |= ba;
    } else {
      ignore_[a] &= ~bb;
      ignore_[b] &= ~ba;
    }
    return true;
  }
  bool Ignored(int a, int b) const { return Valid(a) && Valid(b) && (ignore_[a] & (1u << b)) != 0; }

 private:
  std::array<uint32_t, 32> ignore_{};
};

}  // namespace hb
