#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "engine/math/Vec2.hpp"

namespace hb {

template <class T>
class ComponentInfo;
class AudioSource;
class FollowCamera;
class RectTransform;
class Text;

/// The credits: a tall text that scrolls up and stops. In the main menu they close 5 s after
/// the text stops (or with their exit button) and start from the bottom when opened again. At
/// the end of the game (`Ingame`) they wait 4 s while the camera drifts up, scroll, show the
/// way back to the menu 10 s into the scroll, and 5 s after the text stops place the level-end
/// screen, once. They run on real time, so nothing that slows or stops the game holds them.
class CreditiScript : public Component {
 public:
  static void Describe(ComponentInfo<CreditiScript>& info);

  /// Hidden while the credits run; the first two entries count.
  std::vector<Handle<GameObject>> OggettiDaDisattivare;
  Handle<AudioSource>
      SoudTrack;  ///< silent while the credits run; the scene services' music when left empty
  Handle<Text> CreditiText;       ///< the scrolling text (what is under it scrolls with it)
  float Speed = 120.0f;           ///< canvas units a second, now
  Vec2 Pos;                       ///< where the text starts, taken at the first start
  float StopPoint = 2000.0f;      ///< the text's height where it stops, canvas units
  float velocity = 0.0f;          ///< the scroll speed to come back to
  Handle<GameObject> ButtonExit;  ///< the exit (the menu) or the way back to the menu (the end)
  bool Ingame = false;            ///< the end-of-game credits
  Handle<FollowCamera> TransformCamera;  ///< drifts up at the end; the scene's when left empty
  float velocitaCamera = 0.5f;           ///< world units a second
  Handle<GameObject> PosCam;             ///< the camera stops at its height
  bool StopEnd = false;                  ///< the level-end screen has been placed
  /// The credits' own music and the name of its track: played while they run where the game
  /// has the track, none where it has not.
  Handle<AudioSource> Musica;
  std::string BranoMusica = "music_credits";

  void Start() override;
  void Update() override;

  /// Begins showing the credits (the menu calls it after showing their object).
  void Attiva();
  /// Closes the menu credits: the text back at the bottom, the menu and its music back.
  void Disattiva();
  void AttivaSpeed();
  void attivaBtnExit();
  /// The end-of-game credits are over: the level-end screen, once.
  void EndLevel();
  void InGame();
  /// One frame's check of the stop point.
  void Credit();

 private:
  Sequence After(float seconds, std::string op);
  RectTransform* TextRect() const;
  void ShowObjects(bool show);
  bool stopRequested_ = false;  // the closing after the stop is on its way
};

}  // namespace hb
