// How touches become pointer events: what a touch hits, capture by the object a touch went
// down on (several at once), clicks, drags, cancels, and taps on the world.
#include "engine/physics/BoxCollider2D.hpp"
#include "engine/render/FollowCamera.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/UiFixture.hpp"

namespace hb::test {
namespace {

using Log = std::vector<std::string>;

class PointerEventsTest : public UiFixture {
 protected:
  /// A box that only takes presses and drags (no enter/exit noise in the log).
  PointerProbe* Target(const std::string& name, Vec2 at, float size = 200,
                       GameObject* parent = nullptr) {
    PointerProbe* p = Probe(Box(name, at, size, parent));
    p->handles = kPressEvents | kDragEvents;
    return p;
  }
  GameObject* PressTarget(Vec2 p) { return scene->ui().events().PressTargetAt(p); }
};

TEST_F(PointerEventsTest, TopmostGraphicCatchesAndBlocks) {
  PointerProbe* back = Target("Back", {500, 500});
  PointerProbe* front = Target("Front", {550, 500});
  GameObject* frontObject = &front->gameObject();
  Frame();
  // Later siblings draw over earlier ones and are hit first.
  EXPECT_EQ(PressTarget({540, 500}), frontObject);
  EXPECT_EQ(PressTarget({420, 500}), &back->gameObject());
  EXPECT_EQ(PressTarget({900, 900}), nullptr);

  // A canvas with a higher sorting order is on top, whatever the creation order.
  GameObject* top = scene->CreateObject("TopCanvas");
  top->AddComponent<Canvas>()->sortingOrder = 5;
  PointerProbe* over = Target("Over", {500, 500}, 100, top);
  GameObject* low = scene->CreateObject("LowCanvas");
  low->AddComponent<Canvas>()->sortingOrder = -5;
  Target("Under", {540, 500}, 100, low);
  EXPECT_EQ(PressTarget({540, 500}), &over->gameObject());

  // Not a raycast target, hidden, or under a group that lets pointers through: passed over.
  over->gameObject().GetComponent<Image>()->raycastTarget = false;
  EXPECT_EQ(PressTarget({540, 500}), frontObject);
  frontObject->SetActive(false);
  EXPECT_EQ(PressTarget({540, 500}), &back->gameObject());
  frontObject->SetActive(true);
  canvasObject->AddComponent<CanvasGroup>()->blocksRaycasts = false;
  EXPECT_EQ(PressTarget({540, 500}), scene->Find("LowCanvas/Under"));
}

TEST_F(PointerEventsTest, EventGoesToTheFirstHandlerUpwardsAndAllItsHandlers) {
  PointerProbe* parent = Target("Parent", {500, 500}, 300);
  PointerProbe* second = parent->gameObject().AddComponent<PointerProbe>();
  second->handles = kPressEvents;
  // A label over the parent with no handler of its own: the parent takes its touches.
  Box("Label", {150, 150}, 50, &parent->gameObject());
  Frame();
  Down(0, {500, 500});
  Frame();
  Up(0, {500, 500});
  Frame();
  EXPECT_EQ(Take(), (Log{"Parent:Down:0", "Parent:Down:0", "Parent:Up:0", "Parent:Up:0",
                         "Parent:Click:0", "Parent:Click:0"}));
  EXPECT_EQ(parent->last.pressPosition, (Vec2{500, 500}));
  EXPECT_EQ(parent->last.pressEventCamera, nullptr);  // an overlay
}

TEST_F(PointerEventsTest, EachTouchIsCapturedByWhatItWentDownOn) {
  Target("StickL", {300, 300});
  Target("StickR", {1600, 300});
  Target("Fire", {960, 200});
  Frame();
  Down(0, {300, 300});
  Down(1, {1600, 300});
  Frame();
  Down(2, {960, 200});
  Frame();
  EXPECT_EQ(Take(), (Log{"StickL:Down:0", "StickR:Down:1", "Fire:Down:2"}));
  // Both sticks are dragged off themselves, one over the fire button: the drags stay theirs.
  MoveTo(0, {900, 800});
  MoveTo(1, {960, 210});
  Frame();
  EXPECT_EQ(Take(),
            (Log{"StickL:BeginDrag:0", "StickL:Drag:0", "StickR:BeginDrag:1", "StickR:Drag:1"}));
  // Released elsewhere (one of them over the button): ups go to the sticks, no clicks, and
  // the held button notices nothing.
  Up(0, {900, 800});
  Up(1, {960, 210});
  Frame();
  EXPECT_EQ(Take(), (Log{"StickL:Up:0", "StickL:EndDrag:0", "StickR:Up:1", "StickR:EndDrag:1"}));
  Up(2, {960, 200});
  Frame();
  EXPECT_EQ(Take(), (Log{"Fire:Up:2", "Fire:Click:2"}));
}

TEST_F(PointerEventsTest, ClickNeedsTheUpOverWhatWentDown) {
  Target("A", {300, 300});
  Target("B", {800, 300});
  Frame();
  // Off to B and released there: no click for either.
  Down(0, {300, 300});
  Frame();
  MoveTo(0, {800, 300});
  Frame();
  Up(0, {800, 300});
  Frame();
  EXPECT_EQ(Take(), (Log{"A:Down:0", "A:BeginDrag:0", "A:Drag:0", "A:Up:0", "A:EndDrag:0"}));
  // Off and back again: still a click.
  Down(0, {300, 300});
  Frame();
  MoveTo(0, {305, 300});  // under the drag threshold: no drag
  Frame();
  Up(0, {305, 300});
  Frame();
  EXPECT_EQ(Take(), (Log{"A:Down:0", "A:Up:0", "A:Click:0"}));
  // Down and up inside one frame is a whole tap; the mouse is pointer -1.
  Down(3, {800, 300});
  Up(3, {800, 300});
  Frame();
  Queue(InputEvent::Type::MouseDown, 1, {300, 300});
  Frame();
  Queue(InputEvent::Type::MouseUp, 1, {300, 300});
  Frame();
  EXPECT_EQ(Take(), (Log{"B:Down:3", "B:Up:3", "B:Click:3", "A:Down:-1", "A:Up:-1", "A:Click:-1"}));
}

TEST_F(PointerEventsTest, CancelAndFocusLossCountAsUpsWithoutClicks) {
  PointerProbe* a = Target("A", {300, 300});
  Target("B", {800, 300});
  Frame();
  Down(0, {300, 300});
  Frame();
  Cancel(0);
  Frame();
  EXPECT_EQ(Take(), (Log{"A:Down:0", "A:Cancel:0"}));
  EXPECT_TRUE(a->last.canceled);
  EXPECT_FALSE(a->last.eligibleForClick);

  Down(0, {300, 300});
  Down(1, {800, 300});
  Frame();
  MoveTo(1, {900, 300});
  Frame();
  Queue(InputEvent::Type::FocusLost, 0, {});
  Frame();
  Frame();  // nothing more once they are gone
  EXPECT_EQ(Take(), (Log{"A:Down:0", "B:Down:1", "B:BeginDrag:1", "B:Drag:1", "A:Cancel:0",
                         "B:Cancel:1", "B:EndDrag:1"}));
  EXPECT_EQ(scene->ui().events().Pointer(0), nullptr);
}

TEST_F(PointerEventsTest, DragTakenByAnAncestorEndsThePress) {
  // A list that scrolls by drags, with a tap target inside.
  PointerProbe* list = Target("List", {500, 500}, 600);
  list->handles = kDragEvents;
  PointerProbe* item = Target("Item", {300, 300}, 100, &list->gameObject());
  item->handles = kPressEvents;
  Frame();
  Down(0, {500, 500});
  Frame();
  MoveTo(0, {504, 500});  // under the threshold: still a press
  Frame();
  MoveTo(0, {500, 560});
  Frame();
  Up(0, {500, 560});
  Frame();
  EXPECT_EQ(Take(),
            (Log{"Item:Down:0", "List:BeginDrag:0", "Item:Up:0", "List:Drag:0", "List:EndDrag:0"}));
  // A handler that wants every movement turns the threshold off when pressed.
  item->handles = kPressEvents | kDragEvents;
  item->noThreshold = true;
  Down(0, {500, 500});
  Frame();
  MoveTo(0, {501, 500});
  Frame();
  EXPECT_EQ(Take(), (Log{"Item:Down:0", "Item:BeginDrag:0", "Item:Drag:0"}));
  EXPECT_EQ(item->last.delta, (Vec2{1, 0}));
}

TEST_F(PointerEventsTest, TouchOnNoInterfaceReachesTheWorldUnderIt) {
  GameObject* camObject = scene->CreateObject("Camera");
  auto* cam = camObject->AddComponent<FollowCamera>();
  cam->orthographicSize = 5;  // 108 pixels a unit; world (0, 0) is pixel (960, 540)
  GameObject* chest = scene->CreateObject("Chest");
  chest->transform().SetPosition({2, 1, 0});
  chest->AddComponent<BoxCollider2D>();
  PointerProbe* probe = chest->AddComponent<PointerProbe>();
  probe->handles = kPressEvents | kDragEvents;
  GameObject* wall = scene->CreateObject("Wall");  // a collider that listens to nothing
  wall->transform().SetPosition({-2, 1, 0});
  wall->AddComponent<BoxCollider2D>();
  Frame();
  Frame();  // a physics step places the colliders for queries
  Vec2 onChest{960 + 2 * 108, 540 + 108};
  Down(0, onChest);
  Frame();
  MoveTo(0, onChest + Vec2{30, 0});
  Frame();
  Up(0, onChest);
  Frame();
  // The finger comes back before it lifts: one more drag, then the up over the chest clicks.
  EXPECT_EQ(Take(), (Log{"Chest:Down:0", "Chest:BeginDrag:0", "Chest:Drag:0", "Chest:Drag:0",
                         "Chest:Up:0", "Chest:Click:0", "Chest:EndDrag:0"}));
  EXPECT_EQ(probe->last.pressEventCamera, cam);
  EXPECT_FALSE(scene->ui().events().IsPointerOverUi(0));
  // Nothing happens on the wall or on empty ground; a button over the chest keeps the tap.
  Down(1, {960 - 2 * 108, 540 + 108});
  Down(2, {100, 100});
  Frame();
  EXPECT_TRUE(Take().empty());
  Box("Button", onChest, 50);
  Down(3, onChest);
  Frame();
  EXPECT_TRUE(Take().empty());
  EXPECT_TRUE(scene->ui().events().IsPointerOverUi(3));
}

}  // namespace
}  // namespace hb::test
