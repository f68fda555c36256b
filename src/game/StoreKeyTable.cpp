/*
 * Moves values between the store and the game by way of the table's entries. Reads fall back to
 * the default for a missing key or wrong kind and pull an outside value into range; Load, Save and
 * Write all build on the same per-entry reads and on Put, which checks before it stores.
 */
#include "game/StoreKeyTable.hpp"

#include <cstdlib>
#include <optional>

#include "engine/core/Log.hpp"
#include "engine/store/Store.hpp"

namespace hb {
namespace {

using Entry = StoreKeyEntry;

template <class T>
void LogHeld(const Entry& e, T stored, T used) {
  if (e.kind == Entry::Kind::Int)
    Log::Warn("store: ", e.key, " holds ", stored, ", outside ", e.intMin, "-", e.intMax,
              "; using ", used);
  else
    Log::Warn("store: ", e.key, " holds ", stored, ", outside ", e.floatMin, "-", e.floatMax,
              "; using ", used);
}

template <class T>
void CheckWritten([[maybe_unused]] const Entry& e, [[maybe_unused]] T value) {
#ifndef NDEBUG
  // NaN fails Holds too, so it stops a debug build; with NDEBUG the value is stored unchecked and
  // held at the next read.
  if (e.Holds(value)) return;
  Log::Error("store: the game writes ", value, " under ", e.key, ", outside its range");
  std::abort();
#endif
}

}  // namespace

int StoreKeyTable::ReadInt(const Entry& e) const {
  std::optional<StoreValue> v = store_.Find(e.key);
  if (!v || !v->IsInt()) return e.intDefault;
  int used = e.Held(v->AsInt());
  // A stored 5 stars is used as 3 and logged, while the store still holds 5.
  if (used != v->AsInt()) LogHeld(e, v->AsInt(), used);
  return used;
}

float StoreKeyTable::ReadFloat(const Entry& e) const {
  std::optional<StoreValue> v = store_.Find(e.key);
  if (!v || !v->IsFloat()) return e.floatDefault;
  float stored = v->AsFloat();
  if (e.Holds(stored)) return stored;
  float used = e.Held(stored);
  LogHeld(e, stored, used);
  return used;
}

void StoreKeyTable::Load(GameManager& gm) const {
  for (const Entry& e : kEntries) {
    // Entries with neither field are skipped; their owners read them through ReadInt or ReadFloat.
    if (e.intField)
      gm.*e.intField = ReadInt(e);
    else if (e.floatField)
      gm.*e.floatField = ReadFloat(e);
  }
}

void StoreKeyTable::Save(const GameManager& gm, std::initializer_list<Key> keys) const {
  for (Key k : keys) SaveEntry(gm, k.entry());
}

void StoreKeyTable::SaveEntry(const GameManager& gm, const Entry& e) const {
  if (e.intField)
    Put(e, gm.*e.intField);
  else if (e.floatField)
    Put(e, gm.*e.floatField);
}

void StoreKeyTable::Write(Key key, int value) const {
  const Entry& e = key.entry();
  if (e.kind == Entry::Kind::Int)
    Put(e, value);
  else
    Put(e, static_cast<float>(value));
}

void StoreKeyTable::Write(Key key, float value) const {
  const Entry& e = key.entry();
  if (e.kind == Entry::Kind::Float)
    Put(e, value);
  else
    Put(e, static_cast<int>(value));
}

void StoreKeyTable::Put(const Entry& e, int value) const {
  CheckWritten(e, value);
  store_.SetInt(e.key, value);
}

void StoreKeyTable::Put(const Entry& e, float value) const {
  CheckWritten(e, value);
  store_.SetFloat(e.key, value);
}

}  // namespace hb
