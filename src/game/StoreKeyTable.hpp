#pragma once
#include <cstddef>
#include <initializer_list>
#include <iterator>
#include <string_view>

#include "game/GameManager.hpp"
#include "game/StoreKeyEntry.hpp"
#include "game/names/StoreKeys.hpp"
#include "weapons/WeaponRules.hpp"
#include "weapons/WeaponTable.hpp"

namespace hb {

class Store;

/// The keys the game reads from the store at a scene's start and writes back, each with its kind,
/// its field, its default and its range. Loading and every save go through these entries, so a
/// key is read and written under one spelling, as one kind, from and into one field, and what is
/// read is always a value the game can use.
///
/// Every value written is checked against its key's range in debug builds: the game writing one
/// outside it is a fault of the game, and the build stops there naming the key.
class StoreKeyTable {
 public:
  using Entry = StoreKeyEntry;

  /// The largest count, coin purse or score a key may hold: no player gets near it, and adding
  /// a kill's score or a chest's coins to it cannot overflow an int.
  static constexpr int kCountMax = 999'999'999;
  static constexpr int kHeartsMin = 3, kHeartsMax = 10;
  static constexpr int kStarsMax = 3;
  /// The highest index a binding slot may hold (the bindings' tables of names stay shorter).
  static constexpr int kBindingMax = 200;

