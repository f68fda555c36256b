#pragma once
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"

namespace hb {

template <class T>
class ComponentInfo;
struct Sprite;
class Image;
class Text;
class Button;
class Animator;
class GameManager;
class PlayerMove;

/// The in-game overlay: hearts and heart containers, the extra-heart bar, the two weapon slots
/// with the weapon panel and the wear bar, coins, the EMP button, the shield bar, the drone
/// battery and the pause button. It also keeps the coins held and the extra-heart bar.
class UI_script : public Component {
 public:
  static void Describe(ComponentInfo<UI_script>& info);

  std::vector<Handle<Image>> Heart;  // icons 0-10
  Handle<Image> CounterEL;
  float Fill = 0.0f;
  int Vita = 0;
  Handle<PlayerMove> Player;
  std::vector<Handle<GameObject>> CuoriExtra;
  int ExtraVita = 0;
  float CounterExtraLife = 0;
  Handle<GameManager> Manager;
  Handle<Button> Weapon1Button;
  Handle<Image> WeaponIm1;
  Handle<Button> Weapon2Button;
  Handle<Image> WeaponIm2;
  Handle<Animator> AnimButtWeapon;
  bool Disattivo = true;
  Handle<Image> ResistenzaArma;
  float ResistenzaA = 0;
  float Timer_ = 0;
  bool TimerAttivo = false;
  Handle<Text> TextCoin;
  int NumberCoin = 0;
  int coinLevel = 0;
  Handle<Image> Line;  // drone battery bar; its fill is the battery 0-1
  Handle<GameObject> DroneGameobject;
  std::vector<const Sprite*> PowerUpSprite;  // 0 no bomb, 1 bomb ready
  Handle<Image> TastoPowUP;
  int countPower = 0;
  Handle<Image> Scudo;
  Handle<GameObject> ButtonPremio;
  Handle<GameObject> Dito;

  void Awake() override;
  void Start() override;
  void Update() override;

  void Weapon1();
  void Weapon2();
  void BombaEMP();
  void PauseBu();
  void SavedCoin();
  void SalvaExtraCounter();
  void PremioBActive();
  void PremioBDeactive();
  void AttivaButtonAiuto();

 private:
  void ClosePanel();
  static void Show(GameObject* o, bool show);
};

}  // namespace hb
