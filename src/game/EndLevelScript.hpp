#pragma once
#include <string>
#include <vector>

#include "engine/audio/AudioClip.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"

namespace hb {

template <class T>
class ComponentInfo;
class Animator;
class AnimatorCoinRicompensa;
class AudioSource;
class DialogueManager;
class GameManager;
class SavedSystem;
class Text;
class UI_script;

/// The level-end screen of a finished floor (and, on its arena variant, of an arena): it stops
/// the player, rates the floor with one to three stars, counts the coins earned in timed rows
/// (stars, coins, kills, deaths), pays them into the purse, stores the stars, and then offers
/// the way on, a restart and a coin bonus for watching an advert.
class EndLevelScript : public Component {
 public:
  static void Describe(ComponentInfo<EndLevelScript>& info);

  /// Coins the advert bonus pays for each draw 0-4; a draw of 5 keeps the screen's own value.
  static constexpr int kBonus[5] = {200, 300, 400, 400, 500};

  /// The three stars, hidden at start and shown one by one.
  std::vector<Handle<GameObject>> Star;
  /// The floor's title.
  Handle<Text> TextTitolo;
  Handle<GameManager> Manager;
  /// The source of the rows' captions.
  Handle<DialogueManager> DManger;
  /// The coins row, its caption and the coins picked up on the floor.
  Handle<GameObject> Coin;
  Handle<Text> CoinText;
  Handle<Text> CoinLevel;
  /// The kills row, its caption and the kills.
  Handle<GameObject> Enemy;
  Handle<Text> TextTitoloNemici;
  Handle<Text> TextQuantitaNemici;
  /// 0 a star or the deathless badge, 1 a row, 2 the end of the count.
  std::vector<AudioClip*> Clip;
  Handle<AudioSource> Source;
  /// The continue control, shown when the count is done.
  Handle<GameObject> TapButton;
  /// The deaths row, its caption (the screen's own) and the deaths.
  Handle<GameObject> Skull;
  Handle<Text> TextNumeroMorti;
  Handle<Text> TextConteggioMorte;
  /// The badge of a floor finished without a death.
  Handle<GameObject> StarSkull;
  /// The coins the player holds, refreshed every frame.
  Handle<Text> ITuoiCoin;
  /// The HUD, which holds the coins.
  Handle<UI_script> UI;
  /// Coins earned on this screen.
  int counterMonete = 0;
  Handle<Text> TextCounterCoin;
  /// Pulses (trigger "on") each time counterMonete grows.
  Handle<Animator> AnimCoinGuadagnati;
  /// The save slot keeper, emptied when the player goes on.
  Handle<SavedSystem> SSystem;
  /// The draw 0-5 that sets the advert bonus.
  int randomizzaRaddoppio = 0;
  /// The advert bonus in coins; the screen's value stays when the draw is 5.
  int raddoppio = 0;
  /// "+" and the bonus, refreshed every frame.
  Handle<Text> RaddoppiaText;
  /// The advert bonus button: shown at the end of the count, hidden once the bonus is paid.
  Handle<GameObject> ButtonAds;
  /// The coin-reward animation that pays the bonus.
  Handle<AnimatorCoinRicompensa> CoinRicompense;
  /// "+" and the bonus, set when the bonus is paid.
  Handle<Text> RicompensaText;

  void Start() override;
  void Update() override;

  /// The continue button of a floor: goes on to the next one.
  void ADS();
  /// Sends the score, empties the save slot, stores the coins and changes to the next floor
  /// (to the main menu after the tenth).
  void CaricaProssimoLivello();
  /// The continue button of an arena: the arena's waves lead on to the next arena.
  void ProssimaArena();
  /// The restart button: an advert, then RestartLevel.
  void Restart();
  /// Loads the running scene again.
  void RestartLevel();
  /// The bonus button: an advert, then SavedRaddoppio.
  void ADSRaddoppia();
  /// Pays the advert bonus through the coin-reward animation and hides the bonus button.
  void SavedRaddoppio();
  /// Applies the bonus table to the draw again.
  void Raddoppia();

  /// Whether a floor's counts earn the second, resp. third star (each test on its own).
  static bool SecondaStella(const GameManager& gm);
  static bool TerzaStella(const GameManager& gm);
  /// Whether the count has ended (the coins are paid and the stars stored).
  bool Finished() const { return finished_; }

 private:
  Sequence Conteggio();
  void ShowStar(int index, float maxPitch);
  void PlayClip(int index, float pitch);
  void AddCoins(int coins);
  void ShowCounter();
  /// Asks for a rewarded advert; when it is watched to the end, `reward` runs on this screen.
  void RequestAdvert(void (EndLevelScript::*reward)());
  static void Show(Handle<GameObject>& object, bool show);
  bool finished_ = false;
};

}  // namespace hb
