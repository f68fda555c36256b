#pragma once
#include <vector>

#include <box2d/box2d.h>

namespace hb {

/// Collects the fixtures whose (fattened) broad-phase boxes overlap a query box; the caller
/// makes the exact test.
class FixtureQuery : public b2QueryCallback {
 public:
  explicit FixtureQuery(std::vector<b2Fixture*>& out) : out_(out) {}
  bool ReportFixture(b2Fixture* f) override {
    out_.push_back(f);
    return true;
  }

 private:
  std::vector<b2Fixture*>& out_;
};

}  // namespace hb
