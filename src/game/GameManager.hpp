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

  int Level = 0;
  std::string TitoloMappa;
  std::string Prossimolivello;
  int PlayerVitaMassima = 3;
  Handle<PlayerMove> Playerscript;
  float TempoBloccoPlayer = 0;
  bool PlayerBlock = false;
  float TempoDiAttesaDeath = 1.0f;
  int CounterEnemy = 0;
  Handle<PlayGameService> PlayerService;
  int SelectJoypad = 0;
  int MiraAssistita = 0;
  Handle<SoundManager> SManager;
  int numeroArma = 0;
  float DannoArma = 0;
  float DannoBoss = 0;
  std::vector<const Sprite*> ImmagineArma;
  float TimeShoot = 0;
  bool TreColpi = false;
  bool QuartaArma = false;
  bool QuintaArma = false;
  int SecondaArma = 0;
  int PrimaArma = 0;
  float ResistenzaWeapon = 0;
  float QuantitaDiresistenza = 0;
  float ResistenzaPrimaArma = 0;
  float ResistenzasecondaArma = 0;
  bool Menu = false;
  std::string Messagge;
  int SpecialDrone = 0;
  int ArmaSpeciale1 = 0, ArmaSpeciale2 = 0, ArmaSpeciale3 = 0, ArmaSpeciale4 = 0, ArmaSpeciale5 = 0,
      ArmaSpeciale6 = 0;
  int StelleLV1 = 0, StelleLV2 = 0, StelleLV3 = 0, StelleLV4 = 0, StelleLV5 = 0, StelleLV6 = 0,
      StelleLV7 = 0, StelleLV8 = 0, StelleLV9 = 0, StelleLV10 = 0;
  int CoinLevel = 0;
  int EnemyConteggio = 0;
  int SecondaStellaMassimoNemici = 0, SecondaStellaMassimoCoin = 0, SecondaStellaMassimoMorti = 0;
  int TerzaStellaMassimoNemici = 0, TerzaStellaMassimoCoin = 0, TerzaStellaMassimoMorti = 0;
  int NumeroLivello = 0;
  int ContDeath = 0;
  int SalvaDrone = 0;
  float DroneFillMouth = 0;
  int BombaEmp = 0;
  int Punteggio = 0;
  int AreaSegreta = 0;
  int zombi = 0, AcquistoBombe = 0, AquistoArmi = 0, Orde = 0, invincibile = 0;
  int SavedLanguage = 0;
  float VelocitaSottotitoli = 0;  // "VelocitàSottotitoli" in data and in the store
  int Salvaintro = 0;
  int intSaveTutoWeapon = 0;
  bool DistruggiTuttoArena = false;
  bool ArenaStop = false;
  bool InArena = false;
  int NumeroArma1 = 0, NumeroArma2 = 0;
  int playerVita = 0;
  int arenaMode = 0;

  void Awake() override;
  void Start() override;
  void Update() override;

  void Load();
  void NumberLevel();
  void PhisicsCollider();
  void BloccaPlayer();
  void RiattivaPlayer();
  void Arma();
  void WeaponSelect();
  void ChangeWeapon();
  void SaveWeapon();
  void SalvaArmaSpeciale();
  void ResettaWeapon();
  void ArenaModes();
  void NemicoUcciso();
  void IncrementaPunti(int punti);
  void SalvaClassifa();
  void SecretAreaScoperte();
  void VitaMassimaP();
  void RechargeHelthPlayer();
  void SavedPlayerVita();
  void Respawn();
  void CambiaScena(std::string NomeScena);
  void Messaggio(std::string testo);
  void SalvaLivelli();
  void SavedLevel();
  void SpawnDrone();
  void DroneSaved();
  void SalvaEMP();
  void MiraAssistitaSelected();
  void SalvaJoypadMode();
  void SalvaLingu();
  void SalvaVelocitaSottotitoli();
  void SaltaIntro();
  void TutoArma();
  void SelctLevelPannel();

  // Achievement decisions: counters kept in the store, reports through the service.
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
