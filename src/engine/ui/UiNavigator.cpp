#include "engine/ui/UiNavigator.hpp"

#include <cmath>
#include <limits>

#include "engine/core/Engine.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"
#include "engine/input/Input.hpp"
#include "engine/render/RenderBackend.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/NavigationGroup.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Slider.hpp"
#include "engine/ui/UiWorld.hpp"

namespace hb {

namespace {

constexpr float kStickDeadZone = 0.5f;
constexpr Color kFrameColour{1.0f, 0.8f, 0.3f, 1.0f};  // the menu's gold
constexpr float kFrameWidth = 5.0f;

/// The held direction as one of the four, or zero: keys and the D-pad first, then the stick.
Vec2 HeldDirection(const Input& in, const NavigationGroup& g) {
  Vec2 v{in.GetAxisRaw(g.horizontalAxis), in.GetAxisRaw(g.verticalAxis)};
  if (v.x == 0 && v.y == 0) v = {in.PadAxis("leftx"), -in.PadAxis("lefty")};
  if (std::fabs(v.x) < kStickDeadZone && std::fabs(v.y) < kStickDeadZone) return {};
  if (std::fabs(v.x) >= std::fabs(v.y)) return {v.x > 0 ? 1.0f : -1.0f, 0};
  return {0, v.y > 0 ? 1.0f : -1.0f};
}

}  // namespace

UiNavigator::UiNavigator(UiWorld& ui) : ui_(ui) {}

Selectable* UiNavigator::Focused() const {
  Selectable* s = focus_.Get();
  return s && s->IsActiveAndEnabled() && s->IsInteractable() ? s : nullptr;
}

std::vector<NavigationGroup*> UiNavigator::ActiveGroups() const {
  std::vector<NavigationGroup*> out;
  for (NavigationGroup* g : ui_.scene().FindObjectsOfType<NavigationGroup>())
    if (g->IsActiveAndEnabled()) out.push_back(g);
  return out;
}

bool UiNavigator::Reachable(Selectable& s, Vec2 centre) const {
  // A tap at its centre must land on it: a panel's dim or another control over it hides it.
  UiWorld::Hit hit = ui_.Raycast(centre, false);
  if (!hit.graphic) return false;
  const Transform& t = hit.graphic->transform();
  return &t == &s.transform() || t.IsChildOf(s.transform());
}

std::vector<UiNavigator::Candidate> UiNavigator::Candidates(
    const std::vector<NavigationGroup*>& groups) const {
  std::vector<Candidate> out;
  for (NavigationGroup* g : groups) {
    for (Selectable* s : g->gameObject().GetComponentsInChildren<Selectable>()) {
      if (!s->IsActiveAndEnabled() || !s->IsInteractable()) continue;
      RectTransform* rt = s->gameObject().GetComponent<RectTransform>();
      if (!rt) continue;
      std::optional<UiRect> r = ui_.ScreenRectOf(*rt);
      if (!r || r->width <= 0 || r->height <= 0) continue;
      if (Reachable(*s, r->Center())) out.push_back({s, r->Center()});
    }
  }
  return out;
}

Selectable* UiNavigator::Start(const std::vector<NavigationGroup*>& groups,
                               const std::vector<Candidate>& all) const {
  for (auto it = groups.rbegin(); it != groups.rend(); ++it)
    for (const Handle<Button>& h : (*it)->firstSelected)
      for (const Candidate& c : all)
        if (Button* first = h.Get(); first && c.control == first) return first;
  // The top-left control: the highest row first, then the leftmost in it; a close button only
  // when there is nothing else.
  auto isClose = [&](const Selectable* s) {
    for (NavigationGroup* g : groups)
      if (g->cancel.Get() == s) return true;
    return false;
  };
  auto before = [&](const Candidate& a, const Candidate& b) {
    if (isClose(a.control) != isClose(b.control)) return !isClose(a.control);
    if (std::fabs(a.centre.y - b.centre.y) > 1) return a.centre.y > b.centre.y;
    return a.centre.x < b.centre.x;
  };
  const Candidate* best = nullptr;
  for (const Candidate& c : all)
    if (!best || before(c, *best)) best = &c;
  return best ? best->control : nullptr;
}

void UiNavigator::Move(Vec2 direction, const std::vector<Candidate>& all) {
  Selectable* from = Focused();
  Vec2 at;
  for (const Candidate& c : all)
    if (c.control == from) at = c.centre;
  // Nearest along the direction, a sideways offset counting double; within 60 degrees of it
  // first, anything on that side otherwise.
  for (bool narrow : {true, false}) {
    Selectable* best = nullptr;
    float bestScore = std::numeric_limits<float>::max();
    for (const Candidate& c : all) {
      if (c.control == from) continue;
      Vec2 d = c.centre - at;
      float along = d.x * direction.x + d.y * direction.y;
      float side = std::fabs(d.x * direction.y - d.y * direction.x);
      if (along <= 1) continue;
      if (narrow && side > along * 1.74f) continue;
      float score = along + 2 * side;
      if (score < bestScore) bestScore = score, best = c.control;
    }
    if (best) {
      focus_ = best;
      return;
    }
  }
}

void UiNavigator::Submit() {
  if (Button* b = dynamic_cast<Button*>(Focused())) Press(*b);
}

void UiNavigator::Press(Button& b) {
  // As a tap would: down, up, then the click.
  b.onPointerDown.Invoke();
  b.onPointerUp.Invoke();
  b.Press();
}

void UiNavigator::Process(float dt) {
  const Input& in = Engine::Current().input();
  if (in.MousePosition() != lastMouse_ || !in.Touches().empty()) shown_ = false;
  lastMouse_ = in.MousePosition();
  std::vector<NavigationGroup*> groups = ActiveGroups();
  if (held_) {
    // A direction held through the wait (the key just bound) acts only once let go.
    if (!groups.empty()) heldDirection_ = HeldDirection(in, *groups.front());
    nextRepeat_ = std::numeric_limits<float>::infinity();
    return;
  }
  if (groups.empty()) {
    focus_ = nullptr;
    shown_ = false;
    heldDirection_ = {};
    return;
  }
  Vec2 dir = HeldDirection(in, *groups.front());
  bool step = false;
  if (dir != heldDirection_) {
    heldDirection_ = dir;
    heldFor_ = 0;
    nextRepeat_ = kRepeatDelay;
    step = dir != Vec2{};
  } else if (dir != Vec2{}) {
    heldFor_ += dt;
    if (heldFor_ >= nextRepeat_) {
      step = true;
      nextRepeat_ += kRepeatEvery;
    }
  }
  // Cancel presses the close of the topmost open group that has one a tap could reach.
  for (auto it = groups.rbegin(); it != groups.rend(); ++it) {
    Button* close = (*it)->cancel.Get();
    if (!close || !in.GetButtonDown((*it)->cancelButton)) continue;
    if (!close->IsActiveAndEnabled() || !close->IsInteractable()) continue;
    RectTransform* rt = close->gameObject().GetComponent<RectTransform>();
    std::optional<UiRect> r = rt ? ui_.ScreenRectOf(*rt) : std::nullopt;
    if (!r || !Reachable(*close, r->Center())) continue;
    Press(*close);
    return;
  }
  bool submit = false;
  for (NavigationGroup* g : groups) submit = submit || in.GetButtonDown(g->submitButton);
  if (!step && !submit) {
    // A panel that opens over the focus (or closes under it) takes the frame to its own start.
    if (Selectable* f = shown_ ? Focused() : nullptr) {
      if (RectTransform* rt = f->gameObject().GetComponent<RectTransform>())
        if (std::optional<UiRect> r = ui_.ScreenRectOf(*rt); r && Reachable(*f, r->Center()))
          return;
    }
    if (shown_) focus_ = Start(groups, Candidates(groups));
    return;
  }

  std::vector<Candidate> all = Candidates(groups);
  bool known = false;
  for (const Candidate& c : all) known = known || c.control == Focused();
  if (!known || !shown_) {
    // The first key only shows where the focus is.
    if (!known) focus_ = Start(groups, all);
    shown_ = focus_.Get() != nullptr;
    return;
  }
  if (submit) {
    Submit();
    return;
  }
  if (auto* slider = dynamic_cast<Slider*>(Focused()); slider && dir.x != 0) {
    float range = slider->maxValue - slider->minValue;
    float stepBy = slider->wholeNumbers ? std::max(1.0f, std::round(range / 10)) : range / 10;
    slider->SetValue(slider->Value() + dir.x * stepBy);
    return;
  }
  Move(dir, all);
}

void UiNavigator::Draw(RenderBackend& backend) const {
  Selectable* s = FocusShown() ? Focused() : nullptr;
  RectTransform* rt = s ? s->gameObject().GetComponent<RectTransform>() : nullptr;
  std::optional<UiRect> r = rt ? ui_.ScreenRectOf(*rt) : std::nullopt;
  if (!r) return;
  float h = backend.ViewSize().y;
  float w = kFrameWidth;
  Vec2 topLeft{r->x - w, h - (r->y + r->height) - w};
  Vec2 size{r->width + 2 * w, r->height + 2 * w};
  backend.FillRect(topLeft, {size.x, w}, kFrameColour);
  backend.FillRect({topLeft.x, topLeft.y + size.y - w}, {size.x, w}, kFrameColour);
  backend.FillRect(topLeft, {w, size.y}, kFrameColour);
  backend.FillRect({topLeft.x + size.x - w, topLeft.y}, {w, size.y}, kFrameColour);
}

}  // namespace hb
