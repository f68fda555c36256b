/*
 * Bullets and blasts both end in Hit, which takes the life, gives the visible reaction and decides
 * death. Each hit restarts the countdown in barLeft_, and Update hides the bar when it runs out.
 * Once dead_ is set, Hit and Update both return at once, so the kill is counted a single time. The
 * break animation then reaches SpwnObject for the drop and Dext for the removal.
 */
#include "enemies/TrainingTarget.hpp"

#include "effects/SimpleFlash.hpp"
#include "engine/data/ComponentInfo.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/physics/Collision2D.hpp"
#include "engine/render/Animator.hpp"
#include "engine/time/Random.hpp"
#include "engine/time/Time.hpp"
#include "engine/ui/Image.hpp"
#include "game/GameManager.hpp"
#include "game/names/Tags.hpp"
#include "game/names/TemplateNames.hpp"

namespace hb {

void TrainingTarget::Describe(ComponentInfo<TrainingTarget>& info) {
  info.field("Vita", &TrainingTarget::Vita)
      .field("VitaMassima", &TrainingTarget::VitaMassima)
      .field("DannoEsplosione", &TrainingTarget::DannoEsplosione)
      .field("DannoBomba", &TrainingTarget::DannoBomba)
      .field("BarraVita", &TrainingTarget::BarraVita)
      .field("BarraVitaCompleta", &TrainingTarget::BarraVitaCompleta)
      .field("anim", &TrainingTarget::anim)
      .field("flash", &TrainingTarget::flash)
      .field("Manager", &TrainingTarget::Manager)
      .field("barTime", &TrainingTarget::barTime)
      .op("SpwnObject", &TrainingTarget::SpwnObject)
      .op("Dext", &TrainingTarget::Dext);
}

void TrainingTarget::Start() {
  Manager = FindObjectOfType<GameManager>();
  if (!anim) anim = GetComponent<Animator>();
  if (!flash) flash = GetComponent<SimpleFlash>();
  if (GameObject* bar = BarraVitaCompleta.Get()) bar->SetActive(false);
}

void TrainingTarget::Update() {
  // Returning on a spent countdown means the bar is hidden once, in the frame that crosses zero.
  if (dead_ || barLeft_ <= 0) return;
  barLeft_ -= Time::deltaTime();
  if (barLeft_ <= 0)
    if (GameObject* bar = BarraVitaCompleta.Get()) bar->SetActive(false);
}

void TrainingTarget::OnCollisionEnter(Collision2D& collision) {
  if (!collision.gameObject().CompareTag(Tags::Bullet)) return;
  // A bullet takes 5 life when no manager was found.
  GameManager* gm = Manager.Get();
  // The damage is the weapon active at the moment of impact.
  Hit(gm ? gm->DannoArma : 5.0f);
}

void TrainingTarget::OnTriggerEnter(Collider2D& other) {
  const std::string& tag = other.gameObject().Tag();
  if (tag == Tags::Bomba)
    Hit(DannoBomba);
  else if (tag == Tags::Explosion)
    Hit(DannoEsplosione);
}

void TrainingTarget::Hit(float damage) {
  if (dead_) return;
  // With the defaults, a blast takes 60 to 20 and leaves the bar a third full; a second gives -20
  // and breaks the target.
  Vita -= damage;
  if (SimpleFlash* f = flash.Get()) f->Flash();
  if (Animator* a = anim.Get()) a->SetTrigger("hit");
  if (GameObject* bar = BarraVitaCompleta.Get()) bar->SetActive(true);
  barLeft_ = barTime;
  // A zero or negative maximum shows an empty bar instead of dividing by it.
  if (Image* fill = BarraVita.Get()) fill->SetFillAmount(VitaMassima > 0 ? Vita / VitaMassima : 0);
  if (Vita > 0) return;
  dead_ = true;
  if (GameObject* bar = BarraVitaCompleta.Get()) bar->SetActive(false);
  if (Collider2D* c = GetComponent<Collider2D>()) c->SetEnabled(false);
  gameObject().SetTag(std::string(Tags::Untagged));  // no longer a target for aim assist
  if (GameManager* gm = Manager.Get()) gm->NemicoUcciso();
  // With an animator the drop waits for the break animation; without one no animation can call
  // SpwnObject, so it is called here.
  if (Animator* a = anim.Get())
    a->SetBool("dex", true);
  else
    SpwnObject();
}

void TrainingTarget::SpwnObject() {
  // Hearts a third of the time, coins otherwise.
  Instantiate(Random::Range(0, 3) == 0 ? TemplateNames::Cuore : TemplateNames::CoinReward,
              transform().Position(), 0.0f);
}

void TrainingTarget::Dext() {
  Destroy(&gameObject());
}

}  // namespace hb
