#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

namespace hb {

class Object;

/// The slot table behind Handle: index plus generation. Slot 0 is never used, so a
/// default handle is null. A freed slot bumps its generation, so old handles read null.
class ObjectRegistry {
 public:
  static void Register(Object* object, uint32_t& slot, uint32_t& generation);
  static void Unregister(uint32_t slot);
  static Object* Lookup(uint32_t slot, uint32_t generation) {
    if (slot == 0 || slot >= slots_.size()) return nullptr;
    const Entry& e = slots_[slot];
    return e.generation == generation ? e.object : nullptr;
  }
  static size_t LiveCount();

 private:
  struct Entry {
    Object* object = nullptr;
    uint32_t generation = 1;
  };
  // Constant-initialised (an empty vector), so usable from any static constructor; slot 0
  // is put in by the first registration. Inline, since every handle read looks here.
  static inline std::vector<Entry> slots_;
  static inline std::vector<uint32_t> free_;
};

}  // namespace hb
