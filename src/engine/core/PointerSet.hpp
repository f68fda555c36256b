#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

namespace hb {

/// A small set of addresses, asked about by address alone: the end of a frame drops the
/// objects and components removed in it from lists thousands long, and looking each entry
/// up here costs far less than reading the entry's own memory to see whether it went.
class PointerSet {
 public:
  /// Holds exactly the given addresses (null ones left out).
  template <class T>
  void Assign(const std::vector<T*>& items) {
    size_t want = 16;
    while (want < items.size() * 2) want *= 2;
    table_.assign(want, 0);
    mask_ = want - 1;
    for (T* p : items)
      if (p) Insert(reinterpret_cast<uintptr_t>(p));
  }
  bool Contains(const void* p) const {
    uintptr_t key = reinterpret_cast<uintptr_t>(p);
    if (table_.empty() || key == 0) return false;  // 0 marks an empty slot
    for (size_t i = Hash(key) & mask_;; i = (i + 1) & mask_) {
      if (table_[i] == key) return true;
      if (table_[i] == 0) return false;
    }
  }

 private:
  static size_t Hash(uintptr_t key) {
    return static_cast<size_t>((key >> 4) * 0x9E3779B97F4A7C15ull >> 20);
  }
  void Insert(uintptr_t key) {
    for (size_t i = Hash(key) & mask_;; i = (i + 1) & mask_) {
      if (table_[i] == key) return;
      if (table_[i] == 0) {
        table_[i] = key;
        return;
      }
    }
  }
  std::vector<uintptr_t> table_;
  size_t mask_ = 0;
};

}  // namespace hb
