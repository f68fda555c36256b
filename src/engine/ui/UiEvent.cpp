#include "engine/ui/UiEvent.hpp"

namespace hb {

void UiEvent::AddListener(std::function<void()> listener) {
  if (listener) listeners_.push_back(std::move(listener));
}

void UiEvent::RemoveAllListeners() {
  listeners_.clear();
}

void UiEvent::Invoke() const {
  // Copies: a call may change this event (or remove its control) while the list runs.
  std::vector<PersistentCall> pending = calls;
  std::vector<std::function<void()>> listeners = listeners_;
  for (const PersistentCall& c : pending) c.Invoke();
  for (const auto& l : listeners) l();
}

}  // namespace hb
