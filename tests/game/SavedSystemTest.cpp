// The save keeper's rules that need no floor to walk: the slot outside the story floors, its
// clearing, the first start, a fresh start from the level list and the menu's continue button.
#include "engine/ui/Button.hpp"
#include "game/SavedCollider.hpp"
#include "game/SavedSystem.hpp"
#include "game/StoreKeyTable.hpp"
#include "support/GameFixture.hpp"

namespace hb {
namespace {

// The tests talk to the save keeper through the store: they write keys, build a floor or the menu,
// call the keeper and read the keys back. BuildFloor also steps one frame, so values meant for the
// keeper's start must be stored before it is called.
class SavedSystemTest : public test::GameFixture {
 protected:
  /// A floor with the save keeper and a save station, built like a loaded scene.
  void BuildFloor(int level, bool menu = false) {
    Template("Fade");
    Template("LoadingBar");
    Build([&] {
      gm->Level = level;
      // The game manager and the keeper each have a menu flag, and both are set to the same value
      // here, before the first step.
      gm->Menu = menu;
      saves = scene->CreateObject("SavedSystem")->AddComponent<SavedSystem>();
      saves->InMenu = menu;
      if (menu) {
        GameObject* b = scene->CreateObject("Continue");
        saves->ContinueB = b->AddComponent<Button>();
      } else {
        station = scene->CreateObject("SaveStation")->AddComponent<SavedCollider>();
      }
    });
    Step();
  }
  // A menu build leaves station as it was, and a floor build leaves ContinueB unset, so use each
  // only after the matching build.
  SavedSystem* saves = nullptr;
  SavedCollider* station = nullptr;
};

TEST_F(SavedSystemTest, ASaveOutsideTheStoryFloorsKeepsTheCountsButNoPositionAndLoadsNothing) {
  BuildFloor(20);
  gm->ContDeath = 4;
  gm->EnemyConteggio = 9;
  saves->Salva();
  EXPECT_EQ(store().GetInt("Salvataggio"), 20);
  EXPECT_EQ(store().GetInt("NumeroMorti"), 4);
  EXPECT_EQ(store().GetInt("NemiciUccisi"), 9);
  EXPECT_FALSE(store().HasKey("playersX20"));
  // Attivo is put to 0 first, so that a continue which went ahead and marked the slot active would
  // show up in the next check.
  store().SetInt("Attivo", 0);
  saves->StarLoadMenu();
  EXPECT_EQ(store().GetInt("Attivo"), 0) << "continuing it does nothing";
  EXPECT_EQ(Count("LoadingBar"), 0);
}

TEST_F(SavedSystemTest, CompletingTheFloorEmptiesTheSlot) {
  BuildFloor(3);
  gm->ContDeath = 2;
  saves->Salva();
  ASSERT_EQ(store().GetInt("Salvataggio"), 3);
  // The position keys end in the floor's number, so floor 3 uses playersX3, playersY3 and
  // playersZ3.
  ASSERT_TRUE(store().HasKey("playersX3"));
  saves->resetPosition();
  for (const char* key : {"Salvataggio", "NemiciUccisi", "NumeroMorti"})
    EXPECT_EQ(store().GetInt(key), 0) << key;
  for (const char* key : {"playersX3", "playersY3", "playersZ3"})
    EXPECT_EQ(store().GetFloat(key), 0.0f) << key;
  EXPECT_EQ(saves->Salvataggio, 0);
}

TEST_F(SavedSystemTest, TheFirstStartSetsFullVolumeOnce) {
  BuildFloor(1);
  EXPECT_EQ(store().GetFloat("volumeValue"), 1.0f);
  EXPECT_EQ(store().GetInt("PrimoAvvio"), 1);
  EXPECT_EQ(saves->volumeValue, 1.0f);
}

TEST_F(SavedSystemTest, ALaterStartKeepsTheStoredVolume) {
  // With PrimoAvvio already 1 the start does not count as the first, so the stored 0.3 must
  // survive instead of being replaced by 1.
  store().SetInt("PrimoAvvio", 1);
  store().SetFloat("volumeValue", 0.3f);
  BuildFloor(1);
  EXPECT_EQ(saves->volumeValue, 0.3f);
  saves->volumeValue = 0.6f;
  saves->Salvavolume();
  EXPECT_EQ(store().GetFloat("volumeValue"), 0.6f);
}

TEST_F(SavedSystemTest, EnteringTheSavedFloorFromTheLevelListStartsItFresh) {
  // The slot holds this floor, but the menu's level list stored Attivo 0.
  store().SetInt("Salvataggio", 3);
  store().SetInt("NumeroMorti", 5);
  store().SetInt("Attivo", 0);
  BuildFloor(3);
  // The further frames give a restore or a fade time to appear, so the checks below do not pass
  // merely because they came too early.
  Step(3);
  EXPECT_FALSE(saves->InCaricamento);
  EXPECT_EQ(gm->ContDeath, 0);
  EXPECT_NE(scene->FindObjectOfType<SavedCollider>(), nullptr) << "its station still saves";
  EXPECT_EQ(Count("Fade"), 0);
}

TEST_F(SavedSystemTest, TheMenuShowsContinueOnlyWithASave) {
  for (int slot : {0, 4}) {
    store().SetInt("Salvataggio", slot);
    // BuildFloor adds to the current scene, so each slot value needs a new one. The store outlives
    // it, and the slot is written before the build because the button is decided at the start.
    scene = std::make_unique<Scene>(engine, "Menu");
    BuildFloor(0, true);
    EXPECT_EQ(saves->ContinueB->gameObject().ActiveSelf(), slot > 0) << slot;
  }
}

TEST(StoreKeyTableSaveSlot, KeepsTheSlotAndVolumeSpellingsAndKindsWithoutAGameStateField) {
  using Kind = StoreKeyEntry::Kind;
  const std::pair<const char*, Kind> saved[] = {
      {"Salvataggio", Kind::Int}, {"NemiciUccisi", Kind::Int}, {"NumeroMorti", Kind::Int},
      {"Attivo", Kind::Int},      {"PrimoAvvio", Kind::Int},   {"volumeValue", Kind::Float}};
  for (auto& [key, kind] : saved) {
    const StoreKeyEntry* e = StoreKeyTable::Find(key);
    ASSERT_NE(e, nullptr) << key;
    EXPECT_EQ(e->kind, kind) << key;
    // Null field pointers show that the key is known to the table without being tied to a member
    // of the game state.
    EXPECT_EQ(e->intField, nullptr) << key << " is no game state field";
    EXPECT_EQ(e->floatField, nullptr) << key << " is no game state field";
  }
  EXPECT_EQ(StoreKeyTable::Find("volumeValue")->floatDefault, 1.0f) << "a first start is loud";
}

}  // namespace
}  // namespace hb
