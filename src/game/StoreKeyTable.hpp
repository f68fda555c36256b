#pragma once
#include <cstddef>
#include <initializer_list>
#include <iterator>
#include <string_view>

#include "game/GameManager.hpp"
#include "game/StoreKeyEntry.hpp"
#include "game/names/StoreKeys.hpp"

namespace hb {

class Store;

/// A key that a component other than the game state keeps in a field of its own (the save
/// slot, the volume), with its kind and what a store without it reads.
struct StoreOwnKey {
  std::string_view key;
  StoreKeyEntry::Kind kind = StoreKeyEntry::Kind::Int;
  float fallback = 0;
};

/// The keys the game state reads from the store and writes back, each with its kind, its field
/// and its default. Loading and every save go through these entries, so a key is read and written
/// under one spelling, as one kind, from and into one field.
class StoreKeyTable {
 public:
  using Entry = StoreKeyEntry;

  /// Every key, in the order Load reads them.
  static constexpr Entry kEntries[] = {
      Entry::Int(StoreKeys::PlayerVitaMassima, &GameManager::PlayerVitaMassima),
      Entry::Int(StoreKeys::CounterEnemy, &GameManager::CounterEnemy),
      Entry::Int(StoreKeys::SelectJoypad, &GameManager::SelectJoypad),
      Entry::Int(StoreKeys::MiraAssistita, &GameManager::MiraAssistita),
      Entry::Int(StoreKeys::NumeroArma, &GameManager::numeroArma),
      Entry::Int(StoreKeys::SecondaArma, &GameManager::SecondaArma),
      Entry::Int(StoreKeys::SpecialDrone, &GameManager::SpecialDrone),
      Entry::Int(StoreKeys::ArmaSpeciale1, &GameManager::ArmaSpeciale1),
      Entry::Int(StoreKeys::ArmaSpeciale2, &GameManager::ArmaSpeciale2),
      Entry::Int(StoreKeys::ArmaSpeciale3, &GameManager::ArmaSpeciale3),
      Entry::Int(StoreKeys::ArmaSpeciale4, &GameManager::ArmaSpeciale4),
      Entry::Int(StoreKeys::ArmaSpeciale5, &GameManager::ArmaSpeciale5),
      // Weapon 20 is everyone's from the start.
      Entry::Int(StoreKeys::ArmaSpeciale6, &GameManager::ArmaSpeciale6, 1),
      Entry::Int(StoreKeys::StelleLV1, &GameManager::StelleLV1),
      Entry::Int(StoreKeys::StelleLV2, &GameManager::StelleLV2),
      Entry::Int(StoreKeys::StelleLV3, &GameManager::StelleLV3),
      Entry::Int(StoreKeys::StelleLV4, &GameManager::StelleLV4),
      Entry::Int(StoreKeys::StelleLV5, &GameManager::StelleLV5),
      Entry::Int(StoreKeys::StelleLV6, &GameManager::StelleLV6),
      Entry::Int(StoreKeys::StelleLV7, &GameManager::StelleLV7),
      Entry::Int(StoreKeys::StelleLV8, &GameManager::StelleLV8),
      Entry::Int(StoreKeys::StelleLV9, &GameManager::StelleLV9),
      Entry::Int(StoreKeys::StelleLV10, &GameManager::StelleLV10),
      Entry::Int(StoreKeys::SalvaDrone, &GameManager::SalvaDrone),
      Entry::Int(StoreKeys::BombaEmp, &GameManager::BombaEmp),
      Entry::Int(StoreKeys::Punteggio, &GameManager::Punteggio),
      Entry::Int(StoreKeys::AreaSegreta, &GameManager::AreaSegreta),
      Entry::Int(StoreKeys::Zombi, &GameManager::zombi),
      Entry::Int(StoreKeys::AcquistoBombe, &GameManager::AcquistoBombe),
      Entry::Int(StoreKeys::AquistoArmi, &GameManager::AquistoArmi),
      Entry::Int(StoreKeys::Orde, &GameManager::Orde),
      Entry::Int(StoreKeys::Invincibile, &GameManager::invincibile),
      Entry::Int(StoreKeys::SavedLanguage, &GameManager::SavedLanguage),
      Entry::Int(StoreKeys::Salvaintro, &GameManager::Salvaintro),
      Entry::Int(StoreKeys::IntSaveTutoWeapon, &GameManager::intSaveTutoWeapon),
      Entry::Int(StoreKeys::NumeroArma1, &GameManager::NumeroArma1),
      Entry::Int(StoreKeys::NumeroArma2, &GameManager::NumeroArma2),
      Entry::Int(StoreKeys::PlayerVita, &GameManager::playerVita),
      Entry::Int(StoreKeys::ArenaMode, &GameManager::arenaMode),
      Entry::Float(StoreKeys::ResistenzaWeapon, &GameManager::ResistenzaWeapon),
      Entry::Float(StoreKeys::ResistenzaPrimaArma, &GameManager::ResistenzaPrimaArma),
      Entry::Float(StoreKeys::ResistenzasecondaArma, &GameManager::ResistenzasecondaArma),
      Entry::Float(StoreKeys::DroneFillMouth, &GameManager::DroneFillMouth),
      Entry::Float(StoreKeys::VelocitaSottotitoli, &GameManager::VelocitaSottotitoli),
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

  using OwnKey = StoreOwnKey;
  static constexpr OwnKey kOwnKeys[] = {
      {StoreKeys::Salvataggio, StoreKeyEntry::Kind::Int},
      {StoreKeys::NemiciUccisi, StoreKeyEntry::Kind::Int},
      {StoreKeys::NumeroMorti, StoreKeyEntry::Kind::Int},
      {StoreKeys::Attivo, StoreKeyEntry::Kind::Int},
      {StoreKeys::PrimoAvvio, StoreKeyEntry::Kind::Int},
      {StoreKeys::VolumeValue, StoreKeyEntry::Kind::Float},
  };
  static constexpr size_t OwnIndexOf(std::string_view key, StoreKeyEntry::Kind kind) {
    for (size_t i = 0; i < std::size(kOwnKeys); ++i)
      if (kOwnKeys[i].key == key && kOwnKeys[i].kind == kind) return i;
    return std::size(kOwnKeys);
  }
  /// An int (IntKey) or float (FloatKey) key of kOwnKeys, checked while compiling: a key that is
  /// not listed, or is listed as the other kind, does not compile.
  template <StoreKeyEntry::Kind K>
  class OwnKeyOf {
   public:
    consteval OwnKeyOf(std::string_view key) : index_(OwnIndexOf(key, K)) {
      if (index_ == std::size(kOwnKeys)) throw "not a key of this kind in kOwnKeys";
    }
    const OwnKey& key() const { return kOwnKeys[index_]; }

   private:
    size_t index_;
  };
  using IntKey = OwnKeyOf<StoreKeyEntry::Kind::Int>;
  using FloatKey = OwnKeyOf<StoreKeyEntry::Kind::Float>;

  explicit StoreKeyTable(Store& store) : store_(store) {}

  /// Reads every key into its field; a missing key reads as its entry's default.
  void Load(GameManager& gm) const;
  /// Writes the field of one key.
  void Save(const GameManager& gm, Key key) const { SaveEntry(gm, key.entry()); }
  /// Writes the fields of these keys, in this order.
  void Save(const GameManager& gm, std::initializer_list<Key> keys) const;
  /// Writes the field of one entry.
  void SaveEntry(const GameManager& gm, const Entry& entry) const;
  /// Writes a value under a key and leaves its field as it is.
  void Write(Key key, int value) const;
  /// Reads and writes the keys other components keep.
  int ReadInt(IntKey key) const;
  float ReadFloat(FloatKey key) const;
  void WriteInt(IntKey key, int value) const;
  void WriteFloat(FloatKey key, float value) const;

 private:
  Store& store_;
};

}  // namespace hb
