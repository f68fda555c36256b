#pragma once
#include <functional>
#include <vector>

#include "engine/ui/PersistentCall.hpp"

namespace hb {

/// An event of a control (a button's click): the calls written in data, then the listeners
/// game code added at run time, in the order they were added.
class UiEvent {
 public:
  std::vector<PersistentCall> calls;

  void AddListener(std::function<void()> listener);
  void RemoveAllListeners();
  size_t ListenerCount() const { return listeners_.size(); }
  /// Runs the calls and the listeners. A listener added or removed meanwhile takes effect
  /// from the next invoke.
  void Invoke() const;

 private:
  std::vector<std::function<void()>> listeners_;
};

}  // namespace hb
