// Bodies piled on one spot: the contacts kept and the trigger overlaps looked at are capped, so a
// step's cost stays bounded, and the caps say so once a second.
#include <chrono>

#include "engine/physics/ContactFilter.hpp"
#include "engine/physics/ContactTracker.hpp"
#include "engine/physics/PhysicsTestScene.hpp"

namespace hb::test {
namespace {

class PileTest : public PhysicsTest {};

TEST_F(PileTest, APileOfBodiesOrTriggersIsCappedAndReportedOnceASecond) {
  struct Case {
    const char* name;
    bool trigger;
    int count;
    size_t maxContacts;
  } cases[] = {
      // 300 solid boxes on one spot would make 44,850 pairs.
      {"solid", false, 300, static_cast<size_t>(ContactFilter::kMaxContacts)},
      // 400 trigger boxes look at 160,000 overlaps a step.
      {"trigger", true, 400, ContactTracker::kMaxTriggerPairs},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    scene = std::make_unique<Scene>(engine, c.name);
    for (int i = 0; i < c.count; ++i) {
      GameObject* o = Object("Pile", {0, 0});
      Body(o, c.trigger ? BodyType::Kinematic : BodyType::Dynamic);
      Box(o, {1, 1}, c.trigger);
    }
    LogCapture log;
    const auto start = std::chrono::steady_clock::now();
    Steps(5);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(20));
    EXPECT_LE(physics().ContactCount(), c.maxContacts);
    EXPECT_GT(physics().ContactCount(), 0u);
    ASSERT_EQ(log.lines.size(), 1u) << "one line a second, not one a step";
    EXPECT_NE(log.lines[0].find("too many bodies on one spot"), std::string::npos) << log.lines[0];
  }
}

}  // namespace
}  // namespace hb::test
