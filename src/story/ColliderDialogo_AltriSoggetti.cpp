/*
 * Turns the player's entry into a flag raised on the scene's doctor. The doctor is reached by
 * names alone: FindDoctor looks up its component type and RaiseDoctorFlag sets a field through the
 * type information, so this code does not depend on the doctor's class. OnTriggerEnter handles
 * each meeting switched on for the zone, and Done shows the scream and removes collider and
 * component.
 */
#include "story/ColliderDialogo_AltriSoggetti.hpp"

#include <nlohmann/json.hpp>

#include "engine/core/ComponentRegistry.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Scene.hpp"
#include "engine/core/TypeInfo.hpp"
#include "engine/data/ComponentInfo.hpp"
#include "engine/data/DataError.hpp"
#include "engine/data/LoadContext.hpp"
#include "engine/physics/Collider2D.hpp"
#include "game/GameManager.hpp"
#include "game/names/Tags.hpp"

namespace hb {

namespace {
constexpr int kMeetingPoints = 300;
}  // namespace

void ColliderDialogo_AltriSoggetti::Describe(ComponentInfo<ColliderDialogo_AltriSoggetti>& info) {
  info.field("SoggettoScript", &ColliderDialogo_AltriSoggetti::SoggettoScript)
      .field("DocDialogo1", &ColliderDialogo_AltriSoggetti::DocDialogo1)
      .field("DocDialogoLevel5", &ColliderDialogo_AltriSoggetti::DocDialogoLevel5)
      .field("DocDialogoLevel8", &ColliderDialogo_AltriSoggetti::DocDialogoLevel8)
      .field("DocDialogoLevel9", &ColliderDialogo_AltriSoggetti::DocDialogoLevel9)
      .field("Coll", &ColliderDialogo_AltriSoggetti::Coll)
      .field("SpawnEnemy", &ColliderDialogo_AltriSoggetti::SpawnEnemy)
      .field("ScreemSound", &ColliderDialogo_AltriSoggetti::ScreemSound)
      .field("Manager", &ColliderDialogo_AltriSoggetti::Manager);
}

void ColliderDialogo_AltriSoggetti::Start() {
  Manager = FindObjectOfType<GameManager>();
  Coll = GetComponent<Collider2D>();
  FindDoctor();
  if (GameObject* o = SpawnEnemy.Get()) o->SetActive(false);
  if (GameObject* o = ScreemSound.Get()) o->SetActive(false);
}

void ColliderDialogo_AltriSoggetti::OnTriggerEnter(Collider2D& other) {
  // Destroying may not take effect at once, so done_ turns away an entry that still arrives after
  // the meeting.
  if (done_ || !other.gameObject().CompareTag(Tags::Player)) return;
  GameManager* gm = Manager.Get();
  // The four meetings are separate checks, not alternatives: a zone with two switched on raises
  // both flags.
  if (DocDialogo1) {
    RaiseDoctorFlag("AttivaDialogoDoc1");
    if (GameObject* o = SpawnEnemy.Get()) o->SetActive(true);
    Done();
    if (gm) gm->TrofeoDoc();
  }
  if (DocDialogoLevel5) {
    RaiseDoctorFlag("AttivaDialogo2Doc1");
    Done();
  }
  if (DocDialogoLevel8) {
    RaiseDoctorFlag("AttivaDialogo3Doc1");
    Done();
  }
  if (DocDialogoLevel9) {
    RaiseDoctorFlag("AttivaDialogo4Doc1");
    Done();
    if (gm) gm->TrofeoDocUltimoIncontro();
  }
  // Paid whether or not a meeting took place. A zone with a meeting pays 300 once, as done_ blocks
  // the next entry; one with no meeting switched on stays and pays each time, 900 for three
  // entries.
  if (gm) gm->IncrementaPunti(kMeetingPoints);
}

void ColliderDialogo_AltriSoggetti::FindDoctor() {
  // A map may name the doctor's object: its reference lands on that object's first component.
  if (Component* named = SoggettoScript.Get(); named && named->TypeName() != kDoctorType)
    SoggettoScript = named->gameObject().GetComponentByType(kDoctorType);
  // Still empty when the map named nothing or the named object has no doctor; then the first
  // doctor in the scene is taken.
  if (SoggettoScript) return;
  if (const TypeInfo* doctor = ComponentRegistry::Global().Find(kDoctorType))
    for (Component* c : scene().ComponentsOfType(*doctor)) {
      SoggettoScript = c;
      return;
    }
}

void ColliderDialogo_AltriSoggetti::RaiseDoctorFlag(std::string_view flag) {
  // The doctor may have come into the floor after the zone started.
  if (!SoggettoScript) FindDoctor();
  Component* doctor = SoggettoScript.Get();
  if (!doctor) return;  // no doctor on this floor: nobody comes to talk
  // The flag is looked up by its text, so renaming the doctor's field without changing it here
  // ends in the warning below and no dialogue.
  const FieldInfo* field = doctor->Type().Field(flag);
  if (!field) {
    Log::WarnOnce(std::string("doctor-flag:") + std::string(flag), "object \"", gameObject().Path(),
                  "\": ", doctor->TypeName(), " has no field ", flag);
    return;
  }
  LoadContext ctx;
  ctx.object = doctor->gameObject().Path();
  ctx.component = doctor->TypeName();
  ctx.field = std::string(flag);
  try {
    // Sets the flag through the field's own loader, as if true stood in the data. A field that
    // does not accept it throws DataError, caught here so that play goes on.
    field->load(*doctor, Json(true), ctx);
  } catch (const DataError& e) {
    Log::WarnOnce(std::string("doctor-flag-value:") + std::string(flag), e.what());
  }
}

void ColliderDialogo_AltriSoggetti::Done() {
  done_ = true;
  if (GameObject* o = ScreemSound.Get()) o->SetActive(true);
  if (Collider2D* c = Coll.Get()) Destroy(c);
  // OnTriggerEnter goes on using this component after Done() returns, so it relies on Destroy not
  // freeing it immediately.
  Destroy(this);
}

}  // namespace hb
