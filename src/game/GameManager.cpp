/*
 * Holds the state of a run (hearts, weapons, stars, score, achievement counts, settings) in fields
 * and moves it between memory and the store. Awake loads everything, and Start finds the scene's
 * player, sound manager and achievement service. After that a field is changed in memory first,
 * and a save method writes just the keys it names. Each frame refreshes the weapon rules and
 * applies a requested player block. Kills, discoveries and purchases raise counters that feed the
 * achievements, death runs as a timed sequence, and a loadout kept aside for the arena is put back
 * at the next start.
 */
#include "game/GameManager.hpp"

#include <algorithm>
#include <optional>

#include "audio/SoundManager.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/Scene.hpp"
#include "engine/data/ComponentInfo.hpp"
#include "engine/input/Input.hpp"
#include "engine/physics/PhysicsWorld.hpp"
#include "engine/platform/Device.hpp"
#include "engine/store/Store.hpp"
#include "engine/time/Random.hpp"
#include "engine/ui/Image.hpp"
#include "game/GameSettings.hpp"
#include "game/SceneChange.hpp"
#include "game/StoreKeyTable.hpp"
#include "game/names/Layers.hpp"
#include "game/names/StoreKeys.hpp"
#include "game/names/TemplateNames.hpp"
#include "player/PlayerMove.hpp"
#include "services/AchievementThresholds.hpp"
#include "services/PlayGameService.hpp"
#include "story/MessaggioScript.hpp"
#include "ui/MenuScript.hpp"
#include "ui/UI_script.hpp"
#include "weapons/WeaponRules.hpp"

