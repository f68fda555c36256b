#include "engine/core/ObjectRegistry.hpp"

#include "engine/core/Object.hpp"

namespace hb {

void ObjectRegistry::Register(Object* object, uint32_t& slot, uint32_t& generation) {
  auto& slots = slots_;
  auto& free = free_;
  if (slots.empty()) slots.emplace_back();  // slot 0: the null handle
  if (!free.empty()) {
    slot = free.back();
    free.pop_back();
  } else {
    slot = static_cast<uint32_t>(slots.size());
    slots.emplace_back();
  }
  slots[slot].object = object;
  generation = slots[slot].generation;
}

void ObjectRegistry::Unregister(uint32_t slot) {
  auto& slots = slots_;
  if (slot == 0 || slot >= slots.size()) return;
  slots[slot].object = nullptr;
  ++slots[slot].generation;
  free_.push_back(slot);
}

size_t ObjectRegistry::LiveCount() {
  return slots_.empty() ? 0 : slots_.size() - 1 - free_.size();
}

Object::Object() {
  ObjectRegistry::Register(this, slot_, generation_);
}
Object::~Object() {
  ObjectRegistry::Unregister(slot_);
}

}  // namespace hb
