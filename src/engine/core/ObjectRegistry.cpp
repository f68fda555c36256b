/*
 * Gives each Object a slot on construction and takes it back on destruction, reusing freed slots
 * before growing the table.
 */
#include "engine/core/ObjectRegistry.hpp"

#include "engine/core/Object.hpp"

namespace hb {

void ObjectRegistry::Register(Object* object, uint32_t& slot, uint32_t& generation) {
  if (slots_.empty()) slots_.emplace_back();  // slot 0: the null handle
  if (!free_.empty()) {
    slot = free_.back();
    free_.pop_back();
  } else {
    slot = static_cast<uint32_t>(slots_.size());
    slots_.emplace_back();
  }
  slots_[slot].object = object;
  generation = slots_[slot].generation;
}

void ObjectRegistry::Unregister(uint32_t slot) {
  if (slot == 0 || slot >= slots_.size()) return;
  slots_[slot].object = nullptr;
  // A handle holding slot 5, generation 1 stops matching once this makes it 2, even after a new
  // object takes slot 5.
  ++slots_[slot].generation;
  free_.push_back(slot);
}

size_t ObjectRegistry::LiveCount() {
  // Slot 0 never holds an object, hence the minus one.
  return slots_.empty() ? 0 : slots_.size() - 1 - free_.size();
}

Object::Object() {
  ObjectRegistry::Register(this, slot_, generation_);
}
Object::~Object() {
  ObjectRegistry::Unregister(slot_);
}

}  // namespace hb
