// Where the platform answers land in the frame.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/data/ComponentInfo.hpp"
#include "engine/services/GameServices.hpp"
#include "engine/services/MainThreadQueue.hpp"
#include "support/SceneFixture.hpp"

namespace hb {
namespace {

/// A component that asks for a sign-in in Start and notes what it saw, as the game's does.
class SignInProbe : public Component {
 public:
  static void Describe(ComponentInfo<SignInProbe>&) {}
  void Start() override {
    scene().engine().gameServices().Authenticate([this](AuthResult r) {
      answer = r;
      steps.push_back("answer");
    });
    steps.push_back("Start");
  }
  void Update() override { steps.push_back(answer ? "Update answered" : "Update"); }

  std::optional<AuthResult> answer;
  std::vector<std::string> steps;
};

class ServicesFrameTest : public test::SceneFixture {
 protected:
  ServicesFrameTest() { ComponentRegistry::Global().Add<SignInProbe>("ServicesSignInProbe"); }
};

TEST_F(ServicesFrameTest, AnswersAreDrainedAfterTheStartsAndBeforeUpdate) {
  Step();
  auto* probe = scene->CreateObject("Menu")->AddComponent<SignInProbe>();
  // An answer already waiting when the component wakes: it runs after that component's Start.
  bool startedFirst = false;
  engine.mainThread().Post([&] { startedFirst = probe->Started(); });

  Step();
  EXPECT_TRUE(startedFirst) << "a component woken this frame is ready for the answer";
  // Its own request, made in Start, is answered in the same frame, before its first Update.
  EXPECT_EQ(probe->steps, (std::vector<std::string>{"Start", "answer", "Update answered"}));
  EXPECT_EQ(probe->answer, AuthResult::Success);
}

TEST_F(ServicesFrameTest, EachFrameDrainsOnceSoARepostingAnswerCannotStallIt) {
  int runs = 0;
  std::function<void()> again = [&] {
    ++runs;
    engine.mainThread().Post(again);
  };
  engine.mainThread().Post(again);
  Step(3);
  EXPECT_EQ(runs, 3);
}

}  // namespace
}  // namespace hb
