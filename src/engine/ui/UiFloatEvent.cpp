/*
 * Passes a number to the stored calls first, then to the listeners in the order they were added.
 */
#include "engine/ui/UiFloatEvent.hpp"

namespace hb {

void UiFloatEvent::AddListener(std::function<void(float)> listener) {
  if (listener) listeners_.push_back(std::move(listener));
}

void UiFloatEvent::RemoveAllListeners() {
  listeners_.clear();
}

void UiFloatEvent::Invoke(float value) const {
  // Copies, so a listener may add or clear listeners during the loops.
  std::vector<PersistentCall> pending = calls;
  std::vector<std::function<void(float)>> listeners = listeners_;
  for (const PersistentCall& c : pending) c.Invoke(OpArg{value});
  for (const auto& l : listeners) l(value);
}

}  // namespace hb