  /// Every key with its range, in the order Load reads them. Flags and counts are held to the
  /// nearer end (the game reads any positive flag as set); the options of a choice have no
  /// nearer one, so a value that is none of them reads as the default option; a weapon number
  /// the table does not know reads as the basic weapon; 0 is an empty slot (a fresh first slot
  /// becomes weapon 1 on the first frame).
  static constexpr Entry kEntries[] = {
      Entry::Int(StoreKeys::PlayerVitaMassima, &GameManager::PlayerVitaMassima, kHeartsMin,
                 kHeartsMax),
      Entry::Int(StoreKeys::CounterEnemy, &GameManager::CounterEnemy, 0, kCountMax),
      // 0 is "never chosen": the first layout choice asks again.
      Entry::Choice(StoreKeys::SelectJoypad, &GameManager::SelectJoypad, 0, 2, 0),
      Entry::Choice(StoreKeys::MiraAssistita, &GameManager::MiraAssistita, 0, 1, 0),
      Entry::Choice(StoreKeys::NumeroArma, &GameManager::numeroArma, 0, WeaponTable::kCount,
                    WeaponRules::kBasic),
      Entry::Choice(StoreKeys::SecondaArma, &GameManager::SecondaArma, 0, WeaponTable::kCount,
                    WeaponRules::kBasic),
      Entry::Int(StoreKeys::SpecialDrone, &GameManager::SpecialDrone, 0, 1),
      Entry::Int(StoreKeys::ArmaSpeciale1, &GameManager::ArmaSpeciale1, 0, 1),
      Entry::Int(StoreKeys::ArmaSpeciale2, &GameManager::ArmaSpeciale2, 0, 1),
      Entry::Int(StoreKeys::ArmaSpeciale3, &GameManager::ArmaSpeciale3, 0, 1),
      Entry::Int(StoreKeys::ArmaSpeciale4, &GameManager::ArmaSpeciale4, 0, 1),
      Entry::Int(StoreKeys::ArmaSpeciale5, &GameManager::ArmaSpeciale5, 0, 1),
      // Weapon 20 is everyone's from the start.
      Entry::Int(StoreKeys::ArmaSpeciale6, &GameManager::ArmaSpeciale6, 0, 1, 1),
      Entry::Int(StoreKeys::StelleLV1, &GameManager::StelleLV1, 0, kStarsMax),
      Entry::Int(StoreKeys::StelleLV2, &GameManager::StelleLV2, 0, kStarsMax),
      Entry::Int(StoreKeys::StelleLV3, &GameManager::StelleLV3, 0, kStarsMax),
      Entry::Int(StoreKeys::StelleLV4, &GameManager::StelleLV4, 0, kStarsMax),
      Entry::Int(StoreKeys::StelleLV5, &GameManager::StelleLV5, 0, kStarsMax),
      Entry::Int(StoreKeys::StelleLV6, &GameManager::StelleLV6, 0, kStarsMax),
      Entry::Int(StoreKeys::StelleLV7, &GameManager::StelleLV7, 0, kStarsMax),
      Entry::Int(StoreKeys::StelleLV8, &GameManager::StelleLV8, 0, kStarsMax),
      Entry::Int(StoreKeys::StelleLV9, &GameManager::StelleLV9, 0, kStarsMax),
      Entry::Int(StoreKeys::StelleLV10, &GameManager::StelleLV10, 0, kStarsMax),
      Entry::Int(StoreKeys::SalvaDrone, &GameManager::SalvaDrone, 0, 1),
      Entry::Int(StoreKeys::BombaEmp, &GameManager::BombaEmp, 0, 1),  // one bomb at a time
      Entry::Int(StoreKeys::Punteggio, &GameManager::Punteggio, 0, kCountMax),
      Entry::Int(StoreKeys::AreaSegreta, &GameManager::AreaSegreta, 0, kCountMax),
      Entry::Int(StoreKeys::Zombi, &GameManager::zombi, 0, kCountMax),
      Entry::Int(StoreKeys::AcquistoBombe, &GameManager::AcquistoBombe, 0, kCountMax),
      Entry::Int(StoreKeys::AquistoArmi, &GameManager::AquistoArmi, 0, kCountMax),
      Entry::Int(StoreKeys::Orde, &GameManager::Orde, 0, kCountMax),
      Entry::Int(StoreKeys::Invincibile, &GameManager::invincibile, 0, kCountMax),
      // A language the game has no words for reads as English.
      Entry::Choice(StoreKeys::SavedLanguage, &GameManager::SavedLanguage, 0, 4, 0),
      Entry::Int(StoreKeys::Salvaintro, &GameManager::Salvaintro, 0, 1),
      Entry::Int(StoreKeys::IntSaveTutoWeapon, &GameManager::intSaveTutoWeapon, 0, 1),
      Entry::Choice(StoreKeys::NumeroArma1, &GameManager::NumeroArma1, 0, WeaponTable::kCount,
                    WeaponRules::kBasic),
      Entry::Choice(StoreKeys::NumeroArma2, &GameManager::NumeroArma2, 0, WeaponTable::kCount,
                    WeaponRules::kBasic),
      Entry::Int(StoreKeys::PlayerVita, &GameManager::playerVita, kHeartsMin, kHeartsMax),
      // Anything but 1 keeps no loadout aside.
      Entry::Choice(StoreKeys::ArenaMode, &GameManager::arenaMode, 0, 1, 0),
      Entry::Float(StoreKeys::ResistenzaWeapon, &GameManager::ResistenzaWeapon, 0, 100),
      Entry::Float(StoreKeys::ResistenzaPrimaArma, &GameManager::ResistenzaPrimaArma, 0, 100),
      Entry::Float(StoreKeys::ResistenzasecondaArma, &GameManager::ResistenzasecondaArma, 0, 100),
      Entry::Float(StoreKeys::DroneFillMouth, &GameManager::DroneFillMouth, 0, 1),
      // The menu steps it: -1 slow, 0 normal, 1 fast.
      Entry::Float(StoreKeys::VelocitaSottotitoli, &GameManager::VelocitaSottotitoli, -1, 1),
      // Read by the HUD and the language pick, not by the game state.
      Entry::Int(StoreKeys::NumberCoin, nullptr, 0, kCountMax),
      // A full bar becomes a heart on the next frame, so a save in between may hold a little
      // more than full (fragments of a quarter on a bar at 0.9).
      Entry::Float(StoreKeys::Fill, nullptr, 0, 2),
      Entry::Int(StoreKeys::Infunsione, nullptr, 0, 1),
      // The save slot and the volume, kept by the save keeper (a save outside the story floors
      // is allowed, so the slot holds any floor number).
      Entry::Int(StoreKeys::Salvataggio, nullptr, 0, kCountMax),
      Entry::Int(StoreKeys::NemiciUccisi, nullptr, 0, kCountMax),
      Entry::Int(StoreKeys::NumeroMorti, nullptr, 0, kCountMax),
      Entry::Int(StoreKeys::Attivo, nullptr, 0, 1),
      Entry::Int(StoreKeys::PrimoAvvio, nullptr, 0, 1),
      Entry::Float(StoreKeys::VolumeValue, nullptr, 0, 1, 1.0f),
      // Desktop settings, read and written by GameSettings. A window size of 0 is the
      // default window; a binding slot holds 0 for its default, -1 for none, else the place
      // of its key or button in the bindings' table of names.
      Entry::Choice(StoreKeys::SchermoIntero, nullptr, 0, 1, 0),
      Entry::Int(StoreKeys::LarghezzaFinestra, nullptr, 0, 16384),
      Entry::Int(StoreKeys::AltezzaFinestra, nullptr, 0, 16384),
      Entry::Float(StoreKeys::VolumeMusica, nullptr, 0, 1, 1.0f),
      Entry::Float(StoreKeys::VolumeEffetti, nullptr, 0, 1, 1.0f),
      // 0 small, 1 normal (the default), 2 large.
      Entry::Choice(StoreKeys::DimensioneSottotitoli, nullptr, 0, 2, 1, 1),
      Entry::Choice(StoreKeys::SfondoSottotitoli, nullptr, 0, 1, 0),
      Entry::Choice(StoreKeys::Comandi[0], nullptr, -1, kBindingMax, 0),
      Entry::Choice(StoreKeys::Comandi[1], nullptr, -1, kBindingMax, 0),
      Entry::Choice(StoreKeys::Comandi[2], nullptr, -1, kBindingMax, 0),
      Entry::Choice(StoreKeys::Comandi[3], nullptr, -1, kBindingMax, 0),
      Entry::Choice(StoreKeys::Comandi[4], nullptr, -1, kBindingMax, 0),
      Entry::Choice(StoreKeys::Comandi[5], nullptr, -1, kBindingMax, 0),
      Entry::Choice(StoreKeys::Comandi[6], nullptr, -1, kBindingMax, 0),
      Entry::Choice(StoreKeys::Comandi[7], nullptr, -1, kBindingMax, 0),
      Entry::Choice(StoreKeys::Comandi[8], nullptr, -1, kBindingMax, 0),
      Entry::Choice(StoreKeys::Comandi[9], nullptr, -1, kBindingMax, 0),
      Entry::Choice(StoreKeys::Comandi[10], nullptr, -1, kBindingMax, 0),
      Entry::Choice(StoreKeys::Comandi[11], nullptr, -1, kBindingMax, 0),
      Entry::Choice(StoreKeys::Comandi[12], nullptr, -1, kBindingMax, 0),
      Entry::Choice(StoreKeys::Comandi[13], nullptr, -1, kBindingMax, 0),
      Entry::Choice(StoreKeys::Comandi[14], nullptr, -1, kBindingMax, 0),
      Entry::Choice(StoreKeys::Comandi[15], nullptr, -1, kBindingMax, 0),
      Entry::Choice(StoreKeys::Comandi[16], nullptr, -1, kBindingMax, 0),
      Entry::Choice(StoreKeys::Comandi[17], nullptr, -1, kBindingMax, 0),
      Entry::Choice(StoreKeys::Comandi[18], nullptr, -1, kBindingMax, 0),
      Entry::Choice(StoreKeys::Comandi[19], nullptr, -1, kBindingMax, 0),
      Entry::Choice(StoreKeys::Comandi[20], nullptr, -1, kBindingMax, 0),
      Entry::Choice(StoreKeys::Comandi[21], nullptr, -1, kBindingMax, 0),
      Entry::Choice(StoreKeys::Comandi[22], nullptr, -1, kBindingMax, 0),
      Entry::Choice(StoreKeys::Comandi[23], nullptr, -1, kBindingMax, 0),
      Entry::Choice(StoreKeys::Comandi[24], nullptr, -1, kBindingMax, 0),
      Entry::Choice(StoreKeys::Comandi[25], nullptr, -1, kBindingMax, 0),
      Entry::Choice(StoreKeys::Comandi[26], nullptr, -1, kBindingMax, 0),
      Entry::Choice(StoreKeys::Comandi[27], nullptr, -1, kBindingMax, 0),
      Entry::Choice(StoreKeys::Comandi[28], nullptr, -1, kBindingMax, 0),
      Entry::Choice(StoreKeys::Comandi[29], nullptr, -1, kBindingMax, 0),
      Entry::Choice(StoreKeys::Comandi[30], nullptr, -1, kBindingMax, 0),
      Entry::Choice(StoreKeys::Comandi[31], nullptr, -1, kBindingMax, 0),
      // The main menu: the character chosen, 0-5 (a number past the six reads as the first).
      Entry::Choice(StoreKeys::SelezionaPlayer, nullptr, 0, 5, 0),
      // The one-time hints, read by the hints themselves: 1 once seen, so each shows once.
      Entry::Int(StoreKeys::Diasttiva, nullptr, 0, 1),
      Entry::Int(StoreKeys::TutoDitoMappa, nullptr, 0, 1),
  };

