/*
 * Runs a path-following enemy from its distance to the player, in three passes per frame. Path
 * sets facing, animation, sound and firing, Vita runs the inherited life handling, and Reposition
 * picks the agent's destination. Path lets the agent move but does not say where to, while
 * Reposition says where to but does not let it move, so the chase needs both. Vivo gates those
 * two, which leaves a dead enemy with Vita alone.
 */
#include "enemies/Enemy_Ai_WitchPath.hpp"

#include "audio/SoundManager.hpp"
#include "effects/SimpleFlash.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"
#include "engine/data/ComponentInfo.hpp"
#include "engine/nav/AIDestinationSetter.hpp"
#include "engine/nav/AIPath.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/render/Animator.hpp"
#include "engine/time/Time.hpp"
#include "engine/ui/Image.hpp"
#include "game/GameManager.hpp"
#include "game/names/Tags.hpp"

namespace hb {

void Enemy_Ai_WitchPath::Describe(ComponentInfo<Enemy_Ai_WitchPath>& info) {
  info.field("Nemico", &Enemy_Ai_WitchPath::Nemico)
      .field("Robot", &Enemy_Ai_WitchPath::Robot)
      .field("Droide", &Enemy_Ai_WitchPath::Droide)
      .field("Destinazione", &Enemy_Ai_WitchPath::Destinazione)
      .field("Destination", &Enemy_Ai_WitchPath::Destination)
      .field("aiPath", &Enemy_Ai_WitchPath::aiPath)
      .field("anim", &Enemy_Ai_WitchPath::anim)
      .field("Health", &Enemy_Ai_WitchPath::Health)
      .field("Danno", &Enemy_Ai_WitchPath::Danno)
      .field("Flash", &Enemy_Ai_WitchPath::Flash)
      .field("HelthBar", &Enemy_Ai_WitchPath::HelthBar)
      .field("HelthBarGameobject", &Enemy_Ai_WitchPath::HelthBarGameobject)
      .field("Manager", &Enemy_Ai_WitchPath::Manager)
      .field("morto", &Enemy_Ai_WitchPath::morto)
      .field("Body", &Enemy_Ai_WitchPath::Body)
      .field("Coll", &Enemy_Ai_WitchPath::Coll)
      .field("Player", &Enemy_Ai_WitchPath::Player)
      .field("DistanzaInizioInseguimento", &Enemy_Ai_WitchPath::DistanzaInizioInseguimento)
      .field("DistanzaAttacco", &Enemy_Ai_WitchPath::DistanzaAttacco)
      .field("TempoSparo", &Enemy_Ai_WitchPath::TempoSparo)
      .field("TimeShoot", &Enemy_Ai_WitchPath::TimeShoot)
      .field("SManager", &Enemy_Ai_WitchPath::SManager)
      .field("Colpito", &Enemy_Ai_WitchPath::Colpito)
      .field("SoundFly", &Enemy_Ai_WitchPath::SoundFly)
      .field("segnalatoreMappa", &Enemy_Ai_WitchPath::segnalatoreMappa)
      .field("PlayerHit", &Enemy_Ai_WitchPath::PlayerHit)
      .field("Vivo", &Enemy_Ai_WitchPath::Vivo)
      .field("EnemyMark", &Enemy_Ai_WitchPath::EnemyMark)
      .field("ChangeSegui", &Enemy_Ai_WitchPath::ChangeSegui)
      .field("NormalRobot", &Enemy_Ai_WitchPath::NormalRobot)
      .op("Restart", &Enemy_Ai_WitchPath::Restart)
      .op("Path", &Enemy_Ai_WitchPath::Path)
      .op("Vita", &Enemy_Ai_WitchPath::Vita)
      .op("Reposition", &Enemy_Ai_WitchPath::Reposition);
}

void Enemy_Ai_WitchPath::Start() {
  StartLife();
  // Looked up once; if no object carries the tag, Path leaves out the firing part.
  PlayerHit = FindWithTag(Tags::PlayerHit);
}

void Enemy_Ai_WitchPath::Update() {
  Path();
  Vita();
  Reposition();
}

void Enemy_Ai_WitchPath::ShowSoundFly(bool on) {
  if (GameObject* s = SoundFly.Get()) s->SetActive(on);
}

void Enemy_Ai_WitchPath::Path() {
  if (!Vivo) return;
  GameObject* player = Player.Get();
  if (!player) return;
  const Vec3 pp = player->transform().Position();
  const Vec2 target{pp.x, pp.y};
  const float d = DistanceTo(target);
  const float D = DistanzaInizioInseguimento;
  AIPath* agent = aiPath.Get();
  const Vec2 v = agent ? agent->velocity() : Vec2{};
  const Vec2 desired = agent ? agent->desiredVelocity() : Vec2{};

  // Facing is 1 if the agent wants to go right or the player stands to the right, and -1 only when
  // both fail. An enemy at x = 5 heading left while the player is at x = 8 still faces 1.
  Face(desired.x >= 0.01f || target.x > BodyPosition().x ? 1.0f : -1.0f);
  // Walk animation and sound are switched on first, and the tests below take them back, so the
  // order of these steps decides the result.
  AnimBool("run", true);
  ShowSoundFly(true);
  if (v.x == 0) {
    AnimBool("run", false);
    ShowSoundFly(false);
  }
  // Once the chase began the agent never stops moving while the enemy lives.
  if (d <= D) {
    ShowMarker(true);
    SetCanMove(true);
  }
  // The bar appears later than the marker: with a chase distance of 10, the marker shows at 10 and
  // the bar at 6. Walking out again does not hide the bar in this pass; OnDeath does.
  if (d <= D - 4) ShowBar(true);
  // Overrides the sound switched on above, so an enemy that is walking home beyond the chase
  // distance is silent.
  if (d >= D) ShowSoundFly(false);

  // The countdown to the next shot runs only while the hit box is in range.
  if (GameObject* hit = PlayerHit.Get(); hit && !Droide) {
    const Vec3 hp = hit->transform().Position();
    if (DistanceTo({hp.x, hp.y}) <= DistanzaAttacco) {
      // With the defaults TimeShoot starts at 0, so the first frame in range fires at once, and
      // the next shot follows after 2 s spent in range.
      TimeShoot -= Time::deltaTime();
      if (TimeShoot <= 0) {
        // Only the animation is triggered here; no bullet is created in this class.
        if (Animator* a = anim.Get()) a->SetTrigger("shoot");
        TimeShoot = TempoSparo;
      }
    }
  }
  if (Robot) {
    if (NormalRobot) {
      // Two thresholds keep "attiva" from flickering at the border. With a chase distance of 10 it
      // turns on at 12 or nearer and off at 15 or farther, and in between it keeps its last value.
      if (d <= D + 2)
        AnimBool("attiva", true);
      else if (d >= D + 5)
        AnimBool("attiva", false);
    }
    if (d <= 3) AnimBool("attack", true);
  }
  // Gives "run" back to an agent moving straight up or down, which the v.x test above had cleared.
  // A v.y of exactly 0 passes here as well, so the next line has to follow and clear the flag for
  // an agent fully at rest.
  if (v.y > 0.01f || v.y < 0.001f) AnimBool("run", true);
  if (v.x == 0 && v.y == 0) AnimBool("run", false);
}

void Enemy_Ai_WitchPath::Reposition() {
  if (!Vivo) return;
  AIDestinationSetter* setter = Destinazione.Get();
  GameObject* player = Player.Get();
  if (!setter || !player) return;
  const Vec3 pp = player->transform().Position();
  const Vec3 me = transform().Position();
  const float d = Vec2::Distance({pp.x, pp.y}, {me.x, me.y});
  // Both tests include equality, so at exactly the chase distance the second one runs last and
  // sends the enemy home. The distance is measured from the transform and ignores z.
  if (d <= DistanzaInizioInseguimento) {
    setter->SeguiPlayer = true;
    setter->target = player;
  }
  // Out of reach he walks home and stands there.
  if (d >= DistanzaInizioInseguimento) {
    // This also applies before the first chase, so home is the target from the start if the player
    // is far away.
    setter->target = Destination;
    setter->SeguiPlayer = false;
  }
}

void Enemy_Ai_WitchPath::OnDeath() {
  // Path returns early once Vivo is false and would no longer switch anything off, so the bar and
  // the flying sound are hidden here.
  ShowBar(false);
  ShowSoundFly(false);
}

}  // namespace hb
