#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/store/Store.hpp"
#include "game/GameManager.hpp"
#include "game/StoreKeyTable.hpp"

namespace hb {
namespace {

using Entry = StoreKeyEntry;
using Kind = StoreKeyEntry::Kind;

// The keys as saved games hold them, with the field each fills: a change of spelling, kind, field
// or default loses progress.
struct Row {
  const char* key;
  int GameManager::*intField = nullptr;
  float GameManager::*floatField = nullptr;
  int fallback = 0;
};
constexpr Row Int(const char* key, int GameManager::*field, int fallback = 0) {
  return {key, field, nullptr, fallback};
}
constexpr Row Float(const char* key, float GameManager::*field) {
  return {key, nullptr, field, 0};
}
const Row kSaved[] = {
    Int("PlayerVitaMassima", &GameManager::PlayerVitaMassima),
    Int("CounterEnemy", &GameManager::CounterEnemy),
    Int("SelectJoypad", &GameManager::SelectJoypad),
    Int("MiraAssistita", &GameManager::MiraAssistita),
    Int("numeroArma", &GameManager::numeroArma),
    Int("SecondaArma", &GameManager::SecondaArma),
    Int("SpecialDrone", &GameManager::SpecialDrone),
    Int("ArmaSpeciale1", &GameManager::ArmaSpeciale1),
    Int("ArmaSpeciale2", &GameManager::ArmaSpeciale2),
    Int("ArmaSpeciale3", &GameManager::ArmaSpeciale3),
    Int("ArmaSpeciale4", &GameManager::ArmaSpeciale4),
    Int("ArmaSpeciale5", &GameManager::ArmaSpeciale5),
    Int("ArmaSpeciale6", &GameManager::ArmaSpeciale6, 1),
    Int("StelleLV1", &GameManager::StelleLV1),
    Int("StelleLV2", &GameManager::StelleLV2),
    Int("StelleLV3", &GameManager::StelleLV3),
    Int("StelleLV4", &GameManager::StelleLV4),
    Int("StelleLV5", &GameManager::StelleLV5),
    Int("StelleLV6", &GameManager::StelleLV6),
    Int("StelleLV7", &GameManager::StelleLV7),
    Int("StelleLV8", &GameManager::StelleLV8),
    Int("StelleLV9", &GameManager::StelleLV9),
    Int("StelleLV10", &GameManager::StelleLV10),
    Int("SalvaDrone", &GameManager::SalvaDrone),
    Int("BombaEmp", &GameManager::BombaEmp),
    Int("Punteggio", &GameManager::Punteggio),
    Int("AreaSegreta", &GameManager::AreaSegreta),
    Int("zombi", &GameManager::zombi),
    Int("AcquistoBombe", &GameManager::AcquistoBombe),
    Int("AquistoArmi", &GameManager::AquistoArmi),
    Int("Orde", &GameManager::Orde),
    Int("invincibile", &GameManager::invincibile),
    Int("SavedLanguage", &GameManager::SavedLanguage),
    Int("Salvaintro", &GameManager::Salvaintro),
    Int("intSaveTutoWeapon", &GameManager::intSaveTutoWeapon),
    Int("NumeroArma1", &GameManager::NumeroArma1),
    Int("NumeroArma2", &GameManager::NumeroArma2),
    Int("playerVita", &GameManager::playerVita),
    Int("arenaMode", &GameManager::arenaMode),
    Float("ResistenzaWeapon", &GameManager::ResistenzaWeapon),
    Float("ResistenzaPrimaArma", &GameManager::ResistenzaPrimaArma),
    Float("ResistenzasecondaArma", &GameManager::ResistenzasecondaArma),
    Float("DroneFillMouth", &GameManager::DroneFillMouth),
    Float("VelocitàSottotitoli", &GameManager::VelocitaSottotitoli),
};

TEST(StoreKeyTableTest, HoldsTheSavedKeysWithTheirKindsAndDefaults) {
  ASSERT_EQ(std::size(StoreKeyTable::kEntries), std::size(kSaved));
  for (const Row& r : kSaved) {
    const Entry* e = StoreKeyTable::Find(r.key);
    ASSERT_NE(e, nullptr) << r.key;
    EXPECT_EQ(e->kind, r.intField ? Kind::Int : Kind::Float) << r.key;
    EXPECT_EQ(e->intField, r.intField) << r.key;
    EXPECT_EQ(e->floatField, r.floatField) << r.key;
    EXPECT_EQ(e->kind == Kind::Int ? e->intDefault : e->floatDefault, r.fallback) << r.key;
  }
  // The stars of level n are the field Stelle(n) under the key Stars(n).
  GameManager gm;
  for (int n = 1; n <= 10; ++n) {
    const Entry* e = StoreKeyTable::Find(StoreKeys::Stars(n));
    ASSERT_NE(e, nullptr) << n;
    EXPECT_EQ(&(gm.*e->intField), &gm.Stelle(n)) << n;
  }
}

TEST(StoreKeyTableTest, EveryFieldComesBackFromItsOwnKey) {
  Store store;
  StoreKeyTable table(store);
  GameManager out, in;
  int n = 0;
  for (const Entry& e : StoreKeyTable::kEntries) {
    ++n;
    if (e.kind == Kind::Int)
      out.*e.intField = 100 + n;
    else
      out.*e.floatField = 100.5f + static_cast<float>(n);
    table.SaveEntry(out, e);
  }
  // One key per entry, each of its entry's kind: no two entries share a key.
  ASSERT_EQ(store.Entries().size(), std::size(StoreKeyTable::kEntries));
  for (const Entry& e : StoreKeyTable::kEntries)
    EXPECT_EQ(store.Find(e.key)->IsFloat(), e.kind == Kind::Float) << e.key;
  table.Load(in);
  // Each field holds what was saved from it; two entries filling one field would show twice.
  std::set<float> seen;
  for (const Entry& e : StoreKeyTable::kEntries) {
    float got = e.kind == Kind::Int ? static_cast<float>(in.*e.intField) : in.*e.floatField;
    float put = e.kind == Kind::Int ? static_cast<float>(out.*e.intField) : out.*e.floatField;
    EXPECT_EQ(got, put) << e.key;
    EXPECT_TRUE(seen.insert(got).second) << e.key << " shares its field";
  }
}

TEST(StoreKeyTableTest, AnEmptyStoreReadsTheDefaults) {
  Store store;
  GameManager gm;
  for (const Entry& e : StoreKeyTable::kEntries) {
    if (e.kind == Kind::Int)
      gm.*e.intField = 7;
    else
      gm.*e.floatField = 7.5f;
  }
  StoreKeyTable(store).Load(gm);
  for (const Entry& e : StoreKeyTable::kEntries) {
    if (e.kind == Kind::Int)
      EXPECT_EQ(gm.*e.intField, e.key == StoreKeys::ArmaSpeciale6 ? 1 : 0) << e.key;
    else
      EXPECT_EQ(gm.*e.floatField, 0.0f) << e.key;
  }
  EXPECT_TRUE(store.Entries().empty()) << "loading writes nothing";
}

}  // namespace
}  // namespace hb
