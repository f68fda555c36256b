#pragma once
#include <cstddef>
#include <vector>

namespace hb {

/// Loops over thousands of scattered objects (a busy fight's shots) spend most of their time
/// waiting for memory: asking for an object a few places ahead lets the wait overlap the work
/// on the ones before it.
template <class T>
inline void PrefetchAhead(const std::vector<T*>& list, size_t i) {
  constexpr size_t kAhead = 4;
  if (i + kAhead < list.size()) __builtin_prefetch(list[i + kAhead]);
}

/// One level deeper: what an object a couple of places ahead points to (its game object, its
/// Box2D body), read from that object, which PrefetchAhead asked for a little earlier.
template <class T, class Next>
inline void PrefetchNext(const std::vector<T*>& list, size_t i, Next next) {
  constexpr size_t kAhead = 2;
  if (i + kAhead < list.size())
    if (const T* item = list[i + kAhead]) __builtin_prefetch(next(*item));
}

}  // namespace hb
