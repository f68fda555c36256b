#pragma once
#include <cstdint>
#include <vector>

#include <box2d/box2d.h>

namespace hb {

/// A uniform grid over the fixtures Box2D simulated this step, built once a step for the
/// projectiles' and the triggers' queries: thousands of small boxes looked up in a few cells
/// each cost far less than as many walks down Box2D's tree, which moving bodies keep loose.
class SweepGrid {
 public:
  /// Files every fixture of the world's enabled bodies under the cells its box covers.
  void Build(b2World& world);
  /// Appends each fixture whose box overlaps the query box, once.
  void Query(const b2AABB& box, std::vector<b2Fixture*>& out);

 private:
  void CellRange(const b2AABB& box, int& x0, int& y0, int& x1, int& y1) const;

  std::vector<b2Fixture*> fixtures_;
  std::vector<b2AABB> boxes_;
  std::vector<uint32_t> start_;    // per cell, where its entries begin (one past the end last)
  std::vector<uint32_t> entries_;  // fixture indices, cell by cell
  std::vector<uint32_t> large_;    // fixtures covering too many cells: looked at by every query
  std::vector<uint32_t> stamp_;    // per fixture, the query that last reported it
  std::vector<uint32_t> scratch_;
  uint32_t query_ = 0;
  b2Vec2 origin_{0, 0};
  float inverseCell_ = 1.0f;
  int columns_ = 0, rows_ = 0;
};

}  // namespace hb
