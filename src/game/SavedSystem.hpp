#pragma once
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"

namespace hb {

template <class T>
class ComponentInfo;
class Button;
class Door;
class GameManager;
class PlayerMove;
class SavedCollider;

/// The checkpoint keeper of a scene: the one save slot (floor, kills, deaths, the player's
/// position) and the continue from it. On a continue the floor adds the saved kills and deaths,
/// unlocks the doors and removes the objects its lists name, and the player beams in where he
/// saved 1.3 s after the start.
class SavedSystem : public Component {
 public:
  static void Describe(ComponentInfo<SavedSystem>& info);

  /// The floor (1-10) of the save slot; 0 when the slot is empty.
  int Salvataggio = 0;
  /// A continue must be carried out (raised at start, or by CaricaB).
  bool Load = false;
  /// The player controller, found at start.
  Handle<PlayerMove> Playerscript;
  /// The floor's doors a continue unlocks (level data, entries 0-10).
  std::vector<Handle<Door>> PorteDaAprire;
  /// The floor's objects a continue removes (level data, entries 0-20).
  std::vector<Handle<GameObject>> OggettiDaDistrugger;
  /// The game state, found at start.
  Handle<GameManager> Manager;
  /// A continue is being carried out (the player's teleport sound keeps quiet meanwhile).
  bool InCaricamento = false;
  /// This is the main menu (level data).
  bool InMenu = false;
  /// The menu's continue button, shown only when the slot holds a floor.
  Handle<Button> ContinueB;
  /// Kills and deaths stored with the save.
  int NemiciUccisi = 0, NumeroMorti = 0;
  /// The floor's save station, found on creation outside the menu.
  Handle<SavedCollider> savedColl;
  /// 1 while the floor being entered is a continue from the slot.
  int Attivo = 0;
  /// Master volume 0-1.
  float volumeValue = 1.0f;
  /// 1 once the game has been started before.
  int PrimoAvvio = 0;

  void Awake() override;
  void Start() override;
  void Update() override;

  /// Saves the floor, the counts and the player's position in the slot; sends the score.
  void Salva();
  /// Restores the floor's saved state: the counts, the doors, the removed objects.
  void Carica();
  /// The menu's continue: marks the next start as a continue and loads the saved floor.
  void StarLoadMenu();
  /// Raises Load and presses the menu's start button.
  void CaricaB();
  /// Empties the slot (a floor completed).
  void resetPosition();
  /// The next floor entered is a fresh start (a floor or arena chosen in the menu).
  void DisattivaLoading();
  /// Stores volumeValue.
  void Salvavolume();

 private:
  Sequence Restore();
  void FirstStart();
};

}  // namespace hb
