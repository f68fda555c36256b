#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"

namespace hb {

template <class T>
class ComponentInfo;
struct Sprite;
class PlayerMove;
class PlayGameService;
class SoundManager;

/// The scene's game state: reads the saved progress when the scene is created, refreshes the
/// active weapon and holds or releases the player every frame, and offers the small operations
/// the rest of the game calls to count kills, add score, save a group of values, respawn the
/// player, show a message or change scene. It runs before every other component. The rules
/// behind these live in helpers: StoreKeyTable (what is stored under which key), WeaponRules
/// (the two weapon slots), AchievementThresholds (the counts that unlock achievements) and
/// SceneChange (leaving for another scene).
class GameManager : public Component {
 public:
  static void Describe(ComponentInfo<GameManager>& info);

  /// The scene's level number (level data): 1-10 the story levels, 20 the turret boss's scene.
  int Level = 0;
  /// The level's map title, shown by the map and the level-end screen (level data).
  std::string TitoloMappa;
  /// Scene name of the next story level, "Level2" ... "Level11" (level data).
  std::string Prossimolivello;
  /// Heart containers, the player's maximum health in hearts: 3-10 while playing.
  int PlayerVitaMassima = 3;
  /// The scene's player controller, found at start.
  Handle<PlayerMove> Playerscript;
  /// Seconds the player is held still at scene start when PlayerBlock is set (level data).
  float TempoBloccoPlayer = 0;
  /// Hold the player at scene start (level data); cleared when the player is released.
  bool PlayerBlock = false;
  /// Seconds between the death fade and the respawn (level data).
  float TempoDiAttesaDeath = 1.0f;
  /// Kills since the scene started, to tell the first kill (its key is never written).
  int CounterEnemy = 0;
  /// The achievements and leaderboard service, found at start.
  Handle<PlayGameService> PlayerService;
  /// Control layout: 1 one joystick, 2 two joysticks, 0 never chosen (plays as 1).
  int SelectJoypad = 0;
  /// Aim assist: 0 on (the default), 1 off.
  int MiraAssistita = 0;
  /// The scene's sound manager, found at start.
  Handle<SoundManager> SManager;
  /// The active (first-slot) weapon's number, 1-20; 0 or less becomes 1 on the next refresh.
  int numeroArma = 0;
  /// Damage per hit the active weapon deals to an ordinary enemy, in health points.
  float DannoArma = 0;
  /// Damage per hit the active weapon deals to a boss, in health points.
  float DannoBoss = 0;
  /// Weapon images by weapon number, 0-20; entry 0 is the empty slot (level data).
  std::vector<const Sprite*> ImmagineArma;
  /// Seconds between shots of the active weapon.
  float TimeShoot = 0;
  /// The active weapon fires a burst of three shots.
  bool TreColpi = false;
  /// The active weapon also fires from the two side muzzles, each along its own direction.
  bool QuartaArma = false;
  /// The active weapon also fires from the side muzzles along the main muzzle's direction.
  bool QuintaArma = false;
  /// The reserve (second-slot) weapon's number, 1-20; 0 is an empty slot.
  int SecondaArma = 0;
  /// A copy of numeroArma, taken at every refresh.
  int PrimaArma = 0;
  /// Wear left on the active weapon, 0-100; at 0 it gives way to the reserve.
  float ResistenzaWeapon = 0;
  /// Wear one shot of the active weapon costs, out of 100.
  float QuantitaDiresistenza = 0;
  /// Wear, 0-100, of the weapon active before the last slot change (saved, read by nothing).
  float ResistenzaPrimaArma = 0;
  /// Wear left on the reserve weapon, 0-100.
  float ResistenzasecondaArma = 0;
  /// True only in the main menu (level data): no weapon refresh and no HUD there.
  bool Menu = false;
  /// The text of the message being shown.
  std::string Messagge;
  /// 1 once the drone was found in a level, so the gun shop offers it; 0 before.
  int SpecialDrone = 0;
  /// 1 once special weapon 15, 16, 17, 18, 19, 20 was found, so the gun shop offers it; 0 before.
  /// Weapon 20 (ArmaSpeciale6) is everyone's from the start.
  int ArmaSpeciale1 = 0, ArmaSpeciale2 = 0, ArmaSpeciale3 = 0, ArmaSpeciale4 = 0, ArmaSpeciale5 = 0,
      ArmaSpeciale6 = 0;
  /// Stars earned in story levels 1-10, 0-3 each.
  int StelleLV1 = 0, StelleLV2 = 0, StelleLV3 = 0, StelleLV4 = 0, StelleLV5 = 0, StelleLV6 = 0,
      StelleLV7 = 0, StelleLV8 = 0, StelleLV9 = 0, StelleLV10 = 0;
  /// Coins picked up in this level.
  int CoinLevel = 0;
  /// Enemies killed in this level, with those a continue restores.
  int EnemyConteggio = 0;
  /// The second star's limits (level data): at least this many kills and coins, at most this
  /// many deaths.
  int SecondaStellaMassimoNemici = 0, SecondaStellaMassimoCoin = 0, SecondaStellaMassimoMorti = 0;
  /// The third star's limits (level data), as for the second.
  int TerzaStellaMassimoNemici = 0, TerzaStellaMassimoCoin = 0, TerzaStellaMassimoMorti = 0;
  /// The number of the current story level, 1-10, taken from Prossimolivello.
  int NumeroLivello = 0;
  /// Deaths in this level, with those a continue restores.
  int ContDeath = 0;
  /// 1 while the player has the companion drone, 0 without.
  int SalvaDrone = 0;
  /// The drone's battery at the end of the last level, 0-1.
  float DroneFillMouth = 0;
  /// EMP bombs held, 0 or 1.
  int BombaEmp = 0;
  /// The player's total score, in points, for the leaderboard.
  int Punteggio = 0;
  /// Secret areas found, counting the in-memory step each achievement adds.
  int AreaSegreta = 0;
  /// Achievement counters, in events: zombies killed, EMP bombs bought, weapons bought, hordes
  /// survived, levels finished without a death.
  int zombi = 0, AcquistoBombe = 0, AquistoArmi = 0, Orde = 0, invincibile = 0;
  /// Language of texts and subtitles: 0 English, 1 Italian, 2 Spanish, 3 French, 4 German.
  int SavedLanguage = 0;
  /// Subtitle speed setting, -1 slow, 0 normal, 1 fast ("VelocitàSottotitoli" in data and store).
  float VelocitaSottotitoli = 0;
  /// 1 once the intro was seen, 0 before.
  int Salvaintro = 0;
  /// 1 once the weapon-change tutorial was done, 0 before.
  int intSaveTutoWeapon = 0;
  /// Raised by the arena to clear its leftover rewards; lowered again at the end of this frame.
  bool DistruggiTuttoArena = false;
  /// The arena's waves wait while a shop is open.
  bool ArenaStop = false;
  /// This scene is an arena (level data).
  bool InArena = false;
  /// The story loadout's first- and second-slot weapons, 1-20 (0 empty), kept during an arena.
  int NumeroArma1 = 0, NumeroArma2 = 0;
  /// The story loadout's heart containers, kept during an arena.
  int playerVita = 0;
  /// 1 while a story loadout is kept aside, to be restored at the next scene start; else 0.
  int arenaMode = 0;

