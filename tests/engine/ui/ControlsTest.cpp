// Buttons built from templates (calls in data with arguments), sliders and scroll lists
// driven by touches.
#include "engine/data/DataError.hpp"
#include "engine/data/StateDump.hpp"
#include "engine/data/TemplateLibrary.hpp"
#include "engine/data/TiledLoader.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/PersistentCallCodec.hpp"
#include "engine/ui/ScrollRect.hpp"
#include "engine/ui/Slider.hpp"
#include "engine/ui/UiFixture.hpp"

namespace hb::test {
namespace {

/// What the calls of the controls reach.
class CallReceiver : public Component {
 public:
  static void Describe(ComponentInfo<CallReceiver>& info) {
    info.op("SelectJ1", &CallReceiver::SelectJ1)
        .op("Ping", &CallReceiver::Ping)
        .op("Volume", &CallReceiver::Volume)
        .op("Say", &CallReceiver::Say);
  }
  void SelectJ1(int v) { log.push_back("SelectJ1(" + std::to_string(v) + ")"); }
  void Ping() { log.push_back("Ping"); }
  void Volume(float v) { log.push_back("Volume(" + std::to_string(v).substr(0, 4) + ")"); }
  void Say(std::string s) { log.push_back("Say(" + s + ")"); }
  std::vector<std::string> log;
};

class ControlsTest : public UiFixture {
 protected:
  ControlsTest() { ComponentRegistry::Global().Add<CallReceiver>("UiCallReceiver"); }
  GameObject* Place(const std::string& name, const std::string& json) {
    engine.templates().Add(name, Json::parse(json));
    return scene->Instantiate(name);
  }
  void Tap(Vec2 p, int id = 0) {
    Down(id, p);
    Frame();
    Up(id, p);
    Frame();
  }
};

constexpr const char* kMenu = R"({
  "name": "Menu",
  "components": {"Canvas": {"sortingOrder": 2}},
  "children": [
    {"name": "Logic", "components": {"UiCallReceiver": {}}},
    {"name": "Play",
     "components": {
       "RectTransform": {"anchorMin": [0, 0], "anchorMax": [0, 0], "anchoredPosition": [300, 200],
                         "sizeDelta": [200, 80]},
       "Image": {"color": "#2080ff"},
       "Button": {
         "onClick": [{"target": "@Logic", "op": "SelectJ1", "int": 3},
                     {"target": "@Logic", "op": "Say", "string": "go"}],
         "onPointerDown": [{"target": "@Logic", "op": "Ping"}],
         "onPointerUp": [{"target": "@Logic", "op": "Volume", "float": 0.5}]}},
     "children": [{"name": "Label",
                   "components": {"RectTransform": {"anchorMin": [0, 0], "anchorMax": [1, 1],
                                                    "sizeDelta": [0, 0]},
                                  "Text": {"text": "Gioca", "raycastTarget": false}}}]}
  ]
})";

TEST_F(ControlsTest, ButtonCallsFromDataThenListeners) {
  GameObject* menu = Place("ui/Menu", kMenu);
  ASSERT_NE(menu, nullptr);
  auto* logic = menu->transform().Find("Logic")->gameObject().GetComponent<CallReceiver>();
  auto* button = menu->transform().Find("Play")->gameObject().GetComponent<Button>();
  std::vector<std::string>& log = logic->log;
  button->onClick.AddListener([&log] { log.push_back("listener"); });
  Frame();
  Down(0, {300, 200});
  Frame();
  EXPECT_EQ(log, (std::vector<std::string>{"Ping"}));
  EXPECT_EQ(button->CurrentState(), Selectable::State::Pressed);
  EXPECT_EQ(button->TargetGraphic()->tint, button->pressedColor);
  MoveTo(0, {302, 200});
  Frame();
  Up(0, {302, 200});
  Frame();
  EXPECT_EQ(log, (std::vector<std::string>{"Ping", "Volume(0.50)", "SelectJ1(3)", "Say(go)",
                                           "listener"}));
  EXPECT_EQ(button->TargetGraphic()->tint, button->normalColor);

  // Not interactable: tinted, and neither the calls nor the listeners run.
  log.clear();
  button->interactable = false;
  Tap({300, 200});
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(button->TargetGraphic()->tint, button->disabledColor);
  button->interactable = true;
  button->onClick.RemoveAllListeners();
  button->onClick.calls.clear();
  Tap({300, 200});
  EXPECT_EQ(log, (std::vector<std::string>{"Ping", "Volume(0.50)"}));

  // The dump names the calls as the data did.
  Json dump = StateDump::Capture(*scene, 0);
  bool found = false;
  for (const Json& o : dump["objects"])
    if (o["path"] == "Menu/Play") {
      const Json& down = o["components"]["Button"]["onPointerDown"];
      EXPECT_EQ(down, Json::parse(R"([{"target": "Menu/Logic", "op": "Ping"}])"));
      found = true;
    }
  EXPECT_TRUE(found);
}

