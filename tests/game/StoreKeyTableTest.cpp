#include <gtest/gtest.h>

#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "engine/store/Store.hpp"
#include "game/GameManager.hpp"
#include "game/StoreKeyTable.hpp"
#include "support/SceneFixture.hpp"

namespace hb {
namespace {

using Entry = StoreKeyEntry;
using Kind = StoreKeyEntry::Kind;

// The keys as saved games hold them, with the field each fills, the values each may hold and
// what a value outside them reads as: a change of spelling, kind, field or default loses
// progress, a wrong range lets a damaged file into the game.
struct SavedRow {
  const char* key;
  int GameManager::*intField = nullptr;
  float GameManager::*floatField = nullptr;
  bool isFloat = false;
  double fallback = 0;
  double lo = 0, hi = 0;        // the values the key may hold
  double below = 0, above = 0;  // what a value under lo, or over hi, reads as
};
constexpr double kMax = 999'999'999;  // the largest count, purse or score
// A count, a flag or a quantity is held to the nearer end.
constexpr SavedRow Int(const char* key, int GameManager::*field, double lo, double hi,
                       int fallback = 0) {
  return {key, field, nullptr, false, double(fallback), lo, hi, lo, hi};
}
// One of several options: anything else is the option `outside`.
constexpr SavedRow Choice(const char* key, int GameManager::*field, double lo, double hi,
                          int outside) {
  return {key, field, nullptr, false, 0, lo, hi, double(outside), double(outside)};
}
constexpr SavedRow Float(const char* key, float GameManager::*field, double lo, double hi,
                         double fallback = 0) {
  return {key, nullptr, field, true, fallback, lo, hi, lo, hi};
}
const SavedRow kSaved[] = {
    Int("PlayerVitaMassima", &GameManager::PlayerVitaMassima, 3, 10),
    Int("CounterEnemy", &GameManager::CounterEnemy, 0, kMax),
    Choice("SelectJoypad", &GameManager::SelectJoypad, 0, 2, 0),  // asked again
    Choice("MiraAssistita", &GameManager::MiraAssistita, 0, 1, 0),
    Choice("numeroArma", &GameManager::numeroArma, 0, 20, 1),  // the basic weapon
    Choice("SecondaArma", &GameManager::SecondaArma, 0, 20, 1),
    Int("SpecialDrone", &GameManager::SpecialDrone, 0, 1),
    Int("ArmaSpeciale1", &GameManager::ArmaSpeciale1, 0, 1),
    Int("ArmaSpeciale2", &GameManager::ArmaSpeciale2, 0, 1),
    Int("ArmaSpeciale3", &GameManager::ArmaSpeciale3, 0, 1),
    Int("ArmaSpeciale4", &GameManager::ArmaSpeciale4, 0, 1),
    Int("ArmaSpeciale5", &GameManager::ArmaSpeciale5, 0, 1),
    Int("ArmaSpeciale6", &GameManager::ArmaSpeciale6, 0, 1, 1),
    Int("StelleLV1", &GameManager::StelleLV1, 0, 3),
    Int("StelleLV2", &GameManager::StelleLV2, 0, 3),
    Int("StelleLV3", &GameManager::StelleLV3, 0, 3),
    Int("StelleLV4", &GameManager::StelleLV4, 0, 3),
    Int("StelleLV5", &GameManager::StelleLV5, 0, 3),
    Int("StelleLV6", &GameManager::StelleLV6, 0, 3),
    Int("StelleLV7", &GameManager::StelleLV7, 0, 3),
    Int("StelleLV8", &GameManager::StelleLV8, 0, 3),
    Int("StelleLV9", &GameManager::StelleLV9, 0, 3),
    Int("StelleLV10", &GameManager::StelleLV10, 0, 3),
    Int("SalvaDrone", &GameManager::SalvaDrone, 0, 1),
    Int("BombaEmp", &GameManager::BombaEmp, 0, 1),
    Int("Punteggio", &GameManager::Punteggio, 0, kMax),
    Int("AreaSegreta", &GameManager::AreaSegreta, 0, kMax),
    Int("zombi", &GameManager::zombi, 0, kMax),
    Int("AcquistoBombe", &GameManager::AcquistoBombe, 0, kMax),
    Int("AquistoArmi", &GameManager::AquistoArmi, 0, kMax),
    Int("Orde", &GameManager::Orde, 0, kMax),
    Int("invincibile", &GameManager::invincibile, 0, kMax),
    Choice("SavedLanguage", &GameManager::SavedLanguage, 0, 4, 0),  // English
    Int("Salvaintro", &GameManager::Salvaintro, 0, 1),
    Int("intSaveTutoWeapon", &GameManager::intSaveTutoWeapon, 0, 1),
    Choice("NumeroArma1", &GameManager::NumeroArma1, 0, 20, 1),
    Choice("NumeroArma2", &GameManager::NumeroArma2, 0, 20, 1),
    Int("playerVita", &GameManager::playerVita, 3, 10),
    Choice("arenaMode", &GameManager::arenaMode, 0, 1, 0),  // nothing kept aside
    Float("ResistenzaWeapon", &GameManager::ResistenzaWeapon, 0, 100),
    Float("ResistenzaPrimaArma", &GameManager::ResistenzaPrimaArma, 0, 100),
    Float("ResistenzasecondaArma", &GameManager::ResistenzasecondaArma, 0, 100),
    Float("DroneFillMouth", &GameManager::DroneFillMouth, 0, 1),
    Float("VelocitàSottotitoli", &GameManager::VelocitaSottotitoli, -1, 1),
    // Read by the HUD and the language pick.
    Int("NumberCoin", nullptr, 0, kMax),
    Float("Fill", nullptr, 0, 2),
    Int("Infunsione", nullptr, 0, 1),
    // The save slot and the volume, kept by the save keeper.
    Int("Salvataggio", nullptr, 0, kMax),
    Int("NemiciUccisi", nullptr, 0, kMax),
    Int("NumeroMorti", nullptr, 0, kMax),
    Int("Attivo", nullptr, 0, 1),
    Int("PrimoAvvio", nullptr, 0, 1),
    Float("volumeValue", nullptr, 0, 1, 1),  // a first start is loud
    // Desktop settings: window, sound buses, subtitles (normal size unless chosen), bindings
    // (0 the default binding, -1 none).
    Choice("SchermoIntero", nullptr, 0, 1, 0),
    Int("LarghezzaFinestra", nullptr, 0, 16384),
    Int("AltezzaFinestra", nullptr, 0, 16384),
    Float("VolumeMusica", nullptr, 0, 1, 1),
    Float("VolumeEffetti", nullptr, 0, 1, 1),
    {"DimensioneSottotitoli", nullptr, nullptr, false, 1, 0, 2, 1, 1},
    Choice("SfondoSottotitoli", nullptr, 0, 1, 0),
    Choice("TastoSu1", nullptr, -1, 200, 0),
    Choice("TastoSu2", nullptr, -1, 200, 0),
    Choice("PulsanteSu1", nullptr, -1, 200, 0),
    Choice("PulsanteSu2", nullptr, -1, 200, 0),
    Choice("TastoGiu1", nullptr, -1, 200, 0),
    Choice("TastoGiu2", nullptr, -1, 200, 0),
    Choice("PulsanteGiu1", nullptr, -1, 200, 0),
    Choice("PulsanteGiu2", nullptr, -1, 200, 0),
    Choice("TastoSinistra1", nullptr, -1, 200, 0),
    Choice("TastoSinistra2", nullptr, -1, 200, 0),
    Choice("PulsanteSinistra1", nullptr, -1, 200, 0),
    Choice("PulsanteSinistra2", nullptr, -1, 200, 0),
    Choice("TastoDestra1", nullptr, -1, 200, 0),
    Choice("TastoDestra2", nullptr, -1, 200, 0),
    Choice("PulsanteDestra1", nullptr, -1, 200, 0),
    Choice("PulsanteDestra2", nullptr, -1, 200, 0),
    Choice("TastoSpara1", nullptr, -1, 200, 0),
    Choice("TastoSpara2", nullptr, -1, 200, 0),
    Choice("PulsanteSpara1", nullptr, -1, 200, 0),
    Choice("PulsanteSpara2", nullptr, -1, 200, 0),
    Choice("TastoAzione1", nullptr, -1, 200, 0),
    Choice("TastoAzione2", nullptr, -1, 200, 0),
    Choice("PulsanteAzione1", nullptr, -1, 200, 0),
    Choice("PulsanteAzione2", nullptr, -1, 200, 0),
    Choice("TastoArma1", nullptr, -1, 200, 0),
    Choice("TastoArma2", nullptr, -1, 200, 0),
    Choice("PulsanteArma1", nullptr, -1, 200, 0),
    Choice("PulsanteArma2", nullptr, -1, 200, 0),
    Choice("TastoEmp1", nullptr, -1, 200, 0),
    Choice("TastoEmp2", nullptr, -1, 200, 0),
    Choice("PulsanteEmp1", nullptr, -1, 200, 0),
    Choice("PulsanteEmp2", nullptr, -1, 200, 0),
    Choice("SelezionaPlayer", nullptr, 0, 5, 0),
    // the one-time hints
    Int("Diasttiva", nullptr, 0, 1),
    Int("TutoDitoMappa", nullptr, 0, 1),
};

/// What a key reads as, through the game state's Load where the key has a field.
double Read(const Entry& e, Store& store) {
  StoreKeyTable table(store);
  GameManager gm;
  table.Load(gm);
  if (e.intField) return gm.*e.intField;
  if (e.floatField) return gm.*e.floatField;
  if (e.kind == Kind::Int) return table.ReadInt(e);
  return table.ReadFloat(e);
}

TEST(StoreKeyTableTest, HoldsTheSavedKeysWithTheirKindsAndDefaults) {
  ASSERT_EQ(std::size(StoreKeyTable::kEntries), std::size(kSaved));
  for (const SavedRow& r : kSaved) {
    const Entry* e = StoreKeyTable::Find(r.key);
    ASSERT_NE(e, nullptr) << r.key;
    EXPECT_EQ(e->kind, r.isFloat ? Kind::Float : Kind::Int) << r.key;
    EXPECT_EQ(e->intField, r.intField) << r.key;
    EXPECT_EQ(e->floatField, r.floatField) << r.key;
    EXPECT_EQ(e->kind == Kind::Int ? float(e->intDefault) : e->floatDefault, r.fallback) << r.key;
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
  for (const Entry& e : StoreKeyTable::kEntries) {
    if (!e.intField && !e.floatField) continue;
    // A value the key may hold that is not its default, saved from its field alone.
    Store store;
    StoreKeyTable table(store);
    GameManager out;
    if (e.kind == Kind::Int)
      out.*e.intField = e.intMax != e.intDefault ? e.intMax : e.intMin;
    else
      out.*e.floatField = e.floatMax;
    table.SaveEntry(out, e);
    // One key, of its entry's kind.
    ASSERT_EQ(store.Entries().size(), 1u) << e.key;
    EXPECT_EQ(store.Find(e.key)->IsFloat(), e.kind == Kind::Float) << e.key;
    // It fills its own field and no other: every other field reads its default.
    GameManager in;
    table.Load(in);
    for (const Entry& f : StoreKeyTable::kEntries) {
      if (f.intField) {
        EXPECT_EQ(in.*f.intField, &f == &e ? out.*e.intField : f.intDefault)
            << e.key << " " << f.key;
      } else if (f.floatField) {
        EXPECT_EQ(in.*f.floatField, &f == &e ? out.*e.floatField : f.floatDefault)
            << e.key << " " << f.key;
      }
    }
  }
}

TEST(StoreKeyTableTest, AnEmptyStoreReadsTheDefaults) {
  Store store;
  GameManager gm;
  for (const Entry& e : StoreKeyTable::kEntries) {
    if (e.intField) gm.*e.intField = 7;
    if (e.floatField) gm.*e.floatField = 7.5f;
  }
  StoreKeyTable(store).Load(gm);
  for (const Entry& e : StoreKeyTable::kEntries) {
    const float fallback = e.key == StoreKeys::ArmaSpeciale6 || e.key == StoreKeys::VolumeValue ||
                                   e.key == StoreKeys::VolumeMusica ||
                                   e.key == StoreKeys::VolumeEffetti ||
                                   e.key == StoreKeys::DimensioneSottotitoli
                               ? 1.0f
                               : 0.0f;
    if (e.intField) {
      EXPECT_EQ(gm.*e.intField, fallback) << e.key;
    } else if (e.floatField) {
      EXPECT_EQ(gm.*e.floatField, 0.0f) << e.key;
    }
    EXPECT_EQ(Read(e, store), fallback) << e.key << " read alone";
  }
  EXPECT_TRUE(store.Entries().empty()) << "loading writes nothing";
}

// Every key: the ends of its range come back as they are, a value past either end (and the
// int limits, and for a float NaN and the infinities) is held with one log line naming the key,
// the stored value and the one used, the file keeps what it holds, and a value of the other kind
// reads as the default.
TEST(StoreKeyTableTest, EveryKeyKeepsItsRangeHoldsWhatLiesOutsideAndReadsTheOtherKindAsDefault) {
  constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
  constexpr double kInf = std::numeric_limits<double>::infinity();
  for (const SavedRow& r : kSaved) {
    const Entry* e = StoreKeyTable::Find(r.key);
    ASSERT_NE(e, nullptr) << r.key;
    struct Case {
      double stored, reads;
    };
    std::vector<Case> cases = {{r.lo, r.lo}, {r.hi, r.hi}};
    if (r.isFloat)
      cases.insert(cases.end(), {{r.lo - 0.5, r.below},
                                 {r.hi + 0.5, r.above},
                                 {-kInf, r.fallback},
                                 {kInf, r.fallback},
                                 {kNaN, r.fallback}});
    else
      cases.insert(cases.end(), {{r.lo - 1, r.below},
                                 {r.hi + 1, r.above},
                                 {std::numeric_limits<int>::min(), r.below},
                                 {std::numeric_limits<int>::max(), r.above}});
    for (const Case& c : cases) {
      Store store;
      if (r.isFloat)
        store.SetFloat(r.key, static_cast<float>(c.stored));
      else
        store.SetInt(r.key, static_cast<int>(c.stored));
      const std::vector<Store::Entry> before = store.Entries();
      test::LogCapture log;
      EXPECT_EQ(Read(*e, store), c.reads) << r.key << " holding " << c.stored;
      const bool held = !(c.stored >= r.lo && c.stored <= r.hi);
      if (held) {
        ASSERT_EQ(log.lines.size(), 1u) << r.key << " holding " << c.stored;
        std::ostringstream stored, used;
        if (r.isFloat)
          stored << static_cast<float>(c.stored), used << static_cast<float>(c.reads);
        else
          stored << static_cast<int>(c.stored), used << static_cast<int>(c.reads);
        EXPECT_TRUE(log.Contains(std::string(r.key) + " holds " + stored.str())) << log.lines[0];
        EXPECT_TRUE(log.Contains("using " + used.str())) << log.lines[0];
      } else {
        EXPECT_TRUE(log.lines.empty()) << r.key << ": " << log.lines[0];
      }
      EXPECT_EQ(store.Entries(), before) << r.key << ": reading leaves the file as it is";
    }
    // The other kind reads as the default, silently.
    Store store;
    if (r.isFloat)
      store.SetInt(r.key, 1);
    else
      store.SetFloat(r.key, 1.0f);
    test::LogCapture log;
    EXPECT_EQ(Read(*e, store), r.fallback) << r.key << " stored as the other kind";
    EXPECT_TRUE(log.lines.empty()) << r.key;
  }
}

// What the game writes is checked against the same ranges where asserts are on.
TEST(StoreKeyTableTest, WritingAValueOutsideItsRangeStopsADebugBuild) {
  Store store;
  StoreKeyTable table(store);
  table.Write(StoreKeys::StelleLV1, 3);
  EXPECT_EQ(store.GetInt("StelleLV1"), 3);
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_DEBUG_DEATH(table.Write(StoreKeys::StelleLV1, 4), "writes 4 under StelleLV1");
  GameManager gm;
  gm.DroneFillMouth = 1.5f;
  EXPECT_DEBUG_DEATH(table.Save(gm, StoreKeys::DroneFillMouth), "under DroneFillMouth");
}

}  // namespace
}  // namespace hb
