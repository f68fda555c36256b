#include "engine/nav/NavTestScene.hpp"

namespace hb::test {
namespace {

class SetterTest : public NavTest {
 protected:
  SetterTest() {
    player = Object("Hitbox", {6, 0});
    player->SetTag("PlayerHit");
    agent = Agent({0, 0}, true);
    setter = agent->gameObject().AddComponent<AIDestinationSetter>();
  }
  GameObject* player;
  AIPath* agent;
  AIDestinationSetter* setter;
};

TEST_F(SetterTest, FollowsThePlayerFoundByTagAtTheStart) {
  setter->SeguiPlayer = true;
  Step();
  EXPECT_EQ(setter->Player.Get(), player);
  EXPECT_EQ(setter->target.Get(), player);
  EXPECT_EQ(setter->ai.Get(), agent);  // found on its own object
  // The player runs in a circle; the destination is where it is, every frame.
  for (int i = 0; i < 240; ++i) {
    float t = static_cast<float>(i) / 60.0f;
    Vec2 p{6 * std::cos(t), 6 * std::sin(t)};
    player->transform().SetPosition({p, 0});
    Step();
    ASSERT_EQ(agent->destination, p) << "frame " << i;
  }
  // Once the player stands still the agent gets there.
  Vec2 stop = player->transform().Position().xy();
  StepSeconds(4);
  EXPECT_TRUE(agent->reachedEndOfPath());
  EXPECT_LE(Vec2::Distance(Pos(agent), stop), agent->endReachedDistance + 1e-3f);
}

TEST_F(SetterTest, RefreshesTheDestinationJustBeforeASearch) {
  setter->SeguiPlayer = true;
  Step();
  player->transform().SetPosition({-3, 2, 0});
  agent->SearchPath();  // no frame in between: only the hook can have moved it
  EXPECT_EQ(agent->destination, Vec2(-3, 2));
}

TEST_F(SetterTest, WithoutSeguiPlayerOrAPlayerTheDestinationIsLeftAlone) {
  setter->playerTag = "Nobody";
  setter->SeguiPlayer = true;
  agent->destination = {2, 2};
  Step(5);
  EXPECT_FALSE(setter->Player);
  EXPECT_FALSE(setter->target);
  EXPECT_EQ(agent->destination, Vec2(2, 2));
}

TEST_F(SetterTest, ATargetThatGoesOrASetterThatGoesLeavesTheAgentWorking) {
  GameObject* marker = Object("Home", {-4, 0});
  setter->target = marker;
  Step();
  EXPECT_EQ(agent->destination, Vec2(-4, 0));
  scene->Destroy(marker);
  Step(2);
  EXPECT_EQ(agent->destination, Vec2(-4, 0));  // kept where the target was
  scene->Destroy(setter);
  Step(2);
  agent->SearchPath();  // the setter's hook is gone with it
  StepSeconds(3);
  EXPECT_TRUE(agent->reachedEndOfPath());
}

}  // namespace
}  // namespace hb::test
