#pragma once
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.hpp"
#include "engine/data/ComponentInfo.hpp"
#include "engine/input/Input.hpp"
#include "engine/input/InputEvent.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/PointerEventData.hpp"
#include "engine/ui/PointerHandler.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/UiWorld.hpp"
#include "support/SceneFixture.hpp"

namespace hb::test {

/// Writes every pointer event it gets into a shared log as "Name:Event:pointer".
class PointerProbe : public Component, public PointerHandler {
 public:
  static void Describe(ComponentInfo<PointerProbe>& info) {
    info.op("Hit", &PointerProbe::Hit).op("HitWith", &PointerProbe::HitWith);
  }
  static inline std::vector<std::string>* log = nullptr;
  unsigned handles = kAllPointerEvents;
  bool noThreshold = false;
  PointerEventData last;
  int hits = 0;
  std::vector<int> hitArgs;

  void Hit() { ++hits; }
  void HitWith(int v) { hitArgs.push_back(v); }
  void OnPointerDown(PointerEventData& e) override {
    if (noThreshold) e.useDragThreshold = false;
    Note("Down", e);
  }
  void OnPointerUp(PointerEventData& e) override { Note(e.canceled ? "Cancel" : "Up", e); }
  void OnPointerClick(PointerEventData& e) override { Note("Click", e); }
  void OnBeginDrag(PointerEventData& e) override { Note("BeginDrag", e); }
  void OnDrag(PointerEventData& e) override { Note("Drag", e); }
  void OnEndDrag(PointerEventData& e) override { Note("EndDrag", e); }
  void OnPointerEnter(PointerEventData& e) override { Note("Enter", e); }
  void OnPointerExit(PointerEventData& e) override { Note("Exit", e); }
  void OnScroll(PointerEventData& e) override { Note("Scroll", e); }
  unsigned HandledPointerEvents() const override { return handles; }

 private:
  void Note(const char* what, PointerEventData& e) {
    last = e;
    if (log) log->push_back(gameObject().Name() + ":" + what + ":" + std::to_string(e.pointerId));
  }
};

/// A scene with one overlay canvas on a 1920 x 1080 screen (scale 1), builders for elements
/// and touches given y up, as the game sees them.
class UiFixture : public SceneFixture {
 protected:
  UiFixture() {
    ComponentRegistry::Global().Add<PointerProbe>("UiPointerProbe");
    PointerProbe::log = &events;
    SetScreen(1920, 1080);
    canvasObject = scene->CreateObject("Canvas");
    canvas = canvasObject->AddComponent<Canvas>();
  }
  ~UiFixture() override { PointerProbe::log = nullptr; }

  void SetScreen(float w, float h) {
    engine.input().SetScreenSize({w, h});
    scene->ui().SetScreenSize({w, h});
  }

  /// An element under parent (the canvas when null) with anchors, position, size and pivot.
  RectTransform* Element(const std::string& name, GameObject* parent, Vec2 anchorMin,
                         Vec2 anchorMax, Vec2 position, Vec2 size, Vec2 pivot = {0.5f, 0.5f}) {
    GameObject* o = scene->CreateObject(name, parent ? parent : canvasObject);
    auto* rt = o->AddComponent<RectTransform>();
    rt->anchorMin = anchorMin;
    rt->anchorMax = anchorMax;
    rt->anchoredPosition = position;
    rt->sizeDelta = size;
    rt->pivot = pivot;
    return rt;
  }
  /// A square touch target of size s centred at a point of the 1920 x 1080 canvas.
  Image* Box(const std::string& name, Vec2 centre, float s = 100, GameObject* parent = nullptr) {
    RectTransform* rt = Element(name, parent, {0, 0}, {0, 0}, centre, {s, s});
    return rt->gameObject().AddComponent<Image>();
  }
  PointerProbe* Probe(Component* on) { return on->gameObject().AddComponent<PointerProbe>(); }

  // Touches, y up; each call queues one event for the next Frame().
  void Down(int id, Vec2 p) { Queue(InputEvent::Type::TouchDown, id, p); }
  void MoveTo(int id, Vec2 p) { Queue(InputEvent::Type::TouchMove, id, p); }
  void Up(int id, Vec2 p) { Queue(InputEvent::Type::TouchUp, id, p); }
  void Cancel(int id) { Queue(InputEvent::Type::TouchCancel, id, {}, false); }
  void Queue(InputEvent::Type type, int id, Vec2 p, bool hasPosition = true) {
    InputEvent e;
    e.type = type;
    e.id = id;
    e.position = {p.x, engine.input().ScreenSize().y - p.y};
    e.hasPosition = hasPosition;
    queued.push_back(e);
  }
  /// One game frame: input cleared, the queued events applied, then the scene's frame.
  void Frame() {
    Input& in = engine.input();
    in.BeginFrame();
    for (const InputEvent& e : queued) in.Apply(e);
    queued.clear();
    Step();
  }
  /// The events logged since the last call.
  std::vector<std::string> Take() {
    std::vector<std::string> out = std::move(events);
    events.clear();
    return out;
  }

  GameObject* canvasObject = nullptr;
  Canvas* canvas = nullptr;
  std::vector<InputEvent> queued;
  std::vector<std::string> events;
};

}  // namespace hb::test
