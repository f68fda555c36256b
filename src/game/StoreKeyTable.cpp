#include "game/StoreKeyTable.hpp"

#include "engine/store/Store.hpp"

namespace hb {

void StoreKeyTable::Load(GameManager& gm) const {
  for (const Entry& e : kEntries) {
    if (e.kind == Entry::Kind::Int)
      gm.*e.intField = store_.GetInt(e.key, e.intDefault);
    else
      gm.*e.floatField = store_.GetFloat(e.key, e.floatDefault);
  }
}

void StoreKeyTable::Save(const GameManager& gm, std::initializer_list<Key> keys) const {
  for (Key k : keys) SaveEntry(gm, k.entry());
}

void StoreKeyTable::SaveEntry(const GameManager& gm, const Entry& e) const {
  if (e.kind == Entry::Kind::Int)
    store_.SetInt(e.key, gm.*e.intField);
  else
    store_.SetFloat(e.key, gm.*e.floatField);
}

void StoreKeyTable::Write(Key key, int value) const {
  const Entry& e = key.entry();
  if (e.kind == Entry::Kind::Int)
    store_.SetInt(e.key, value);
  else
    store_.SetFloat(e.key, static_cast<float>(value));
}

int StoreKeyTable::ReadInt(IntKey key) const {
  return store_.GetInt(key.key().key, static_cast<int>(key.key().fallback));
}

float StoreKeyTable::ReadFloat(FloatKey key) const {
  return store_.GetFloat(key.key().key, key.key().fallback);
}

void StoreKeyTable::WriteInt(IntKey key, int value) const {
  store_.SetInt(key.key().key, value);
}

void StoreKeyTable::WriteFloat(FloatKey key, float value) const {
  store_.SetFloat(key.key().key, value);
}

}  // namespace hb
