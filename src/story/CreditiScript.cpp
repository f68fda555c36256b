/*
 * Scrolls the credits text up to StopPoint and then closes, in one of two modes. Without Ingame it
 * is a screen that resets and hides itself; with Ingame the start is delayed, the camera rises too
 * and the end-of-level template is placed. Start prepares both through InGame and Attiva, and
 * Update scrolls while Credit watches for the end. Delayed steps go through After, which calls
 * operations by name, so its strings must match Describe. Waits and movement use real time, so
 * slowed or paused game time does not hold them up.
 */
#include "story/CreditiScript.hpp"

#include <algorithm>

#include "engine/audio/AudioSource.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/data/AssetCatalog.hpp"
#include "engine/data/ComponentInfo.hpp"
#include "engine/render/FollowCamera.hpp"
#include "engine/time/Time.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "game/GameManager.hpp"
#include "game/names/TemplateNames.hpp"
#include "story/ShipAnimationEvent.hpp"

namespace hb {

void CreditiScript::Describe(ComponentInfo<CreditiScript>& info) {
  info.field("OggettiDaDisattivare", &CreditiScript::OggettiDaDisattivare)
      .field("SoudTrack", &CreditiScript::SoudTrack)
      .field("CreditiText", &CreditiScript::CreditiText)
      .field("Speed", &CreditiScript::Speed)
      .field("Pos", &CreditiScript::Pos)
      .field("StopPoint", &CreditiScript::StopPoint)
      .field("velocity", &CreditiScript::velocity)
      .field("ButtonExit", &CreditiScript::ButtonExit)
      .field("Ingame", &CreditiScript::Ingame)
      .field("TransformCamera", &CreditiScript::TransformCamera)
      .field("velocitaCamera", &CreditiScript::velocitaCamera)
      .field("PosCam", &CreditiScript::PosCam)
      .field("StopEnd", &CreditiScript::StopEnd)
      .field("Musica", &CreditiScript::Musica)
      .field("BranoMusica", &CreditiScript::BranoMusica)
      .op("Attiva", &CreditiScript::Attiva)
      .op("Disattiva", &CreditiScript::Disattiva)
      .op("AttivaSpeed", &CreditiScript::AttivaSpeed)
      .op("attivaBtnExit", &CreditiScript::attivaBtnExit)
      .op("EndLevel", &CreditiScript::EndLevel)
      .op("InGame", &CreditiScript::InGame)
      .op("Credit", &CreditiScript::Credit);
}

RectTransform* CreditiScript::TextRect() const {
  Text* t = CreditiText.Get();
  return t ? t->gameObject().GetComponent<RectTransform>() : nullptr;
}

Sequence CreditiScript::After(float seconds, std::string op) {
  co_await WaitRealtime(seconds);
  CallOp(op);
}

void CreditiScript::ShowObjects(bool show) {
  // Touches the first two entries at most: a shorter list is fine, and a third object would be
  // left alone.
  for (size_t i = 0; i < std::min<size_t>(2, OggettiDaDisattivare.size()); ++i)
    if (GameObject* o = OggettiDaDisattivare[i].Get()) o->SetActive(show);
}

void CreditiScript::Start() {
  if (RectTransform* r = TextRect()) Pos = r->anchoredPosition;
  // Keeps the configured speed, because InGame and Credit set Speed to 0. It has to be taken
  // before InGame() runs below, or AttivaSpeed would bring back 0.
  velocity = Speed;
  if (Ingame && !TransformCamera) TransformCamera = FindObjectOfType<FollowCamera>();
  // The scene's music lives inside its services, which a map cannot name.
  if (!SoudTrack)
    if (GameObject* music = scene().Find("LevelServices/Music"))
      SoudTrack = music->GetComponent<AudioSource>();
  // The credits' music, where the game has the track.
  if (AudioSource* m = Musica.Get()) {
    AudioClip* clip =
        BranoMusica.empty() ? nullptr : Engine::Current().assets().FindSound(BranoMusica);
    // A missing track leaves a null clip, which Attiva checks before playing.
    m->clip = clip;
  }
  InGame();
  Attiva();
}

void CreditiScript::InGame() {
  if (!Ingame) return;
  if (GameObject* b = ButtonExit.Get()) b->SetActive(false);
  // The camera stops following its target, so that Update alone can raise it.
  if (FollowCamera* cam = TransformCamera.Get()) cam->Follow = nullptr;
  Speed = 0;
  // The text stands still for 4 seconds. AttivaSpeed then waits 10 more for the exit button, so in
  // this mode it appears after about 14 seconds, against half a second otherwise.
  StartSequence(After(4.0f, "AttivaSpeed"));
}

void CreditiScript::Attiva() {
  ShowObjects(false);
  if (AudioSource* s = SoudTrack.Get()) s->SetEnabled(false);
  if (AudioSource* m = Musica.Get())
    if (m->clip && !m->IsPlaying()) m->Play();
  if (!Ingame) StartSequence(After(0.5f, "attivaBtnExit"));
}

void CreditiScript::AttivaSpeed() {
  Speed = velocity;
  if (Ingame) StartSequence(After(10.0f, "attivaBtnExit"));
}

void CreditiScript::attivaBtnExit() {
  if (GameObject* b = ButtonExit.Get()) b->SetActive(true);
}

void CreditiScript::Update() {
  // Checked before the text moves, so it can overshoot by one step: with StopPoint 1000, a text at
  // 998 moving by 4 reaches 1002 and is stopped on the next frame.
  Credit();
  const float dt = Time::unscaledDeltaTime();
  if (RectTransform* r = TextRect()) r->anchoredPosition.y += Speed * dt;
  if (!Ingame) return;
  FollowCamera* cam = TransformCamera.Get();
  GameObject* stop = PosCam.Get();
  if (!cam || velocitaCamera == 0) return;
  Transform& t = cam->transform();
  Vec3 p = t.Position();
  p.y += velocitaCamera * dt;
  // Clamps to the stop's height and ends the climb for good by zeroing the speed. At 9.95 with a
  // step of 0.1 and a stop at 10, the camera lands on 10, not 10.05. Without a stop it keeps
  // rising.
  if (stop && p.y >= stop->transform().Position().y) {
    p.y = stop->transform().Position().y;
    velocitaCamera = 0;
  }
  t.SetPosition(p);
}

void CreditiScript::Credit() {
  RectTransform* r = TextRect();
  if (!r || r->anchoredPosition.y < StopPoint) return;
  // Repeated on every frame past the end, so a late AttivaSpeed cannot set the text moving again.
  Speed = 0;
  // One closing on its way is enough: the first one closes the credits.
  if (stopRequested_) return;
  stopRequested_ = true;
  StartSequence(After(5.0f, Ingame ? "EndLevel" : "Disattiva"));
}

void CreditiScript::Disattiva() {
  // Puts text, speed and the closing flag back to their starting state, so that a later showing
  // scrolls from the beginning and can close again.
  if (RectTransform* r = TextRect()) r->anchoredPosition = Pos;
  Speed = velocity;
  stopRequested_ = false;
  ShowObjects(true);
  if (GameObject* b = ButtonExit.Get()) b->SetActive(false);
  if (AudioSource* m = Musica.Get()) m->Stop();
  gameObject().SetActive(false);
  if (AudioSource* s = SoudTrack.Get()) {
    // Attiva had disabled this source; it is enabled before being asked to play.
    s->SetEnabled(true);
    if (!s->IsPlaying()) s->Play();
  }
}

void CreditiScript::EndLevel() {
  // Can be reached by name as well as from Credit's timer; StopEnd lets only the first call place
  // the end-of-level object.
  if (StopEnd) return;
  ShowObjects(true);
  gameObject().SetActive(false);
  Instantiate(TemplateNames::EndLevel);
  StopEnd = true;
  if (ShipAnimationEvent* ship = FindObjectOfType<ShipAnimationEvent>(true)) ship->RiattivaPlayer();
  if (GameManager* gm = FindObjectOfType<GameManager>()) gm->trofeoContinua();
}

}  // namespace hb