  /// Loads the store on creation, so every other component finds the values in place.
  void Awake() override;
  /// Layers, the borrowed components, the drone, level 1's achievement and the arena return.
  void Start() override;
  /// Holds or releases the player, refreshes the weapon, lowers the one-frame arena signal.
  void Update() override;

  /// Reads every stored field from the store; outside the menu the HUD shows the drone battery.
  void Load();
  /// NumeroLivello from Prossimolivello: "Level2" gives 1 ... "Level11" gives 10; else unchanged.
  void NumberLevel();
  /// Switches off the contacts between the layer pairs that never collide.
  void PhisicsCollider();
  /// While PlayerBlock is set: stops the player and schedules a release TempoBloccoPlayer ahead.
  void BloccaPlayer();
  /// Releases the player, which also ends the hold.
  void RiattivaPlayer();
  /// The active weapon's refresh of every frame, wear-out included.
  void Arma();
  /// A new weapon is taken: the active one moves to the reserve; saves half a second later.
  void WeaponSelect();
  /// Swaps the two weapon slots; saves half a second later.
  void ChangeWeapon();
  /// Stores both slots and their wear.
  void SaveWeapon();
  /// Stores which special weapons and whether the drone were found.
  void SalvaArmaSpeciale();
  /// Keeps the story loadout aside before an arena.
  void ResettaWeapon();
  /// Restores a story loadout kept aside, once.
  void ArenaModes();
  /// Counts a kill, reports the scene's first one and adds 100-249 points.
  void NemicoUcciso();
  /// Adds points to the score and stores it.
  void IncrementaPunti(int punti);
  /// Submits the score to the leaderboard.
  void SalvaClassifa();
  /// Counts a secret area found; the first, fourth and seventh report an achievement.
  void SecretAreaScoperte();
  /// One more heart container, up to 10, stored; health refills a tenth of a second later.
  void VitaMassimaP();
  /// The player's health becomes PlayerVitaMassima.
  void RechargeHelthPlayer();
  /// Stores PlayerVitaMassima.
  void SavedPlayerVita();
  /// Starts the respawn at the last checkpoint with full health.
  void Respawn();
  /// Leaves for scene NomeScena: the stars are stored, then it loads behind the loading screen.
  void CambiaScena(std::string NomeScena);
  /// Shows a message popup with this text.
  void Messaggio(std::string testo);
  /// Stores the stars of all ten story levels.
  void SalvaLivelli();
  /// Takes the drone battery from the HUD and stores it (at level end).
  void SavedLevel();
  /// Places the companion drone at the player.
  void SpawnDrone();
  /// Stores whether the player has the drone.
  void DroneSaved();
  /// Stores the EMP bombs held.
  void SalvaEMP();
  /// Stores the aim-assist choice.
  void MiraAssistitaSelected();
  /// Stores the control layout.
  void SalvaJoypadMode();
  /// Stores the language.
  void SalvaLingu();
  /// Stores the subtitle speed.
  void SalvaVelocitaSottotitoli();
  /// Stores that the intro was seen (the field stays as it is).
  void SaltaIntro();
  /// Stores that the weapon-change tutorial was done (the field stays as it is).
  void TutoArma();
  /// Opens the main menu's level select.
  void SelctLevelPannel();

  /// Achievement decisions: the counters kept in the store, the reports through the service.
  /// The bosses, story meetings, level end, credits and cameras call these at their events.
  void TrofeoPrimoImp();
  void TrofeoPianta();
  void TrofeoOcto();
  void TrofeoSlime();
  void TrofeoMegaBoss();
  void TrofeoDoc();
  void TrofeoDocUltimoIncontro();
  void TrofeoDir1();
  void TrofeoDir2();
  void TrofeoammazzaZombi();
  void TrofeoBombe();
  void trofeoArmi();
  void trofeOrda();
  void TrofeoInvincibile();
  void trofeoFine();
  void trofeoContinua();
  void trofeoCamera();

  /// The stars of story level n (1-10) by reference, for the level list and the level end.
  int& Stelle(int n);
  /// Whether a respawn sequence is running.
  bool Respawning() const;

 private:
  Sequence RespawnSequence();
  PlayGameService* Service();
  uint64_t respawn_ = 0;
};

}  // namespace hb
