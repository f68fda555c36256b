/*
 * Keeps one save slot in the store and carries out a continue from it. Awake reads the slot, then
 * Start compares its floor with the running one and raises Load; Update lowers Load and starts
 * Restore, which applies the counts, doors and objects at once and the player's position after a
 * delay. The stored Attivo flag links two scenes: StarLoadMenu sets it before the scene change and
 * the next scene's Awake reads it. In the menu, Start only handles the continue button and the
 * first-start defaults.
 */
#include "game/SavedSystem.hpp"

#include <string>

#include "engine/core/Engine.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/data/ComponentInfo.hpp"
#include "engine/ui/Button.hpp"
#include "game/GameManager.hpp"
#include "game/SavedCollider.hpp"
#include "game/StoreKeyTable.hpp"
#include "game/names/StoreKeys.hpp"
#include "game/names/Tags.hpp"
#include "game/names/TemplateNames.hpp"
#include "player/PlayerMove.hpp"
#include "story/Door.hpp"
#include "ui/MenuScript.hpp"

namespace hb {

namespace {
StoreKeyTable SlotKeys() {
  return StoreKeyTable(Engine::Current().store());
}
/// Seconds between the start of a continue and the player beaming in at the station.
constexpr float kRestoreDelay = 1.3f;
}  // namespace

void SavedSystem::Describe(ComponentInfo<SavedSystem>& info) {
  info.field("Salvataggio", &SavedSystem::Salvataggio)
      .field("Load", &SavedSystem::Load)
      .field("Playerscript", &SavedSystem::Playerscript)
      .field("PorteDaAprire", &SavedSystem::PorteDaAprire)
      .field("OggettiDaDistrugger", &SavedSystem::OggettiDaDistrugger)
      .field("Manager", &SavedSystem::Manager)
      .field("InCaricamento", &SavedSystem::InCaricamento)
      .field("InMenu", &SavedSystem::InMenu)
      .field("ContinueB", &SavedSystem::ContinueB)
      .field("NemiciUccisi", &SavedSystem::NemiciUccisi)
      .field("NumeroMorti", &SavedSystem::NumeroMorti)
      .field("savedColl", &SavedSystem::savedColl)
      .field("Attivo", &SavedSystem::Attivo)
      .field("volumeValue", &SavedSystem::volumeValue)
      .field("PrimoAvvio", &SavedSystem::PrimoAvvio)
      .op("Salva", &SavedSystem::Salva)
      .op("Carica", &SavedSystem::Carica)
      .op("StarLoadMenu", &SavedSystem::StarLoadMenu)
      .op("CaricaB", &SavedSystem::CaricaB)
      .op("resetPosition", &SavedSystem::resetPosition)
      .op("DisattivaLoading", &SavedSystem::DisattivaLoading)
      .op("Salvavolume", &SavedSystem::Salvavolume);
}

void SavedSystem::Awake() {
  // The menu reads the slot too: its continue button depends on it.
  StoreKeyTable keys = SlotKeys();
  Salvataggio = keys.ReadInt(StoreKeys::Salvataggio);
  NemiciUccisi = keys.ReadInt(StoreKeys::NemiciUccisi);
  NumeroMorti = keys.ReadInt(StoreKeys::NumeroMorti);
  Attivo = keys.ReadInt(StoreKeys::Attivo);
  volumeValue = keys.ReadFloat(StoreKeys::VolumeValue);
  PrimoAvvio = keys.ReadInt(StoreKeys::PrimoAvvio);
  // Found before Start runs, since Start needs the handle to remove the station on a continue.
  if (!InMenu) savedColl = FindObjectOfType<SavedCollider>();
}

void SavedSystem::Start() {
  // The menu returns before the lookups below, so StarLoadMenu searches for the game state itself
  // when Manager is empty.
  if (InMenu) {
    if (Button* b = ContinueB.Get()) b->gameObject().SetActive(Salvataggio > 0);
    FirstStart();
    return;
  }
  if (GameObject* p = FindWithTag(Tags::Player)) Playerscript = p->GetComponent<PlayerMove>();
  if (!Playerscript) Playerscript = FindObjectOfType<PlayerMove>();
  Manager = FindObjectOfType<GameManager>();
  GameManager* gm = Manager.Get();
  // With floor 3 in the slot, entering floor 3 with Attivo 1 continues; entering floor 4, or floor
  // 3 with Attivo 0, starts fresh.
  if (gm && Salvataggio == gm->Level && Salvataggio > 0 && Attivo == 1) {
    // The station the player saved at is gone for this visit: he starts there already.
    if (SavedCollider* station = savedColl.Get()) station->Destroy();
    Load = true;
    Instantiate(TemplateNames::Fade);
  }
  FirstStart();
}

void SavedSystem::Update() {
  if (InMenu || !Load) return;
  // Lowered before the sequence starts, so one request restores once; a second run would add the
  // saved counts again.
  Load = false;
  StartSequence(Restore());
}

Sequence SavedSystem::Restore() {
  InCaricamento = true;
  Carica();
  co_await Wait(kRestoreDelay);
  // The handle is resolved after the wait, as the player may be gone by then.
  if (PlayerMove* p = Playerscript.Get()) p->LoadPosition();
  InCaricamento = false;
}

// A store without PrimoAvvio reads as 0, so this runs once and later starts keep the volume the
// player stored.
void SavedSystem::FirstStart() {
  if (PrimoAvvio != 0) return;
  volumeValue = 1.0f;
  SlotKeys().Write(StoreKeys::VolumeValue, 1.0f);
  SlotKeys().Write(StoreKeys::PrimoAvvio, 1);
}

void SavedSystem::Salva() {
  if (!Manager) Manager = FindObjectOfType<GameManager>();
  GameManager* gm = Manager.Get();
  if (PlayerMove* p = Playerscript.Get()) p->SavedPosition();
  StoreKeyTable keys = SlotKeys();
  // The totals replace the slot's counts, because Carica has already added the old ones: 5 kills
  // plus 12 saved make 17, and 17 is stored. Without a game state, the values already held are
  // written back.
  if (gm) {
    Salvataggio = gm->Level;
    NumeroMorti = gm->ContDeath;
    NemiciUccisi = gm->EnemyConteggio;
  }
  keys.Write(StoreKeys::Salvataggio, Salvataggio);
  keys.Write(StoreKeys::NumeroMorti, NumeroMorti);
  keys.Write(StoreKeys::NemiciUccisi, NemiciUccisi);
  if (gm) gm->SalvaClassifa();
}

// Adds to the running counts instead of setting them, so it must run once per continue.
void SavedSystem::Carica() {
  if (GameManager* gm = Manager.Get()) {
    gm->ContDeath += NumeroMorti;
    gm->EnemyConteggio += NemiciUccisi;
  }
  // Every listed entry counts, however long the floor's lists are.
  for (Handle<Door>& h : PorteDaAprire)
    if (Door* d = h.Get()) {
      d->ChiusaAChiave = false;
      d->NumeroChiave = 0;
    }
  for (Handle<GameObject>& h : OggettiDaDistrugger)
    if (GameObject* o = h.Get()) Destroy(o);
}

void SavedSystem::StarLoadMenu() {
  // The slot may hold other floor numbers, but only 1 to 10 are loaded: 4 gives "Level4", while 0
  // and 11 do nothing.
  if (Salvataggio < 1 || Salvataggio > 10) return;
  SlotKeys().Write(StoreKeys::Attivo, 1);
  GameManager* gm = Manager.Get();
  if (!gm) gm = FindObjectOfType<GameManager>();
  if (gm) gm->CambiaScena("Level" + std::to_string(Salvataggio));
}

void SavedSystem::CaricaB() {
  Load = true;
  if (MenuScript* menu = FindObjectOfType<MenuScript>()) menu->CallOp("StartButton");
}

void SavedSystem::resetPosition() {
  if (PlayerMove* p = Playerscript.Get()) p->ResetPosition();
  // A floor of 0 marks the slot empty, so Start refuses a continue even if Attivo is still 1.
  Salvataggio = 0;
  StoreKeyTable keys = SlotKeys();
  keys.Write(StoreKeys::Salvataggio, 0);
  keys.Write(StoreKeys::NemiciUccisi, 0);
  keys.Write(StoreKeys::NumeroMorti, 0);
}

void SavedSystem::DisattivaLoading() {
  // The slot keeps its save; only the next scene's Awake sees the change, as the Attivo field here
  // stays as it was.
  SlotKeys().Write(StoreKeys::Attivo, 0);
}

void SavedSystem::Salvavolume() {
  SlotKeys().Write(StoreKeys::VolumeValue, volumeValue);
}

}  // namespace hb
