#include <functional>
#include <string>

#include "engine/nav/NavTestScene.hpp"

namespace hb::test {
namespace {

TEST_F(NavTest, OnlyStaticSolidCollidersMakeWalls) {
  struct Case {
    std::string name;
    std::function<void(GameObject*, BoxCollider2D*)> setup;
    bool wall;
  };
  const Case cases[] = {
      {"no body", [](GameObject*, BoxCollider2D*) {}, true},
      {"static body",
       [](GameObject* o, BoxCollider2D*) {
         o->AddComponent<Rigidbody2D>()->bodyType = BodyType::Static;
       },
       true},
      {"dynamic body", [](GameObject* o, BoxCollider2D*) { o->AddComponent<Rigidbody2D>(); },
       false},
      {"kinematic body",
       [](GameObject* o, BoxCollider2D*) {
         o->AddComponent<Rigidbody2D>()->bodyType = BodyType::Kinematic;
       },
       false},
      {"trigger", [](GameObject*, BoxCollider2D* b) { b->isTrigger = true; }, false},
      {"disabled collider", [](GameObject*, BoxCollider2D* b) { b->SetEnabled(false); }, false},
      {"hidden object", [](GameObject* o, BoxCollider2D*) { o->SetActive(false); }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    scene = std::make_unique<Scene>(engine, c.name);
    GameObject* o = Object("Box", {0.5f, 0.5f});
    auto* box = o->AddComponent<BoxCollider2D>();
    c.setup(o, box);
    EXPECT_EQ(OpenAt({0.5f, 0.5f}), !c.wall);
    EXPECT_TRUE(OpenAt({5.0f, 5.0f}));
  }
}

TEST_F(NavTest, WallsArePlacedInTheWorldLikeTheTileLayerMakesThem) {
  // The tile loader hangs merged boxes, placed by offset, under the layer's object.
  GameObject* layer = Object("Layer", {10, 0});
  GameObject* walls = scene->CreateObject("Walls", layer);
  auto* box = walls->AddComponent<BoxCollider2D>();
  box->size = {2, 1};
  box->offset = {1, -0.5f};  // tiles (0, 0) and (1, 0): x in [10, 12], y in [-1, 0]
  auto* ring = Object("Pillar", {-5, -5})->AddComponent<CircleCollider2D>();
  ring->radius = 1;
  EXPECT_FALSE(OpenAt({11.5f, -0.5f}));
  EXPECT_FALSE(OpenAt({10.25f, -0.75f}));
  EXPECT_TRUE(OpenAt({0.5f, -0.5f}));  // where the offset would be without the parent
  EXPECT_FALSE(OpenAt({-5, -5}));
  EXPECT_TRUE(OpenAt({-3.5f, -5}));
  // Cells are aligned with the world, so tile edges fall on cell edges.
  const NavGrid& g = nav().Grid();
  EXPECT_FLOAT_EQ(std::fmod(g.Origin().x, g.CellSize()), 0.0f);
  EXPECT_FLOAT_EQ(std::fmod(g.Origin().y, g.CellSize()), 0.0f);
}

TEST_F(NavTest, ClearanceGrowsTheBlockedArea) {
  // One tile at [0, 1] x [0, 1]; a cell is blocked when the tile overlaps it grown by the
  // clearance (merely touching does not count).
  struct Case {
    float cellSize, clearance;
    int blocked;
  };
  const Case cases[] = {{0.5f, 0.0f, 4},  {0.5f, 0.3f, 16}, {0.5f, 0.5f, 16},
                        {0.5f, 0.6f, 36}, {1.0f, 0.3f, 9},  {1.0f, 0.0f, 1}};
  Wall(0, 0, 1, 1);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "cell " << c.cellSize << " clearance " << c.clearance);
    nav().settings.cellSize = c.cellSize;
    nav().settings.clearance = c.clearance;
    EXPECT_EQ(nav().Grid().BlockedCount(), c.blocked);  // a settings change rebuilds
  }
}

TEST_F(NavTest, InvalidateTakesInNewWalls) {
  Wall(0, 0, 1, 1);
  EXPECT_TRUE(OpenAt({4.5f, 0.5f}));
  Wall(4, 0, 5, 1);
  EXPECT_TRUE(OpenAt({4.5f, 0.5f}));  // built once, shared, kept
  nav().Invalidate();
  EXPECT_FALSE(OpenAt({4.5f, 0.5f}));
}

TEST_F(NavTest, RegionsSeparateWalledOffFloor) {
  // A closed box: its inside is open floor that cannot be reached from outside.
  nav().settings.clearance = 0;
  Wall(0, 0, 4, 1);
  Wall(0, 3, 4, 4);
  Wall(0, 1, 1, 3);
  Wall(3, 1, 4, 3);
  const NavGrid& g = nav().Grid();
  int ix, iy, ox, oy;
  g.CellOf({2, 2}, ix, iy);
  g.CellOf({-1, 2}, ox, oy);
  EXPECT_TRUE(g.Walkable(ix, iy));
  EXPECT_NE(g.Region(ix, iy), 0);
  EXPECT_NE(g.Region(ix, iy), g.Region(ox, oy));
}

}  // namespace
}  // namespace hb::test