TEST_F(ControlsTest, HeldButtonHiddenCountsAsLifted) {
  GameObject* menu = Place("ui/Menu", kMenu);
  auto* logic = menu->transform().Find("Logic")->gameObject().GetComponent<CallReceiver>();
  Frame();
  Down(0, {300, 200});
  Frame();
  menu->transform().Find("Play")->gameObject().SetActive(false);
  EXPECT_EQ(logic->log, (std::vector<std::string>{"Ping", "Volume(0.50)"}));
  Up(0, {300, 200});
  Frame();
  EXPECT_EQ(logic->log.size(), 2u);
}

struct BadCall {
  const char* name;
  const char* call;
  const char* message;
};

class BadCallTest : public ControlsTest, public ::testing::WithParamInterface<BadCall> {};

TEST_P(BadCallTest, LogsOneLineAndPlacesNothing) {
  std::string json = std::string(R"({"name": "R", "children": [{"name": "T"}], "components": {
      "Button": {"onClick": [)") +
                     GetParam().call + "]}}}";
  LogCapture capture;
  EXPECT_EQ(Place(std::string("bad/") + GetParam().name, json), nullptr);
  ASSERT_EQ(capture.lines.size(), 1u);
  EXPECT_NE(capture.lines[0].find(GetParam().message), std::string::npos) << capture.lines[0];
  EXPECT_NE(capture.lines[0].find("onClick[0]"), std::string::npos) << capture.lines[0];
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BadCallTest,
    ::testing::Values(BadCall{"noOp", R"({"target": "@T"})", "needs an \"op\""},
                      BadCall{"noTarget", R"({"op": "Ping"})", "needs a \"target\""},
                      BadCall{"twoArgs", R"({"target": "@T", "op": "X", "int": 1, "float": 2})",
                              "at most one of"},
                      BadCall{"unknownKey", R"({"target": "@T", "op": "X", "arg": 1})",
                              "unknown key \"arg\""},
                      BadCall{"fractionInt", R"({"target": "@T", "op": "X", "int": 1.5})",
                              "expected a whole number"},
                      BadCall{"missingTarget", R"({"target": "@Nope", "op": "X"})",
                              "the call's target \"@Nope\" names no object"},
                      BadCall{"notACall", R"(7)", "expected a call"}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(ControlsTest, CallsReadFromMapTextAndReplacedCallsAreSkipped) {
  GameObject* root = scene->CreateObject("Root");
  GameObject* a = scene->CreateObject("A", root);
  auto* receiver = a->AddComponent<CallReceiver>();
  UiEvent ev;
  LoadContext ctx;
  ctx.root = root;
  // A template's call to an object that is not there, replaced by a map's text property
  // before references are resolved: only the replacement counts.
  FieldCodec<UiEvent>::Load(ev, Json::parse(R"([{"target": "@Gone", "op": "Ping"}])"), ctx);
  FieldCodec<UiEvent>::Load(ev, Json(R"({"target": "@A", "op": "SelectJ1", "int": 7})"), ctx);
  FieldCodec<UiEvent>::LoadElement(ev, 1, Json(R"({"target": "@A", "op": "Ping"})"), ctx);
  EXPECT_NO_THROW(ctx.RunDeferred());
  ASSERT_EQ(ev.calls.size(), 2u);
  ev.Invoke();
  EXPECT_EQ(receiver->log, (std::vector<std::string>{"SelectJ1(7)", "Ping"}));
  // A target without the operation logs once and is skipped.
  LogCapture capture;
  PersistentCall wrong(a, "Nope");
  EXPECT_FALSE(wrong.Invoke());
  EXPECT_FALSE(wrong.Invoke());
  EXPECT_EQ(capture.lines.size(), 1u);
}

TEST_F(ControlsTest, MapPropertiesReplaceAndAddCalls) {
  engine.templates().Add("ui/Menu", Json::parse(kMenu));
  engine.templates().Add("ui/Receiver",
                         Json::parse(R"({"name": "R", "components": {"UiCallReceiver": {}}})"));
  // The click list is replaced by a text property; a second down call names another map
  // object by its id.
  Json props = Json::array({{{"name", "Play/Button.onClick"},
                             {"type", "string"},
                             {"value", R"([{"target": "@Logic", "op": "SelectJ1", "int": 9}])"}},
                            {{"name", "Play/Button.onPointerDown[1]"},
                             {"type", "string"},
                             {"value", R"({"target": 2, "op": "Ping"})"}}});
  Json map = {{"orientation", "orthogonal"},
              {"infinite", false},
              {"width", 4},
              {"height", 4},
              {"tilewidth", 64},
              {"tileheight", 64},
              {"layers", Json::array({{{"type", "objectgroup"},
                                       {"name", "Objects"},
                                       {"objects", Json::array({{{"id", 1},
                                                                 {"name", "Menu"},
                                                                 {"type", "ui/Menu"},
                                                                 {"x", 0},
                                                                 {"y", 0},
                                                                 {"point", true},
                                                                 {"properties", props}},
                                                                {{"id", 2},
                                                                 {"name", "Other"},
                                                                 {"type", "ui/Receiver"},
                                                                 {"x", 0},
                                                                 {"y", 0},
                                                                 {"point", true}}})}}})}};
  std::string error;
  ASSERT_TRUE(TiledLoader::LoadText(*scene, map.dump(), "maps/menu.tmj", error)) << error;
  TiledLoader::Activate(*scene);
  auto* logic = scene->Find("Menu/Logic")->GetComponent<CallReceiver>();
  auto* other = scene->Find("Other")->GetComponent<CallReceiver>();
  Frame();
  Tap({300, 200});
  EXPECT_EQ(logic->log, (std::vector<std::string>{"Ping", "Volume(0.50)", "SelectJ1(9)"}));
  EXPECT_EQ(other->log, (std::vector<std::string>{"Ping"}));
}

class SliderTest : public ControlsTest {
 protected:
  /// A 400 x 40 slider with its left end at x 760, y 500, from 0 to 10.
  void SetUp() override {
    RectTransform* s = Element("Slider", nullptr, {0, 0}, {0, 0}, {960, 500}, {400, 40});
    s->gameObject().AddComponent<Image>();
    RectTransform* fillArea = Element("FillArea", &s->gameObject(), {0, 0}, {1, 1}, {}, {});
    RectTransform* fill = Element("Fill", &fillArea->gameObject(), {0, 0}, {0, 1}, {}, {0, 0});
    RectTransform* area = Element("HandleArea", &s->gameObject(), {0, 0}, {1, 1}, {}, {});
    RectTransform* handle = Element("Handle", &area->gameObject(), {0, 0}, {0, 1}, {}, {20, 0});
    handle->gameObject().AddComponent<Image>();
    slider = s->gameObject().AddComponent<Slider>();
    slider->maxValue = 10;
    slider->fillRect = fill;
    slider->handleRect = handle;
    receiver = scene->CreateObject("Logic")->AddComponent<CallReceiver>();
    slider->onValueChanged.calls.push_back(PersistentCall(&receiver->gameObject(), "Volume"));
    slider->onValueChanged.AddListener([this](float v) { heard.push_back(v); });
    Frame();
  }
  Slider* slider = nullptr;
  CallReceiver* receiver = nullptr;
  std::vector<float> heard;
};

TEST_F(SliderTest, PressAndDragSetTheValueAndTellTheListeners) {
  Down(0, {860, 500});  // a quarter along
  Frame();
  EXPECT_FLOAT_EQ(slider->Value(), 2.5f);
  MoveTo(0, {1060, 510});  // three quarters, and off the bar a little
  Frame();
  EXPECT_FLOAT_EQ(slider->Value(), 7.5f);
  MoveTo(0, {2000, 500});  // far beyond the end
  Frame();
  Up(0, {2000, 500});
  Frame();
  EXPECT_FLOAT_EQ(slider->Value(), 10.0f);
  EXPECT_EQ(heard, (std::vector<float>{2.5f, 7.5f, 10.0f}));
  EXPECT_EQ(receiver->log,
            (std::vector<std::string>{"Volume(2.50)", "Volume(7.50)", "Volume(10.0)"}));
  // The fill grows to the value; the handle sits on it.
  EXPECT_FLOAT_EQ(slider->fillRect->anchorMax.x, 1.0f);
  EXPECT_FLOAT_EQ(slider->handleRect->anchorMin.x, 1.0f);

  // Whole numbers round; a silent set and a direct write tell nobody.
  slider->wholeNumbers = true;
  Down(0, {860 + 17, 500});  // 2.925
  Frame();
  EXPECT_FLOAT_EQ(slider->Value(), 3.0f);
  slider->SetValueWithoutNotify(6);
  slider->value = 42;
  Frame();
  EXPECT_FLOAT_EQ(slider->value, 10.0f);
  EXPECT_EQ(heard.size(), 4u);
  EXPECT_FLOAT_EQ(slider->fillRect->anchorMax.x, 1.0f);
}

TEST_F(SliderTest, GrabbingTheHandleDoesNotJump) {
  slider->SetValue(5);  // the handle's centre at x 960
  heard.clear();
  Frame();
  Down(0, {965, 500});  // on the handle, 5 right of its centre
  Frame();
  EXPECT_FLOAT_EQ(slider->Value(), 5.0f);
  EXPECT_TRUE(heard.empty());
  MoveTo(0, {1005, 500});  // 40 pixels on: one tenth of the bar
  Frame();
  EXPECT_NEAR(slider->Value(), 6.0f, 1e-4f);
}

class ScrollRectTest : public ControlsTest {
 protected:
  /// A 400 x 300 view at (760..1160, 300..600) over a column 900 high, its top at the top.
  void SetUp() override {
    RectTransform* view = Element("View", nullptr, {0, 0}, {0, 0}, {960, 450}, {400, 300});
    view->gameObject().AddComponent<Image>();
    content = Element("Content", &view->gameObject(), {0, 1}, {1, 1}, {0, 0}, {0, 900}, {0.5f, 1});
    // A picture near the column's bottom (x 960, y -200 at first): out of sight.
    deep = Box("Deep", {200, 100}, 80, &content->gameObject());
    scroll = view->gameObject().AddComponent<ScrollRect>();
    scroll->content = content;
    scroll->horizontal = false;
    scroll->inertia = false;
    Frame();
  }
  RectTransform* content = nullptr;
  ScrollRect* scroll = nullptr;
  Image* deep = nullptr;
};

TEST_F(ScrollRectTest, DragsMoveTheContentWithinItsLimits) {
  EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 1.0f, 1e-4f);  // showing the top
  // Outside the view it is clipped away: a tap where it lies hits nothing.
  EXPECT_EQ(scene->ui().Raycast({960, -200}).graphic, nullptr);
  Down(0, {960, 400});
  Frame();
  MoveTo(0, {960, 420});  // past the drag threshold: the drag begins here
  Frame();
  MoveTo(0, {960, 620});
  Frame();
  EXPECT_NEAR(content->anchoredPosition.y, 200, 0.01f);
  MoveTo(0, {960, 1900});  // far past the end: the column's bottom stops at the view's
  Frame();
  EXPECT_NEAR(content->anchoredPosition.y, 600, 0.01f);
  EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 0.0f, 1e-4f);
  MoveTo(0, {960, -2000});
  Frame();
  Up(0, {960, -2000});
  Frame();
  EXPECT_NEAR(content->anchoredPosition.y, 0, 0.01f);
  EXPECT_FLOAT_EQ(content->anchoredPosition.x, 0);  // not horizontal

  // The wheel over the view scrolls it, clamped too; once in sight the picture is hit.
  scroll->SetVerticalNormalizedPosition(0.5f);
  EXPECT_NEAR(content->anchoredPosition.y, 300, 0.01f);
  Queue(InputEvent::Type::MouseMove, 0, {960, 450});
  InputEvent wheel;
  wheel.type = InputEvent::Type::MouseWheel;
  wheel.value = -20;  // towards the user: further down the column
  queued.push_back(wheel);
  Frame();
  EXPECT_NEAR(content->anchoredPosition.y, 600, 0.01f);
  EXPECT_EQ(scene->ui().Raycast({960, 400}).graphic, deep);
}

TEST_F(ScrollRectTest, ElasticStretchSpringsBackAndAFlickGlidesOn) {
  scroll->movementType = ScrollMovement::Elastic;
  Down(0, {960, 400});
  Frame();
  MoveTo(0, {960, 380});
  Frame();
  MoveTo(0, {960, 280});  // 100 down past the top: stretched less than that
  Frame();
  float stretched = content->anchoredPosition.y;
  EXPECT_LT(stretched, -10);
  EXPECT_GT(stretched, -100);
  Up(0, {960, 280});
  Frame();
  StepSeconds(1.0);
  EXPECT_NEAR(content->anchoredPosition.y, 0, 0.01f);

  // A flick up: the column keeps going after the finger lifts, slows, and stays in bounds.
  scroll->movementType = ScrollMovement::Clamped;
  scroll->inertia = true;
  Down(0, {960, 320});
  Frame();
  for (int i = 1; i <= 5; ++i) {
    MoveTo(0, {960, 320.0f + 30.0f * static_cast<float>(i)});
    Frame();
  }
  Up(0, {960, 470});
  Frame();
  float released = content->anchoredPosition.y;
  Frame();
  EXPECT_GT(content->anchoredPosition.y, released);
  StepSeconds(5.0);  // 0.135 of the speed a second is left: it has come to rest
  EXPECT_FLOAT_EQ(scroll->Velocity().y, 0.0f);
  EXPECT_LE(content->anchoredPosition.y, 600.01f);
}

}  // namespace
}  // namespace hb::test
