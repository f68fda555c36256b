#pragma once
#include <functional>
#include <vector>

#include "engine/ui/PersistentCall.hpp"

namespace hb {

/// An event that carries a number (a slider's new value): calls without an argument of their
/// own get the value; listeners get it too.
class UiFloatEvent {
 public:
  std::vector<PersistentCall> calls;

  void AddListener(std::function<void(float)> listener);
  void RemoveAllListeners();
  size_t ListenerCount() const { return listeners_.size(); }
  void Invoke(float value) const;

 private:
  std::vector<std::function<void(float)>> listeners_;
};

}  // namespace hb
