/*
 * Shows the stars of each story floor in the level list and opens floors as they are earned. Start
 * locks the floors from the second on; Update then copies the stars from GameManager every frame,
 * sets the masks over them and unlocks the floor after each one that has a star. SbloccaLivelli
 * only raises the manager's counts, and the next Update turns them into open floors.
 */
#include "game/LevelStar.hpp"

#include <algorithm>

#include "engine/core/GameObject.hpp"
#include "engine/data/ComponentInfo.hpp"
#include "engine/ui/Button.hpp"
#include "game/GameManager.hpp"

namespace hb {

void LevelStar::Describe(ComponentInfo<LevelStar>& info) {
  info.field("Star1", &LevelStar::Star1)
      .field("Star2", &LevelStar::Star2)
      .field("Star3", &LevelStar::Star3)
      .field("Star4", &LevelStar::Star4)
      .field("Star5", &LevelStar::Star5)
      .field("Star6", &LevelStar::Star6)
      .field("Star7", &LevelStar::Star7)
      .field("Star8", &LevelStar::Star8)
      .field("Star9", &LevelStar::Star9)
      .field("Star10", &LevelStar::Star10)
      .field("StelleLV1", &LevelStar::StelleLV1)
      .field("StelleLV2", &LevelStar::StelleLV2)
      .field("StelleLV3", &LevelStar::StelleLV3)
      .field("StelleLV4", &LevelStar::StelleLV4)
      .field("StelleLV5", &LevelStar::StelleLV5)
      .field("StelleLV6", &LevelStar::StelleLV6)
      .field("StelleLV7", &LevelStar::StelleLV7)
      .field("StelleLV8", &LevelStar::StelleLV8)
      .field("StelleLV9", &LevelStar::StelleLV9)
      .field("StelleLV10", &LevelStar::StelleLV10)
      .field("Manager", &LevelStar::Manager)
      .field("livelliOscurati", &LevelStar::livelliOscurati)
      .field("ButtonLevvel", &LevelStar::ButtonLevvel)
      .op("SbloccaLivelli", &LevelStar::SbloccaLivelli);
}

// The floor counts from 1 and is not checked: it must be 1-10, as the table has ten entries.
std::vector<Handle<GameObject>>& LevelStar::Masks(int floor) {
  std::vector<Handle<GameObject>>* all[] = {&Star1, &Star2, &Star3, &Star4, &Star5,
                                            &Star6, &Star7, &Star8, &Star9, &Star10};
  return *all[floor - 1];
}

// Returns a reference so that Update can write the copy through it; the floor must be 1-10 here
// too.
int& LevelStar::Copy(int floor) {
  int* all[] = {&StelleLV1, &StelleLV2, &StelleLV3, &StelleLV4, &StelleLV5,
                &StelleLV6, &StelleLV7, &StelleLV8, &StelleLV9, &StelleLV10};
  return *all[floor - 1];
}

// Entry floor - 1 belongs to the floor in both lists, so floor 2 uses entry 1. Each list is
// checked by itself: a short list or an empty handle skips that part only.
void LevelStar::Lock(int floor, bool locked) {
  const size_t i = static_cast<size_t>(floor - 1);
  if (i < livelliOscurati.size())
    if (GameObject* dark = livelliOscurati[i].Get()) dark->SetActive(locked);
  if (i < ButtonLevvel.size())
    if (Button* b = ButtonLevvel[i].Get()) b->interactable = !locked;
}

void LevelStar::Start() {
  if (!Manager) Manager = FindObjectOfType<GameManager>();
  // Floor 1 is left out, so it keeps the state it has in the scene.
  for (int floor = 2; floor <= kFloors; ++floor) Lock(floor, true);
}

void LevelStar::Update() {
  GameManager* gm = Manager.Get();
  if (!gm) return;
  // The tenth floor's stars show like the others'; it opens nothing after it.
  for (int floor = 1; floor <= kFloors; ++floor) {
    const int s = Copy(floor) = gm->Stelle(floor);
    // A count outside 0-3 leaves the masks as they were.
    if (s >= 0 && s <= 3) {
      std::vector<Handle<GameObject>>& masks = Masks(floor);
      // Mask m covers star m + 1 and stays on while m >= s: with 2 stars, masks 0 and 1 go off and
      // mask 2 stays on.
      for (size_t m = 0; m < masks.size(); ++m)
        if (GameObject* mask = masks[m].Get()) mask->SetActive(static_cast<int>(m) >= s);
    }
    // Update never locks again, so a floor once opened stays open even if the count before it
    // drops to 0.
    if (floor < kFloors && s > 0) Lock(floor + 1, false);
  }
}

void LevelStar::SbloccaLivelli() {
  // Opening every floor must not take away stars already earned.
  GameManager* gm = Manager.Get();
  if (!gm) return;
  // Floors with no stars get 1, while 3 stays 3. Only the manager's fields change here;
  // SalvaLivelli is what stores them.
  for (int floor = 1; floor <= kFloors; ++floor) gm->Stelle(floor) = std::max(gm->Stelle(floor), 1);
}

}  // namespace hb
