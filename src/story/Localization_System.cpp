/*
 * Matches the device's language code to an index and hands it to the GameManager, unless the
 * Infunsione flag is set. Awake loads that flag from the store before Start tests it, and
 * LocalizzazioneDisattiva sets it.
 */
#include "story/Localization_System.hpp"

#include <cctype>
#include <string>

#include "engine/core/Engine.hpp"
#include "engine/data/ComponentInfo.hpp"
#include "engine/platform/Device.hpp"
#include "engine/store/Store.hpp"
#include "game/GameManager.hpp"
#include "game/StoreKeyTable.hpp"
#include "game/names/StoreKeys.hpp"

namespace hb {

void Localization_System::Describe(ComponentInfo<Localization_System>& info) {
  info.field("Infunsione", &Localization_System::Infunsione)
      .op("LocalizzazioneDisattiva", &Localization_System::LocalizzazioneDisattiva);
}

int Localization_System::IndexOf(std::string_view code) {
  std::string lang;
  for (char c : code.substr(0, 2))
    lang += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  // Only the language counts, not the country: es-MX is Spanish, fr-CA French, de-AT German.
  if (code.size() > 2 && code[2] != '-' && code[2] != '_') return -1;
  // The position is the index given to SavedLanguage, so the order must stay: "fr-CA" becomes "fr"
  // and gives 3. "eng" has already failed on its third character, and an empty code matches
  // nothing and gives -1.
  static constexpr std::string_view kCodes[] = {"en", "it", "es", "fr", "de"};
  for (int i = 0; i < 5; ++i)
    if (lang == kCodes[i]) return i;
  return -1;
}

void Localization_System::Awake() {
  Infunsione = StoreKeyTable(Engine::Current().store()).ReadInt(StoreKeys::Infunsione);
}

void Localization_System::Start() {
  // A hand-picked language is never overwritten, nor one forced for this run.
  if (Infunsione != 0 || Engine::Current().device().ForcedLanguage()) return;
  int index = IndexOf(Engine::Current().device().Language());
  if (index < 0) return;
  if (GameManager* gm = FindObjectOfType<GameManager>()) {
    gm->SavedLanguage = index;
    gm->SalvaLingu();
  }
}

// Both the field and the store are written, so the choice holds for this object and for later
// starts.
void Localization_System::LocalizzazioneDisattiva() {
  Infunsione = 1;
  StoreKeyTable(Engine::Current().store()).Write(StoreKeys::Infunsione, 1);
}

}  // namespace hb
