#pragma once
#include <algorithm>
#include <array>
#include <cstddef>
#include <vector>

namespace hb {

/// A list of a few values kept inside its owner (up to N of them), on the heap beyond that: a
/// per-frame pass over thousands of owners (an animator's parameters, a collider's shape
/// numbers) then reads no memory of the list's own.
template <class T, size_t N>
class InlineList {
 public:
  void assign(size_t n, const T& value) {
    size_ = n;
    if (n > N) {
      heap_.assign(n, value);
    } else {
      heap_.clear();
      std::fill_n(inline_.begin(), n, value);
    }
  }
  void assign(const std::vector<T>& values) {
    size_ = values.size();
    if (size_ > N) {
      heap_ = values;
    } else {
      heap_.clear();
      std::copy(values.begin(), values.end(), inline_.begin());
    }
  }
  size_t size() const { return size_; }
  T& operator[](size_t i) { return size_ > N ? heap_[i] : inline_[i]; }
  const T& operator[](size_t i) const { return size_ > N ? heap_[i] : inline_[i]; }

 private:
  std::array<T, N> inline_{};
  size_t size_ = 0;
  std::vector<T> heap_;
};

}  // namespace hb
