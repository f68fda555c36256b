/*
 * Moves the player to a set point once he enters the trigger. Start looks up the player and his
 * movement script, OnTriggerEnter filters by tag and starts Beam, and Beam runs as a sequence
 * across frames: hold and animate, wait, fade, wait, move. The move comes last, 1.5 seconds after
 * entry, so that the fade is already under way when he changes place.
 */
#include "story/TeleportPlayer.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/data/ComponentInfo.hpp"
#include "engine/physics/Collider2D.hpp"
#include "game/names/Tags.hpp"
#include "game/names/TemplateNames.hpp"
#include "player/PlayerMove.hpp"

namespace hb {

void TeleportPlayer::Describe(ComponentInfo<TeleportPlayer>& info) {
  info.field("Player", &TeleportPlayer::Player)
      .field("TeleportPoint", &TeleportPlayer::TeleportPoint)
      .field("Playerscript", &TeleportPlayer::Playerscript);
}

void TeleportPlayer::Start() {
  // Both lookups replace whatever the fields held before. TeleportPoint is not looked up, so it
  // has to be set from outside.
  Player = FindWithTag(Tags::Player);
  Playerscript = FindObjectOfType<PlayerMove>();
}

void TeleportPlayer::OnTriggerEnter(Collider2D& other) {
  // Other colliders, such as those of enemies or shots without the player's tag, do not start the
  // beam.
  if (!other.gameObject().CompareTag(Tags::Player)) return;
  StartSequence(Beam());
}

Sequence TeleportPlayer::Beam() {
  // The hold and the animation start before the first wait, so they cover the whole delay. Without
  // a movement script this step is skipped, and the fade and the move still follow.
  if (PlayerMove* p = Playerscript.Get()) {
    p->DisaibleDPlayer();
    p->AnimationTeleportAndata();
  }
  co_await Wait(1.0f);
  Instantiate(TemplateNames::Fade);
  co_await Wait(0.5f);
  // The handles are read only now, after both waits, because either object may have gone during
  // those 1.5 seconds; a raw pointer taken at the start could be stale. If one is missing, the
  // fade has played but nobody is moved.
  GameObject* p = Player.Get();
  GameObject* to = TeleportPoint.Get();
  if (p && to) p->transform().SetPosition(to->transform().Position());
}

}  // namespace hb
