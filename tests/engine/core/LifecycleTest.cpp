/*
 * Checks when a scene calls the callbacks of its components, when removed objects really go, and
 * which objects its lookups see. Probe components append "name.step" to one shared log, and the
 * tests pick a single step out of it to compare the order of the objects. The fixture registers
 * the probe types and empties the log before a test builds its objects. Step then runs whole
 * frames, while some tests call the phases of a frame one by one to look in between.
 */
#include <string>
#include <vector>

#include "engine/data/ComponentInfo.hpp"
#include "support/SceneFixture.hpp"

namespace hb {
namespace {

// Kept outside the probes so that the entries outlive them: OnDestroy is read after its object is
// gone.
std::vector<std::string> g_log;

/// Records every step it gets, tagged with its object's name.
class Probe : public Component {
 public:
  static void Describe(ComponentInfo<Probe>& info) {
    info.field("label", &Probe::label).op("Mark", &Probe::Mark);
  }
  std::string label;
  // The label wins over the object's name when it is set; without one, a probe on "A" logs
  // "A.Awake".
  void Say(const std::string& what) {
    g_log.push_back((label.empty() ? gameObject().Name() : label) + "." + what);
  }
  void Awake() override { Say("Awake"); }
  void OnEnable() override { Say("OnEnable"); }
  void Start() override { Say("Start"); }
  void Update() override { Say("Update"); }
  void OnDisable() override { Say("OnDisable"); }
  void OnDestroy() override { Say("OnDestroy"); }
  void Mark() { Say("Mark"); }
};

/// Stands for a component that must run before all others (the game state holder).
class FirstProbe : public Probe {
 public:
  static void Describe(ComponentInfo<FirstProbe>& info) { info.field("label", &Probe::label); }
};

class LifecycleTest : public test::SceneFixture {
 protected:
  LifecycleTest() {
    ComponentRegistry::Global().Add<Probe>("Probe");
    // The low number puts this type ahead of Probe, which is added without one, so GM comes first
    // although it is created last.
    ComponentRegistry::Global().Add<FirstProbe>("FirstProbe", -10000);
    g_log.clear();
  }
  // Keeps the order of the log. For "Start", the entry "A.Start" is cut to 7 - 5 - 1 = 1
  // character, "A". Matching the dot too keeps a step from matching the tail of a longer step
  // name.
  static std::vector<std::string> Only(const std::string& step) {
    std::vector<std::string> out;
    for (auto& l : g_log)
      if (l.ends_with("." + step)) out.push_back(l.substr(0, l.size() - step.size() - 1));
    return out;
  }
};

TEST_F(LifecycleTest, PriorityComponentAwakesAndStartsFirstThenCreationOrder) {
  scene->BeginBuild();
  scene->CreateObject("A")->AddComponent<Probe>();
  scene->CreateObject("B")->AddComponent<Probe>();
  scene->CreateObject("GM")->AddComponent<FirstProbe>();
  EXPECT_TRUE(g_log.empty()) << "nothing wakes while the scene is being built";
  scene->EndBuild();
  EXPECT_EQ(Only("Awake"), (std::vector<std::string>{"GM", "A", "B"}));
  // Every Awake and OnEnable happens before any Start.
  EXPECT_TRUE(Only("Start").empty());
  Step();
  EXPECT_EQ(Only("Start"), (std::vector<std::string>{"GM", "A", "B"}));
  EXPECT_EQ(Only("Update"), (std::vector<std::string>{"GM", "A", "B"}));
}

TEST_F(LifecycleTest, HiddenObjectAndDisabledComponentWakeWhenShown) {
  scene->BeginBuild();
  GameObject* hidden = scene->CreateObject("Hidden");
  hidden->AddComponent<Probe>();
  hidden->SetActive(false);
  GameObject* child = scene->CreateObject("Child", hidden);
  child->AddComponent<Probe>();
  Probe* off = scene->CreateObject("Off")->AddComponent<Probe>();
  off->SetEnabled(false);
  scene->EndBuild();
  Step(2);
  EXPECT_TRUE(g_log.empty());
  hidden->SetActive(true);
  // Awake comes from within SetActive, with no frame run; Start waits for the next Step. The child
  // was never hidden itself, so it wakes along with its parent.
  EXPECT_EQ(Only("Awake"), (std::vector<std::string>{"Hidden", "Child"}));
  Step();
  EXPECT_EQ(Only("Start"), (std::vector<std::string>{"Hidden", "Child"}));
  off->SetEnabled(true);
  Step();
  EXPECT_EQ(Only("Start"), (std::vector<std::string>{"Hidden", "Child", "Off"}));
  hidden->SetActive(false);
  EXPECT_EQ(Only("OnDisable"), (std::vector<std::string>{"Hidden", "Child"}));
  g_log.clear();
  Step();
  EXPECT_EQ(Only("Update"), (std::vector<std::string>{"Off"}));
}

TEST_F(LifecycleTest, RemovalHappensAtEndOfFrameAndHandlesReadNull) {
  GameObject* a = scene->CreateObject("A");
  Probe* p = a->AddComponent<Probe>();
  GameObject* child = scene->CreateObject("Child", a);
  // After EndFrame the raw pointers dangle, so only the handles may be asked then.
  Handle<GameObject> ha = a, hc = child;
  Handle<Probe> hp = p;
  Step();
  g_log.clear();
  EXPECT_TRUE(p->IsActiveAndEnabled());
  scene->Destroy(a);
  scene->Destroy(a);  // twice is harmless
  EXPECT_TRUE(ha) << "still there until the frame ends";
  EXPECT_FALSE(p->IsActiveAndEnabled()) << "its object is on its way out";
  // This late probe sits on A as well and would log under the same name. The single "A" expected
  // below for Update and for OnDestroy shows that it gets neither.
  EXPECT_FALSE(a->AddComponent<Probe>()->IsActiveAndEnabled()) << "nor one added meanwhile";
  g_log.clear();
  // Run apart from EndFrame to show that the doomed object still gets the Update of its last
  // frame.
  scene->UpdateStep();
  EXPECT_EQ(Only("Update"), (std::vector<std::string>{"A"}));
  scene->EndFrame();
  EXPECT_FALSE(ha);
  EXPECT_FALSE(hc) << "children go with their parent";
  EXPECT_FALSE(hp);
  EXPECT_EQ(Only("OnDestroy"), (std::vector<std::string>{"A"}));
  g_log.clear();
  Step();
  EXPECT_TRUE(g_log.empty()) << "no callback after removal";
}

TEST_F(LifecycleTest, DelayedDestroyFollowsScaledTime) {
  GameObject* a = scene->CreateObject("A");
  Handle<GameObject> h = a;
  scene->Destroy(a, 0.5f);
  engine.clock().SetTimeScale(0);
  Step(60);
  EXPECT_TRUE(h) << "frozen at time scale 0";
  engine.clock().SetTimeScale(1);
  // Half a second is 30 frames at 60 a second. The 60 frozen frames count for nothing, so 29 are
  // still one short.
  Step(29);
  EXPECT_TRUE(h);
  Step(1);
  EXPECT_FALSE(h);
}

TEST_F(LifecycleTest, PlacedObjectWakesAtOnceAndStartsBeforeNextFrame) {
  Step();
  GameObject* o = scene->CreateObject("Late");
  o->AddComponent<Probe>();
  EXPECT_EQ(Only("Awake"), (std::vector<std::string>{"Late"}));
  EXPECT_TRUE(Only("Start").empty());
  Step();
  EXPECT_EQ(Only("Start"), (std::vector<std::string>{"Late"}));
  EXPECT_EQ(Only("Update"), (std::vector<std::string>{"Late"}));
}

TEST_F(LifecycleTest, LookupsSkipHiddenObjectsAndFollowTagChanges) {
  GameObject* a = scene->CreateObject("A");
  a->SetTag("Enemy");
  GameObject* b = scene->CreateObject("B");
  b->SetTag("Enemy");
  b->AddComponent<Probe>();
  EXPECT_EQ(scene->FindWithTag("Enemy"), a);
  a->SetActive(false);
  EXPECT_EQ(scene->FindWithTag("Enemy"), b);
  EXPECT_EQ(scene->FindObjectsWithTag("Enemy").size(), 1u);
  a->SetActive(true);
  a->SetTag("Player");
  EXPECT_EQ(scene->FindWithTag("Player"), a);
  EXPECT_EQ(scene->FindWithTag("Enemy"), b);
  EXPECT_EQ(scene->FindObjectOfType<Probe>(), b->GetComponent<Probe>());
  b->SetActive(false);
  EXPECT_EQ(scene->FindObjectOfType<Probe>(), nullptr);
  // Passing true takes in hidden objects, so b's probe is found again.
  EXPECT_NE(scene->FindObjectOfType<Probe>(true), nullptr);
  GameObject* c = scene->CreateObject("C", a);
  EXPECT_EQ(scene->Find("A/C"), c);
  EXPECT_EQ(scene->Find("C"), c);
}

}  // namespace
}  // namespace hb
