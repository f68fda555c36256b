/*
 * Copies a target's position into a path agent's destination, both from the frame update and from
 * a callback that the agent runs at the start of each search. The callback is tied to one agent at
 * a time, and Update moves it when `ai` points elsewhere.
 */
#include "engine/nav/AIDestinationSetter.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"
#include "engine/data/ComponentInfo.hpp"

namespace hb {

void AIDestinationSetter::Describe(ComponentInfo<AIDestinationSetter>& info) {
  info.field("target", &AIDestinationSetter::target)
      .field("ai", &AIDestinationSetter::ai)
      .field("Player", &AIDestinationSetter::Player)
      .field("SeguiPlayer", &AIDestinationSetter::SeguiPlayer)
      .field("playerTag", &AIDestinationSetter::playerTag);
}

void AIDestinationSetter::Apply() {
  GameObject* t = target.Get();
  AIPath* agent = ai.Get();
  if (t && agent) agent->destination = t->transform().Position().xy();
}

void AIDestinationSetter::Start() {
  if (!ai) ai = GetComponent<AIPath>();
  Player = FindWithTag(playerTag);
  if (SeguiPlayer) target = Player;
  Hook();
}

void AIDestinationSetter::OnEnable() {
  // Before the start, `ai` may still be unset; Start fills it in and then hooks itself.
  if (Started()) Hook();
}

void AIDestinationSetter::OnDisable() {
  Unhook();
}

void AIDestinationSetter::Update() {
  if (!ai) ai = GetComponent<AIPath>();
  if (hooked_.Get() != ai.Get()) Hook();  // the agent was changed or went
  Apply();
}

void AIDestinationSetter::Hook() {
  // Dropping the old hook first keeps at most one registered, however often this is called.
  Unhook();
  AIPath* agent = ai.Get();
  if (!agent) return;
  // The hook holds a handle, not a pointer: it does nothing once this setter is gone.
  Handle<AIDestinationSetter> self = this;
  // SearchPath reads the destination after its hooks have run, so the search uses the position
  // written here.
  hookId_ = agent->AddOnSearchPath([self] {
    if (AIDestinationSetter* s = self.Get(); s && s->IsActiveAndEnabled()) s->Apply();
  });
  hooked_ = agent;
}

void AIDestinationSetter::Unhook() {
  if (AIPath* agent = hooked_.Get()) agent->RemoveOnSearchPath(hookId_);
  hooked_.Reset();
  hookId_ = 0;
}

}  // namespace hb