  /// The position of a key in kEntries, or kNone for a key the table does not hold.
  static constexpr size_t kNone = std::size(kEntries);
  static constexpr size_t IndexOf(std::string_view key) {
    for (size_t i = 0; i < kNone; ++i)
      if (kEntries[i].key == key) return i;
    return kNone;
  }
  /// The entry of a key, or null for a key the table does not hold.
  static constexpr const Entry* Find(std::string_view key) {
    size_t i = IndexOf(key);
    return i == kNone ? nullptr : &kEntries[i];
  }

  /// A key of the table, looked up when the program is compiled: code that names a key the
  /// table does not hold does not compile.
  class Key {
   public:
    /// Implicit, so that a StoreKeys constant can be passed as it is.
    consteval Key(std::string_view key) : index_(IndexOf(key)) {
      if (index_ == kNone) throw "not a key of the StoreKeyTable";  // stops the compilation here
    }
    /// The entry the key names.
    const Entry& entry() const { return kEntries[index_]; }

   private:
    // An index, not a pointer: comparing addresses is no constant expression in every build.
    size_t index_;
  };

  explicit StoreKeyTable(Store& store) : store_(store) {}

  /// Reads every key that has a field into it; a missing key, or one stored as the other kind,
  /// reads as its entry's default, and a value outside the key's range is held (one log line
  /// each). The store keeps what it holds until the game writes the key again.
  void Load(GameManager& gm) const;
  /// Reads one key as Load does.
  int ReadInt(Key key) const { return ReadInt(key.entry()); }
  float ReadFloat(Key key) const { return ReadFloat(key.entry()); }
  int ReadInt(const Entry& entry) const;
  float ReadFloat(const Entry& entry) const;
  /// Writes the field of one key (a key with a field only).
  void Save(const GameManager& gm, Key key) const { SaveEntry(gm, key.entry()); }
  /// Writes the fields of these keys, in this order.
  void Save(const GameManager& gm, std::initializer_list<Key> keys) const;
  /// Writes the field of one entry.
  void SaveEntry(const GameManager& gm, const Entry& entry) const;
  /// Writes a value under a key and leaves its field as it is (the one way to write a key
  /// without a field), as the key's kind.
  void Write(Key key, int value) const;
  void Write(Key key, float value) const;

 private:
  void Put(const Entry& entry, int value) const;
  void Put(const Entry& entry, float value) const;

  Store& store_;
};

}  // namespace hb
