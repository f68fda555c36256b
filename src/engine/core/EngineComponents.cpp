/*
 * Fills the global component registry with the engine's own component types, pairing each C++ type
 * with a name. GameObject::AddComponent finds its entry by either one, and logs an error and
 * returns null when there is none, so registration has to run before objects are given these
 * components. The optional number is a priority that the scene sorts by.
 */
#include "engine/core/EngineComponents.hpp"

#include "engine/audio/AudioSource.hpp"
#include "engine/data/ComponentInfo.hpp"
#include "engine/nav/AIDestinationSetter.hpp"
#include "engine/nav/AIPath.hpp"
#include "engine/nav/Seeker.hpp"
#include "engine/physics/BoxCollider2D.hpp"
#include "engine/physics/CircleCollider2D.hpp"
#include "engine/physics/PolygonCollider2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/render/Animator.hpp"
#include "engine/render/FollowCamera.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/render/TileMapRenderer.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/NavigationGroup.hpp"
#include "engine/ui/RectMask2D.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/ScrollRect.hpp"
#include "engine/ui/Scrollbar.hpp"
#include "engine/ui/Slider.hpp"
#include "engine/ui/Text.hpp"

namespace hb {

void RegisterEngineComponents() {
  auto& r = ComponentRegistry::Global();
  // Bodies exist before the colliders that attach to them, whatever order the data lists.
  r.Add<Rigidbody2D>("Rigidbody2D", -5000);
  // The scene sorts each batch it wakes by priority, lowest first, before object and component
  // age. A BoxCollider2D attached ahead of its Rigidbody2D in one build still wakes second, since
  // -5000 sorts before -4900.
  r.Add<BoxCollider2D>("BoxCollider2D", -4900);
  r.Add<CircleCollider2D>("CircleCollider2D", -4900);
  r.Add<PolygonCollider2D>("PolygonCollider2D", -4900);
  r.Add<SpriteRenderer>("SpriteRenderer");
  r.Add<TileMapRenderer>("TileMapRenderer");
  r.Add<Animator>("Animator");
  r.Add<AudioSource>("AudioSource");
  r.Add<FollowCamera>("FollowCamera");
  r.Add<Canvas>("Canvas");
  r.Add<RectTransform>("RectTransform");
  r.Add<Image>("Image");
  r.Add<Text>("Text");
  r.Add<Button>("Button");
  r.Add<Slider>("Slider");
  r.Add<Scrollbar>("Scrollbar");
  r.Add<ScrollRect>("ScrollRect");
  r.Add<CanvasGroup>("CanvasGroup");
  r.Add<RectMask2D>("RectMask2D");
  r.Add<NavigationGroup>("NavigationGroup");
  r.Add<Seeker>("Seeker");
  r.Add<AIPath>("AIPath");
  r.Add<AIDestinationSetter>("AIDestinationSetter");
}

}  // namespace hb
