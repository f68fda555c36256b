#pragma once
#include <array>
#include <string>
#include <string_view>

namespace hb {

/// The keys of the saved store that game code reads and writes. Each name is the stored key
/// itself, so a key cannot be read under one spelling and written under another.
struct StoreKeys {
  static constexpr std::string_view PlayerVitaMassima = "PlayerVitaMassima";
  static constexpr std::string_view CounterEnemy = "CounterEnemy";
  static constexpr std::string_view SelectJoypad = "SelectJoypad";
  static constexpr std::string_view MiraAssistita = "MiraAssistita";
  static constexpr std::string_view NumeroArma = "numeroArma";
  static constexpr std::string_view SecondaArma = "SecondaArma";
  static constexpr std::string_view SpecialDrone = "SpecialDrone";
  static constexpr std::string_view ArmaSpeciale1 = "ArmaSpeciale1";
  static constexpr std::string_view ArmaSpeciale2 = "ArmaSpeciale2";
  static constexpr std::string_view ArmaSpeciale3 = "ArmaSpeciale3";
  static constexpr std::string_view ArmaSpeciale4 = "ArmaSpeciale4";
  static constexpr std::string_view ArmaSpeciale5 = "ArmaSpeciale5";
  static constexpr std::string_view ArmaSpeciale6 = "ArmaSpeciale6";
  static constexpr std::string_view StelleLV1 = "StelleLV1";
  static constexpr std::string_view StelleLV2 = "StelleLV2";
  static constexpr std::string_view StelleLV3 = "StelleLV3";
  static constexpr std::string_view StelleLV4 = "StelleLV4";
  static constexpr std::string_view StelleLV5 = "StelleLV5";
  static constexpr std::string_view StelleLV6 = "StelleLV6";
  static constexpr std::string_view StelleLV7 = "StelleLV7";
  static constexpr std::string_view StelleLV8 = "StelleLV8";
  static constexpr std::string_view StelleLV9 = "StelleLV9";
  static constexpr std::string_view StelleLV10 = "StelleLV10";
  static constexpr std::string_view SalvaDrone = "SalvaDrone";
  static constexpr std::string_view BombaEmp = "BombaEmp";
  static constexpr std::string_view Punteggio = "Punteggio";
  static constexpr std::string_view AreaSegreta = "AreaSegreta";
  static constexpr std::string_view Zombi = "zombi";
  static constexpr std::string_view AcquistoBombe = "AcquistoBombe";
  static constexpr std::string_view AquistoArmi = "AquistoArmi";
  static constexpr std::string_view Orde = "Orde";
  static constexpr std::string_view Invincibile = "invincibile";
  static constexpr std::string_view SavedLanguage = "SavedLanguage";
  static constexpr std::string_view Salvaintro = "Salvaintro";
  static constexpr std::string_view IntSaveTutoWeapon = "intSaveTutoWeapon";
  static constexpr std::string_view NumeroArma1 = "NumeroArma1";
  static constexpr std::string_view NumeroArma2 = "NumeroArma2";
  static constexpr std::string_view PlayerVita = "playerVita";
  static constexpr std::string_view ArenaMode = "arenaMode";
  static constexpr std::string_view ResistenzaWeapon = "ResistenzaWeapon";
  static constexpr std::string_view ResistenzaPrimaArma = "ResistenzaPrimaArma";
  static constexpr std::string_view ResistenzasecondaArma = "ResistenzasecondaArma";
  static constexpr std::string_view DroneFillMouth = "DroneFillMouth";
  static constexpr std::string_view NumberCoin = "NumberCoin";
  static constexpr std::string_view Fill = "Fill";
  static constexpr std::string_view Infunsione = "Infunsione";
  static constexpr std::string_view VelocitaSottotitoli = "VelocitàSottotitoli";
  static constexpr std::string_view Salvataggio = "Salvataggio";
  static constexpr std::string_view NemiciUccisi = "NemiciUccisi";
  static constexpr std::string_view NumeroMorti = "NumeroMorti";
  static constexpr std::string_view Attivo = "Attivo";
  static constexpr std::string_view PrimoAvvio = "PrimoAvvio";
  static constexpr std::string_view VolumeValue = "volumeValue";
  // The main menu.
  static constexpr std::string_view SelezionaPlayer = "SelezionaPlayer";

  // Desktop settings: the window, the sound buses, the subtitles and the controls' bindings.
  static constexpr std::string_view SchermoIntero = "SchermoIntero";
  static constexpr std::string_view LarghezzaFinestra = "LarghezzaFinestra";
  static constexpr std::string_view AltezzaFinestra = "AltezzaFinestra";
  static constexpr std::string_view VolumeMusica = "VolumeMusica";
  static constexpr std::string_view VolumeEffetti = "VolumeEffetti";
  static constexpr std::string_view DimensioneSottotitoli = "DimensioneSottotitoli";
  static constexpr std::string_view SfondoSottotitoli = "SfondoSottotitoli";
  /// Per action (up, down, left, right, fire, action, weapon swap, EMP bomb): its two keys,
  /// then its two controller buttons.
  static constexpr std::array<std::string_view, 32> Comandi = {
      "TastoSu1",       "TastoSu2",       "PulsanteSu1",       "PulsanteSu2",
      "TastoGiu1",      "TastoGiu2",      "PulsanteGiu1",      "PulsanteGiu2",
      "TastoSinistra1", "TastoSinistra2", "PulsanteSinistra1", "PulsanteSinistra2",
      "TastoDestra1",   "TastoDestra2",   "PulsanteDestra1",   "PulsanteDestra2",
      "TastoSpara1",    "TastoSpara2",    "PulsanteSpara1",    "PulsanteSpara2",
      "TastoAzione1",   "TastoAzione2",   "PulsanteAzione1",   "PulsanteAzione2",
      "TastoArma1",     "TastoArma2",     "PulsanteArma1",     "PulsanteArma2",
      "TastoEmp1",      "TastoEmp2",      "PulsanteEmp1",      "PulsanteEmp2",
  };
  // The one-time hints.
  static constexpr std::string_view Diasttiva = "Diasttiva";          ///< the zone hint was shown
  static constexpr std::string_view TutoDitoMappa = "TutoDitoMappa";  ///< the map finger was used

  /// "StelleLV1" ... "StelleLV10" (the constants above): the stars of a story floor.
  static std::string Stars(int level);
  /// "playersX1", "playersY1", "playersZ1" ...: a saved player position in slot n.
  static std::string PlayerX(int slot);
  static std::string PlayerY(int slot);
  static std::string PlayerZ(int slot);
};

}  // namespace hb