namespace hb {
namespace {

// Asks the current engine on every call and keeps no reference of its own, so nothing here can
// outlive the engine it came from.
Store& TheStore() {
  return Engine::Current().store();
}

using Counter = AchievementThresholds::Counter;

// Builds a fresh key table over the store for each use. It is a temporary that lives for one
// statement: Load fills the manager's fields from the store, and Save copies the named fields
// back.
StoreKeyTable Keys() {
  return StoreKeyTable(TheStore());
}

}  // namespace

// Ties text names to members. The strings are a contract with whatever uses them, so renaming a
// C++ member must not change its string.
void GameManager::Describe(ComponentInfo<GameManager>& info) {
  // The names are case-sensitive and some are close: "PlayerVitaMassima" is the current maximum of
  // hearts, "playerVita" the maximum kept aside for the arena. "VelocitàSottotitoli" carries an
  // accent that its C++ member does not have.
  info.field("Level", &GameManager::Level)
      .field("TitoloMappa", &GameManager::TitoloMappa)
      .field("Prossimolivello", &GameManager::Prossimolivello)
      .field("PlayerVitaMassima", &GameManager::PlayerVitaMassima)
      .field("Playerscript", &GameManager::Playerscript)
      .field("TempoBloccoPlayer", &GameManager::TempoBloccoPlayer)
      .field("PlayerBlock", &GameManager::PlayerBlock)
      .field("TempoDiAttesaDeath", &GameManager::TempoDiAttesaDeath)
      .field("CounterEnemy", &GameManager::CounterEnemy)
      .field("PlayerService", &GameManager::PlayerService)
      .field("SelectJoypad", &GameManager::SelectJoypad)
      .field("MiraAssistita", &GameManager::MiraAssistita)
      .field("SManager", &GameManager::SManager)
      .field("numeroArma", &GameManager::numeroArma)
      .field("DannoArma", &GameManager::DannoArma)
      .field("DannoBoss", &GameManager::DannoBoss)
      .field("ImmagineArma", &GameManager::ImmagineArma)
      .field("TimeShoot", &GameManager::TimeShoot)
      .field("TreColpi", &GameManager::TreColpi)
      .field("QuartaArma", &GameManager::QuartaArma)
      .field("QuintaArma", &GameManager::QuintaArma)
      .field("SecondaArma", &GameManager::SecondaArma)
      .field("PrimaArma", &GameManager::PrimaArma)
      .field("ResistenzaWeapon", &GameManager::ResistenzaWeapon)
      .field("QuantitaDiresistenza", &GameManager::QuantitaDiresistenza)
      .field("ResistenzaPrimaArma", &GameManager::ResistenzaPrimaArma)
      .field("ResistenzasecondaArma", &GameManager::ResistenzasecondaArma)
      .field("Menu", &GameManager::Menu)
      .field("Messagge", &GameManager::Messagge)
      .field("SpecialDrone", &GameManager::SpecialDrone)
      .field("ArmaSpeciale1", &GameManager::ArmaSpeciale1)
      .field("ArmaSpeciale2", &GameManager::ArmaSpeciale2)
      .field("ArmaSpeciale3", &GameManager::ArmaSpeciale3)
      .field("ArmaSpeciale4", &GameManager::ArmaSpeciale4)
      .field("ArmaSpeciale5", &GameManager::ArmaSpeciale5)
      .field("ArmaSpeciale6", &GameManager::ArmaSpeciale6)
      .field("StelleLV1", &GameManager::StelleLV1)
      .field("StelleLV2", &GameManager::StelleLV2)
      .field("StelleLV3", &GameManager::StelleLV3)
      .field("StelleLV4", &GameManager::StelleLV4)
      .field("StelleLV5", &GameManager::StelleLV5)
      .field("StelleLV6", &GameManager::StelleLV6)
      .field("StelleLV7", &GameManager::StelleLV7)
      .field("StelleLV8", &GameManager::StelleLV8)
      .field("StelleLV9", &GameManager::StelleLV9)
      .field("StelleLV10", &GameManager::StelleLV10)
      .field("CoinLevel", &GameManager::CoinLevel)
      .field("EnemyConteggio", &GameManager::EnemyConteggio)
      .field("SecondaStellaMassimoNemici", &GameManager::SecondaStellaMassimoNemici)
      .field("SecondaStellaMassimoCoin", &GameManager::SecondaStellaMassimoCoin)
      .field("SecondaStellaMassimoMorti", &GameManager::SecondaStellaMassimoMorti)
      .field("TerzaStellaMassimoNemici", &GameManager::TerzaStellaMassimoNemici)
      .field("TerzaStellaMassimoCoin", &GameManager::TerzaStellaMassimoCoin)
      .field("TerzaStellaMassimoMorti", &GameManager::TerzaStellaMassimoMorti)
      .field("NumeroLivello", &GameManager::NumeroLivello)
      .field("ContDeath", &GameManager::ContDeath)
      .field("SalvaDrone", &GameManager::SalvaDrone)
      .field("DroneFillMouth", &GameManager::DroneFillMouth)
      .field("BombaEmp", &GameManager::BombaEmp)
      .field("Punteggio", &GameManager::Punteggio)
      .field("AreaSegreta", &GameManager::AreaSegreta)
      .field("zombi", &GameManager::zombi)
      .field("AcquistoBombe", &GameManager::AcquistoBombe)
      .field("AquistoArmi", &GameManager::AquistoArmi)
      .field("Orde", &GameManager::Orde)
      .field("invincibile", &GameManager::invincibile)
      .field("SavedLanguage", &GameManager::SavedLanguage)
      .field("VelocitàSottotitoli", &GameManager::VelocitaSottotitoli)
      .field("Salvaintro", &GameManager::Salvaintro)
      .field("intSaveTutoWeapon", &GameManager::intSaveTutoWeapon)
      .field("DistruggiTuttoArena", &GameManager::DistruggiTuttoArena)
      .field("ArenaStop", &GameManager::ArenaStop)
      .field("InArena", &GameManager::InArena)
      .field("NumeroArma1", &GameManager::NumeroArma1)
      .field("NumeroArma2", &GameManager::NumeroArma2)
      .field("playerVita", &GameManager::playerVita)
      .field("arenaMode", &GameManager::arenaMode)
      .op("Load", &GameManager::Load)
      .op("NumberLevel", &GameManager::NumberLevel)
      .op("PhisicsCollider", &GameManager::PhisicsCollider)
      .op("BloccaPlayer", &GameManager::BloccaPlayer)
      .op("RiattivaPlayer", &GameManager::RiattivaPlayer)
      .op("Arma", &GameManager::Arma)
      .op("WeaponSelect", &GameManager::WeaponSelect)
      .op("ChangeWeapon", &GameManager::ChangeWeapon)
      .op("SaveWeapon", &GameManager::SaveWeapon)
      .op("SalvaArmaSpeciale", &GameManager::SalvaArmaSpeciale)
      .op("ResettaWeapon", &GameManager::ResettaWeapon)
      .op("ArenaModes", &GameManager::ArenaModes)
      .op("NemicoUcciso", &GameManager::NemicoUcciso)
      .op("IncrementaPunti", &GameManager::IncrementaPunti)
      .op("SalvaClassifa", &GameManager::SalvaClassifa)
      .op("SecretAreaScoperte", &GameManager::SecretAreaScoperte)
      .op("VitaMassimaP", &GameManager::VitaMassimaP)
      .op("RechargeHelthPlayer", &GameManager::RechargeHelthPlayer)
      .op("SavedPlayerVita", &GameManager::SavedPlayerVita)
      .op("Respawn", &GameManager::Respawn)
      .op("CambiaScena", &GameManager::CambiaScena)
      .op("Messaggio", &GameManager::Messaggio)
      .op("SalvaLivelli", &GameManager::SalvaLivelli)
      .op("SavedLevel", &GameManager::SavedLevel)
      .op("SpawnDrone", &GameManager::SpawnDrone)
      .op("DroneSaved", &GameManager::DroneSaved)
      .op("SalvaEMP", &GameManager::SalvaEMP)
      .op("MiraAssistitaSelected", &GameManager::MiraAssistitaSelected)
      .op("SalvaJoypadMode", &GameManager::SalvaJoypadMode)
      .op("SalvaLingu", &GameManager::SalvaLingu)
      .op("SalvaVelocitàSottotitoli", &GameManager::SalvaVelocitaSottotitoli)
      .op("SaltaIntro", &GameManager::SaltaIntro)
      .op("TutoArma", &GameManager::TutoArma)
      .op("SelctLevelPannel", &GameManager::SelctLevelPannel)
      .op("TrofeoPrimoImp", &GameManager::TrofeoPrimoImp)
      .op("TrofeoPianta", &GameManager::TrofeoPianta)
      .op("TrofeoOcto", &GameManager::TrofeoOcto)
      .op("TrofeoSlime", &GameManager::TrofeoSlime)
      .op("TrofeoMegaBoss", &GameManager::TrofeoMegaBoss)
      .op("TrofeoDoc", &GameManager::TrofeoDoc)
      .op("TrofeoDocUltimoIncontro", &GameManager::TrofeoDocUltimoIncontro)
      .op("TrofeoDir1", &GameManager::TrofeoDir1)
      .op("TrofeoDir2", &GameManager::TrofeoDir2)
      .op("TrofeoammazzaZombi", &GameManager::TrofeoammazzaZombi)
      .op("TrofeoBombe", &GameManager::TrofeoBombe)
      .op("trofeoArmi", &GameManager::trofeoArmi)
      .op("trofeOrda", &GameManager::trofeOrda)
      .op("TrofeoInvincibile", &GameManager::TrofeoInvincibile)
      .op("trofeoFine", &GameManager::trofeoFine)
      .op("trofeoContinua", &GameManager::trofeoContinua)
      .op("trofeoCamera", &GameManager::trofeoCamera);
}

// --- scene start -------------------------------------------------------------------------

void GameManager::Awake() {
  // The desktop settings (bindings, sound buses, window) hold in every scene, as stored.
  GameSettings(Engine::Current()).Apply();
  // Other components wake after this one, so they find the stored values already in the fields.
  Load();
  if (PlayerVitaMassima <= 3) PlayerVitaMassima = 3;  // a fresh install starts with three hearts
}

// Besides Awake, this is registered as an op. Each call overwrites the fields with the stored
// values, so a change that was not saved is lost.
void GameManager::Load() {
  // Every value comes in within its key's range (a weapon the table does not know reads as the
  // basic weapon, a language the game has no words for as English); `--lang N` wins for its run.
  Keys().Load(*this);
  // Has to follow the table's Load, which would otherwise overwrite the forced language with the
  // stored one.
  if (std::optional<int> forced = Engine::Current().device().ForcedLanguage())
    SavedLanguage = *forced;
  // Outside the menu the drone's bar takes up the level that SavedLevel stored. The HUD and its
  // Line are both optional, and without them the value just stays in DroneFillMouth.
  if (!Menu)
    if (UI_script* hud = FindObjectOfType<UI_script>())
      if (Image* line = hud->Line.Get()) line->SetFillAmount(DroneFillMouth);
}

void GameManager::Start() {
  PhisicsCollider();
  // The same floor as in Awake, applied to whatever the field holds by now: 0 or 2 becomes 3, and
  // 5 stays. It changes memory only; the store gets the value with the next save of the hearts.
  if (PlayerVitaMassima < 3) PlayerVitaMassima = 3;
  // The three lookups replace whatever the handles held before. The service is searched for again
  // later by Service(), but the player and the sound manager are not, so the code that uses them
  // checks for null.
  PlayerService = FindObjectOfType<PlayGameService>();
  Playerscript = FindObjectOfType<PlayerMove>();
  SManager = FindObjectOfType<SoundManager>();
  NumberLevel();
  // Comes after the player lookup because the drone is placed at the player's position.
  if (SalvaDrone > 0 && Playerscript) SpawnDrone();  // the drone follows the player across scenes
  // Reported at every start of this level, with no check here for an earlier report.
  if (Level == 1) TrofeoPrimoImp();
  ArenaModes();
}

// Derives the floor's number from the name of the next scene: "Level5" gives 4 and "Level11" gives
// 10. Any other name, "Level1" included, leaves NumeroLivello as it was.
void GameManager::NumberLevel() {
  for (int n = 2; n <= 11; ++n)
    if (Prossimolivello == "Level" + std::to_string(n)) NumeroLivello = n - 1;
}

void GameManager::PhisicsCollider() {
  // The ignored pairs are set on the scene's own physics world, so the manager of each scene has
  // to set them again.
  for (auto [a, b] : Layers::kIgnoredPairs) scene().physics().IgnoreLayerCollision(a, b);
}

// The second half of the arena round trip: ResettaWeapon stores the kept loadout with the flag at
// 1, and the next start that reads the flag puts the loadout back.
void GameManager::ArenaModes() {
  if (arenaMode != 1) return;
  // The flag is cleared and stored before anything is restored, so a later start does not put the
  // old loadout back over newer weapons.
  arenaMode = 0;
  Keys().Save(*this, StoreKeys::ArenaMode);
  // A loadout kept aside without its hearts (a damaged file) must not leave the player, nor the
  // store, without any.
  PlayerVitaMassima = std::max(playerVita, StoreKeyTable::kHeartsMin);
  // The kept weapons go back into the two live slots. SaveWeapon and SavedPlayerVita then store
  // the result at once, without the half-second delay used when a weapon is picked up.
  numeroArma = NumeroArma1;
  SecondaArma = NumeroArma2;
  SaveWeapon();
  SavedPlayerVita();
}

// --- every frame -------------------------------------------------------------------------

void GameManager::Update() {
  // This step runs ahead of the other components' in the frame. A DistruggiTuttoArena raised after
  // it therefore stays visible for the rest of that frame and into the next, until the end of this
  // method clears it.
  BloccaPlayer();
  if (!Menu) Arma();
  if (Engine::Current().input().GetKeyDown("0"))
    if (PlayerMove* p = Playerscript.Get()) p->SetEnabled(true);
  // Raised by the arena for one frame at most.
  DistruggiTuttoArena = false;
}

// Each frame that finds PlayerBlock set disables the player again and queues one more
// RiattivaPlayer, TempoBloccoPlayer seconds ahead. Calls already queued still fire after the flag
// drops.
void GameManager::BloccaPlayer() {
  if (!PlayerBlock) return;
  if (PlayerMove* p = Playerscript.Get()) p->DisaibleDPlayer();
  Invoke("RiattivaPlayer", TempoBloccoPlayer);
}

void GameManager::RiattivaPlayer() {
  if (PlayerMove* p = Playerscript.Get()) p->AttivaPlayer();
}

// --- weapons -----------------------------------------------------------------------------

void GameManager::Arma() {
  // Runs every frame outside the menu. The player may be null here, and the key is passed in as a
  // plain bool, so the rules need no access to the input themselves.
  WeaponRules::Refresh(*this, Playerscript.Get(), Engine::Current().input().GetKeyDown("Keypad +"));
}

// The fields change at once and the store follows half a second later. SaveWeapon reads the fields
// when it fires, so after two changes within that time both saves write the latest state.
void GameManager::WeaponSelect() {
  WeaponRules::Take(*this);
  // Invoke takes the method by name, and the same name is registered as an op in Describe. The
  // compiler does not check the string, so a rename has to change both.
  Invoke("SaveWeapon", 0.5f);
}

void GameManager::ChangeWeapon() {
  WeaponRules::Swap(*this);
  Invoke("SaveWeapon", 0.5f);
}

// Stores both weapon slots together with all three wear values, so the saved weapons and their
// wear stay in step.
void GameManager::SaveWeapon() {
  Keys().Save(*this, {StoreKeys::NumeroArma, StoreKeys::SecondaArma, StoreKeys::ResistenzaWeapon,
                      StoreKeys::ResistenzaPrimaArma, StoreKeys::ResistenzasecondaArma});
}

void GameManager::SalvaArmaSpeciale() {
  Keys().Save(*this, {StoreKeys::ArmaSpeciale1, StoreKeys::ArmaSpeciale2, StoreKeys::ArmaSpeciale3,
                      StoreKeys::ArmaSpeciale4, StoreKeys::ArmaSpeciale5, StoreKeys::ArmaSpeciale6,
                      StoreKeys::SpecialDrone});
}

// Writes playerVita, NumeroArma1 and NumeroArma2 as they stand, so they must be filled before this
// call. The flag tells ArenaModes at the next start to restore them.
void GameManager::ResettaWeapon() {
  arenaMode = 1;
  Keys().Save(*this, {StoreKeys::ArenaMode, StoreKeys::PlayerVita, StoreKeys::NumeroArma1,
                      StoreKeys::NumeroArma2});
}

// --- kills, score, hearts ----------------------------------------------------------------

PlayGameService* GameManager::Service() {
  // Searches only while the handle is empty. In a scene without the service each call searches
  // again and returns null, which callers have to expect.
  if (!PlayerService) PlayerService = FindObjectOfType<PlayGameService>();
  return PlayerService.Get();
}

// EnemyConteggio is one of the counts that rate the floor, while CounterEnemy decides the
// first-kill achievement.
void GameManager::NemicoUcciso() {
  ++EnemyConteggio;
  // Read before the increment: a count of 0 makes this kill the first, and the next kill finds 1
  // and reports nothing.
  bool first = CounterEnemy == 0;
  ++CounterEnemy;
  if (first)
    if (PlayGameService* s = Service()) s->TroveoPrimoOmicidio();
  IncrementaPunti(Random::Range(100, 250));
}

// Stores the score with every gain, so points already earned do not depend on a later save.
void GameManager::IncrementaPunti(int punti) {
  Punteggio += punti;
  Keys().Save(*this, StoreKeys::Punteggio);
}

void GameManager::SalvaClassifa() {
  if (PlayGameService* s = Service()) s->PunteggioClassifica();
}

void GameManager::SecretAreaScoperte() {
  ++AreaSegreta;
  // Stored before Reach, which may raise the count again. From 4, a discovery stores 5; if that
  // brings a report, memory holds 6 and the next discovery stores 7.
  Keys().Save(*this, StoreKeys::AreaSegreta);
  // A report raises the count in memory only: the store gets it with the next discovery.
  AchievementThresholds::Reach(Counter::SecretAreas, AreaSegreta, Service());
}

void GameManager::VitaMassimaP() {
  // The cap is ten hearts: 9 still grows to 10, while at 10 the call ends here, with no healing
  // and no sound.
  if (PlayerVitaMassima > 9) return;
  ++PlayerVitaMassima;
  Keys().Save(*this, StoreKeys::PlayerVitaMassima);
  Invoke("RechargeHelthPlayer", 0.1f);
  if (SoundManager* sm = SManager.Get()) sm->CuoreGuadagnato();
}

// Uses the maximum at the moment it fires. Two hearts gained within a tenth of a second, from 5 to
// 7, leave both calls setting the health to 7.
void GameManager::RechargeHelthPlayer() {
  if (PlayerMove* p = Playerscript.Get()) p->Health = PlayerVitaMassima;
}

void GameManager::SavedPlayerVita() {
  Keys().Save(*this, StoreKeys::PlayerVitaMassima);
}

// --- death and respawn -------------------------------------------------------------------

void GameManager::Respawn() {
  // The id is kept so that Respawning can ask the scene whether this sequence is still running.
  respawn_ = StartSequence(RespawnSequence());
}

bool GameManager::Respawning() const {
  // An id of 0 means that no respawn was started by this manager, so the scene is not asked at
  // all.
  return respawn_ != 0 && scene().sequences().IsRunning(respawn_);
}

// The player is stopped and teleported out, the fade starts after one second, and the return to
// the checkpoint follows TempoDiAttesaDeath seconds later.
Sequence GameManager::RespawnSequence() {
  if (PlayerMove* p = Playerscript.Get()) {
    p->DisaibleDPlayer();
    p->AnimationTeleportAndata();  // also switches the player's collider off
  }
  co_await Wait(1.0f);
  Instantiate(TemplateNames::Fade);
  co_await Wait(TempoDiAttesaDeath);
  // Fetched again instead of kept across the waits, because the player may have gone while the
  // sequence was suspended.
  if (PlayerMove* p = Playerscript.Get()) {
    // The flag is lowered and the hearts are refilled before CeckPoint runs, so that call works
    // with a player at full health.
    p->CeckP = false;
    p->Health = PlayerVitaMassima;
    p->CeckPoint();
  }
  // Counted at the end, so a death enters the floor's rating only when its respawn has run
  // through, even if the player object is gone by then.
  ++ContDeath;
}

// --- scenes and messages -----------------------------------------------------------------

void GameManager::CambiaScena(std::string NomeScena) {
  SceneChange::To(*this, std::move(NomeScena));
}

void GameManager::Messaggio(std::string testo) {
  // Has to be a copy and has to come first, since the text itself is moved into the popup below.
  Messagge = testo;
  // The copy keeps its own text: a second message in the same frame must not overwrite it
  // before the copy starts.
  if (GameObject* popup = Instantiate(TemplateNames::Messaggio))
    if (auto* script = popup->GetComponentInChildren<MessaggioScript>(true))
      script->Show(std::move(testo));
}

// Returns a reference to the field, so an assignment through it changes the floor's stars in
// memory. The store is not touched until SalvaLivelli.
int& GameManager::Stelle(int n) {
  int* all[] = {&StelleLV1, &StelleLV2, &StelleLV3, &StelleLV4, &StelleLV5,
                &StelleLV6, &StelleLV7, &StelleLV8, &StelleLV9, &StelleLV10};
  // An out-of-range floor lands on the nearest end instead of outside the array: 0 gives StelleLV1
  // and 12 gives StelleLV10. The array must therefore stay in floor order.
  return *all[std::clamp(n, 1, 10) - 1];
}

// Writes all ten counts, because Stelle hands out plain references and nothing records which floor
// was changed.
void GameManager::SalvaLivelli() {
  Keys().Save(*this, {StoreKeys::StelleLV1, StoreKeys::StelleLV2, StoreKeys::StelleLV3,
                      StoreKeys::StelleLV4, StoreKeys::StelleLV5, StoreKeys::StelleLV6,
                      StoreKeys::StelleLV7, StoreKeys::StelleLV8, StoreKeys::StelleLV9,
                      StoreKeys::StelleLV10});
}

void GameManager::SavedLevel() {
  // The bar on the HUD holds the live value, so it is read back before saving. Without a HUD or
  // its Line the last known value is stored again. Load is the counterpart.
  if (UI_script* hud = FindObjectOfType<UI_script>())
    if (Image* line = hud->Line.Get()) DroneFillMouth = line->FillAmount();
  Keys().Save(*this, StoreKeys::DroneFillMouth);
}

void GameManager::SpawnDrone() {
  if (PlayerMove* p = Playerscript.Get())
    Instantiate(TemplateNames::Drone, p->Body().Position(), 0.0f);
}

// Like the four savers after it, this writes the field as it stands: the caller sets the value
// first, then calls.
void GameManager::DroneSaved() {
  Keys().Save(*this, StoreKeys::SalvaDrone);
}
void GameManager::SalvaEMP() {
  Keys().Save(*this, StoreKeys::BombaEmp);
}
void GameManager::MiraAssistitaSelected() {
  Keys().Save(*this, StoreKeys::MiraAssistita);
}
void GameManager::SalvaJoypadMode() {
  Keys().Save(*this, StoreKeys::SelectJoypad);
}
void GameManager::SalvaLingu() {
  Keys().Save(*this, StoreKeys::SavedLanguage);
}
void GameManager::SalvaVelocitaSottotitoli() {
  Keys().Save(*this, StoreKeys::VelocitaSottotitoli);
}
void GameManager::SaltaIntro() {
  // Write puts the 1 straight into the store without going through the field, so Salvaintro in
  // memory keeps its value until the next Load. TutoArma does the same with its own key.
  Keys().Write(StoreKeys::Salvaintro, 1);
}
void GameManager::TutoArma() {
  Keys().Write(StoreKeys::IntSaveTutoWeapon, 1);
}

void GameManager::SelctLevelPannel() {
  if (MenuScript* menu = FindObjectOfType<MenuScript>()) menu->SelectLevel();
}

// --- achievements ------------------------------------------------------------------------

void GameManager::TrofeoPrimoImp() {
  // The achievement methods from here to trofeoCamera only pass the event on. Without a service
  // the event is dropped: it is neither kept nor sent later.
  if (PlayGameService* s = Service()) s->TrofeoPrimoImpatto();
}
void GameManager::TrofeoPianta() {
  if (PlayGameService* s = Service()) s->TrofeoPianta();
}
void GameManager::TrofeoOcto() {
  if (PlayGameService* s = Service()) s->TrofeoTentacolare();
}
void GameManager::TrofeoSlime() {
  if (PlayGameService* s = Service()) s->TrofeoSlime();
}
void GameManager::TrofeoMegaBoss() {
  if (PlayGameService* s = Service()) s->TrofeoMegaBoss();
}
void GameManager::TrofeoDoc() {
  if (PlayGameService* s = Service()) s->TrofeoDoc1();
}
void GameManager::TrofeoDocUltimoIncontro() {
  if (PlayGameService* s = Service()) s->TrofeoUnlimoIncontro();
}
void GameManager::TrofeoDir1() {
  if (PlayGameService* s = Service()) s->TrofeoDir1();
}
void GameManager::TrofeoDir2() {
  if (PlayGameService* s = Service()) s->TrofeoDir2();
}
void GameManager::trofeoFine() {
  if (PlayGameService* s = Service()) s->TrofeFine();
}
void GameManager::trofeoContinua() {
  if (PlayGameService* s = Service()) s->TrofeContinua();
}
void GameManager::trofeoCamera() {
  if (PlayGameService* s = Service()) s->TrofeCam();
}

void GameManager::TrofeoammazzaZombi() {
  // The stored value lags one kill behind: it is written before it is raised.
  Keys().Save(*this, StoreKeys::Zombi);
  ++zombi;
  // Checks the raised count, not the stored one: with 9 kills in memory, 9 is written, the count
  // becomes 10 and 10 is tested.
  AchievementThresholds::Reach(Counter::Zombies, zombi, Service());
}

// The others are raised, then stored; a report raises them once more in memory only, and the
// store gets that with the next event.
void GameManager::TrofeoBombe() {
  ++AcquistoBombe;
  Keys().Save(*this, StoreKeys::AcquistoBombe);
  AchievementThresholds::Reach(Counter::Bombs, AcquistoBombe, Service());
}

void GameManager::trofeoArmi() {
  ++AquistoArmi;
  Keys().Save(*this, StoreKeys::AquistoArmi);
  AchievementThresholds::Reach(Counter::Weapons, AquistoArmi, Service());
}

void GameManager::trofeOrda() {
  ++Orde;
  Keys().Save(*this, StoreKeys::Orde);
  AchievementThresholds::Reach(Counter::Hordes, Orde, Service());
}

// Every call counts and is stored, on any level, but the total is tested only on level 9. Calls on
// earlier levels just build up the count.
void GameManager::TrofeoInvincibile() {
  ++invincibile;
  Keys().Save(*this, StoreKeys::Invincibile);
  if (Level == 9) AchievementThresholds::Reach(Counter::Deathless, invincibile, Service());
}

}  // namespace hb
