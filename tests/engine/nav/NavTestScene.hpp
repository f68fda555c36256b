#pragma once
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/nav/AIDestinationSetter.hpp"
#include "engine/nav/AIPath.hpp"
#include "engine/nav/NavSystem.hpp"
#include "engine/nav/Seeker.hpp"
#include "engine/physics/BoxCollider2D.hpp"
#include "engine/physics/CircleCollider2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "support/SceneFixture.hpp"

namespace hb::test {

/// A scene with builders for walls (static boxes with no body, like the tile walls) and
/// agents, and checks that a path stays on open floor.
class NavTest : public SceneFixture {
 protected:
  NavSystem& nav() { return scene->nav(); }

  /// A solid box covering [x0, x1] x [y0, y1].
  BoxCollider2D* Wall(float x0, float y0, float x1, float y1) {
    GameObject* o = scene->CreateObject("Wall");
    o->transform().SetPosition({(x0 + x1) * 0.5f, (y0 + y1) * 0.5f, 0});
    auto* box = o->AddComponent<BoxCollider2D>();
    box->size = {x1 - x0, y1 - y0};
    return box;
  }
  /// A horizontal wall row at height [y, y + 1] from x0 to x1 with a door over [d0, d1].
  void WallWithDoor(float x0, float x1, float y, float d0, float d1) {
    Wall(x0, y, d0, y + 1);
    Wall(d1, y, x1, y + 1);
  }
  GameObject* Object(const std::string& name, Vec2 pos) {
    GameObject* o = scene->CreateObject(name);
    o->transform().SetPosition({pos, 0});
    return o;
  }
  /// An agent, optionally on a dynamic body with a small circle.
  AIPath* Agent(Vec2 pos, bool withBody) {
    GameObject* o = Object("Agent", pos);
    if (withBody) {
      auto* rb = o->AddComponent<Rigidbody2D>();
      rb->constraints = kFreezeRotation;
      o->AddComponent<CircleCollider2D>()->radius = 0.25f;
    }
    return o->AddComponent<AIPath>();
  }
  Vec2 Pos(const Component* c) const { return c->transform().Position().xy(); }

  /// Every leg of the path crosses open cells only.
  void ExpectOnOpenFloor(const Path& p) {
    const NavGrid& g = nav().Grid();
    for (size_t i = 1; i < p.vectorPath.size(); ++i)
      EXPECT_TRUE(g.LineOfSight(p.vectorPath[i - 1], p.vectorPath[i]))
          << "leg " << i << " from (" << p.vectorPath[i - 1].x << ", " << p.vectorPath[i - 1].y
          << ") to (" << p.vectorPath[i].x << ", " << p.vectorPath[i].y << ")";
  }
  bool OpenAt(Vec2 p) {
    const NavGrid& g = nav().Grid();
    int x, y;
    g.CellOf(p, x, y);
    return g.Walkable(x, y);
  }
};

}  // namespace hb::test
