/*
 * Finds the fixtures whose boxes overlap a given box by looking in a few grid cells. Build copies
 * the boxes of the enabled bodies' fixtures, fits the grid around them and packs the cells'
 * entries into one array; Query walks the cells its box covers, then lets the exact box test
 * decide. The fixture pointers and boxes are a snapshot, so Build has to run again before a Query
 * once fixtures have been destroyed or moved.
 */
#include "engine/physics/SweepGrid.hpp"

#include <algorithm>
#include <cmath>

namespace hb {
namespace {

constexpr float kCell = 2.0f;     // world units, a few shots' flights a step
constexpr int kMaxSide = 512;     // cells along a side; a larger world gets larger cells
constexpr int kLargeCells = 256;  // a fixture covering more goes to the shared list

}  // namespace

void SweepGrid::CellRange(const b2AABB& box, int& x0, int& y0, int& x1, int& y1) const {
  auto cell = [this](float v, float o, int n) {
    float c = std::floor((v - o) * inverseCell_);
    // Clamped while still a float, since converting one too large for an int is undefined. A box
    // outside the grid lands in the edge cells.
    return static_cast<int>(std::clamp(c, 0.0f, static_cast<float>(n - 1)));
  };
  x0 = cell(box.lowerBound.x, origin_.x, columns_);
  x1 = cell(box.upperBound.x, origin_.x, columns_);
  y0 = cell(box.lowerBound.y, origin_.y, rows_);
  y1 = cell(box.upperBound.y, origin_.y, rows_);
}

void SweepGrid::Build(b2World& world) {
  fixtures_.clear();
  boxes_.clear();
  large_.clear();
  b2AABB bounds;
  bounds.lowerBound.SetZero();
  bounds.upperBound.SetZero();
  for (b2Body* b = world.GetBodyList(); b; b = b->GetNext()) {
    if (!b->IsEnabled()) continue;  // projectiles' bodies are off: only simulated ones count
    for (b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext()) {
      // The box of the fixture's broad-phase proxy: where the step left it (and swept over).
      const b2AABB& box = f->GetAABB(0);
      // One sum checks four numbers: an infinity or NaN in one of them carries through, and would
      // spoil the bounds of the whole grid.
      if (!std::isfinite(box.lowerBound.x + box.lowerBound.y + box.upperBound.x + box.upperBound.y))
        continue;
      if (fixtures_.empty())
        bounds = box;
      else
        bounds.Combine(box);
      fixtures_.push_back(f);
      boxes_.push_back(box);
    }
  }
  stamp_.assign(fixtures_.size(), 0);
  query_ = 0;
  if (fixtures_.empty()) {
    columns_ = rows_ = 0;
    return;
  }
  b2Vec2 extent = bounds.upperBound - bounds.lowerBound;
  float cell = std::max({kCell, extent.x / kMaxSide, extent.y / kMaxSide});
  inverseCell_ = 1.0f / cell;
  origin_ = bounds.lowerBound;
  // The extra column takes what lies exactly on the far edge: an extent of 10 with cells of 2
  // gives 5 + 1 columns, and x = 10 falls in cell 5.
  columns_ = std::max(1, static_cast<int>(std::ceil(extent.x * inverseCell_)) + 1);
  rows_ = std::max(1, static_cast<int>(std::ceil(extent.y * inverseCell_)) + 1);
  columns_ = std::min(columns_, kMaxSide + 1);
  rows_ = std::min(rows_, kMaxSide + 1);

  // Counting sort: sizes first, then the entries in place.
  start_.assign(static_cast<size_t>(columns_) * rows_ + 1, 0);
  auto each = [&](auto&& visit) {
    for (uint32_t i = 0; i < fixtures_.size(); ++i) {
      int x0, y0, x1, y1;
      CellRange(boxes_[i], x0, y0, x1, y1);
      if ((x1 - x0 + 1) * (y1 - y0 + 1) > kLargeCells) {
        visit(i, -1);
        continue;
      }
      for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) visit(i, y * columns_ + x);
    }
  };
  each([&](uint32_t i, int c) {
    if (c < 0)
      large_.push_back(i);
    else
      ++start_[c + 1];
  });
  // Counts were stored one place up, so the running sum turns them into starts: cells holding 2, 0
  // and 3 entries give 0, 2, 2, 5.
  for (size_t c = 1; c < start_.size(); ++c) start_[c] += start_[c - 1];
  entries_.resize(start_.back());
  std::vector<uint32_t>& fill = scratch_;
  // A copy of the starts serves as write positions, leaving start_ intact for Query.
  fill.assign(start_.begin(), start_.end() - 1);
  each([&](uint32_t i, int c) {
    if (c >= 0) entries_[fill[c]++] = i;
  });
}

void SweepGrid::Query(const b2AABB& box, std::vector<b2Fixture*>& out) {
  if (fixtures_.empty()) return;
  if (++query_ == 0) {  // wrapped: start the stamps afresh
    std::fill(stamp_.begin(), stamp_.end(), 0);
    query_ = 1;
  }
  auto report = [&](uint32_t i) {
    // A fixture filed under several cells is met several times; its stamp lets it through once per
    // query.
    if (stamp_[i] == query_ || !b2TestOverlap(boxes_[i], box)) return;
    stamp_[i] = query_;
    out.push_back(fixtures_[i]);
  };
  for (uint32_t i : large_) report(i);
  int x0, y0, x1, y1;
  CellRange(box, x0, y0, x1, y1);
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x) {
      int c = y * columns_ + x;
      for (uint32_t e = start_[c]; e < start_[c + 1]; ++e) report(entries_[e]);
    }
}

}  // namespace hb
