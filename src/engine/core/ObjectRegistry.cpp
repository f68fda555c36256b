#include "engine/core/ObjectRegistry.hpp"

#include "engine/core/Object.hpp"

namespace hb {

std::vector<ObjectRegistry::Entry>& ObjectRegistry::Slots() {
  static std::vector<Entry> slots(1);
  return slots;
}

std::vector<uint32_t>& ObjectRegistry::FreeList() {
  static std::vector<uint32_t> free;
  return free;
}

void ObjectRegistry::Register(Object* object, uint32_t& slot, uint32_t& generation) {
  auto& slots = Slots();
  auto& free = FreeList();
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
  auto& slots = Slots();
  if (slot == 0 || slot >= slots.size()) return;
  slots[slot].object = nullptr;
  ++slots[slot].generation;
  FreeList().push_back(slot);
}

size_t ObjectRegistry::LiveCount() {
  return Slots().size() - 1 - FreeList().size();
}

Object::Object() {
  ObjectRegistry::Register(this, slot_, generation_);
}
Object::~Object() {
  ObjectRegistry::Unregister(slot_);
}

}  // namespace hb
