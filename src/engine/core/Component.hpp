#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.hpp"
#include "engine/core/OpArg.hpp"
#include "engine/math/Vec3.hpp"
#include "engine/time/Sequence.hpp"

namespace hb {

class GameObject;
class Transform;
class Scene;
class Collider2D;
class Collision2D;
struct TypeInfo;

/// A behaviour attached to an object. The engine calls its steps: Awake on creation, OnEnable,
/// Start before its first frame, Update every frame, FixedUpdate every physics step, the contact
/// callbacks after each step, LateUpdate after the animators, OnDisable and OnDestroy.
class Component : public Object {
 public:
  Component() = default;
  ~Component() override = default;

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void FixedUpdate() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnTriggerEnter(Collider2D&) {}
  virtual void OnTriggerStay(Collider2D&) {}
  virtual void OnTriggerExit(Collider2D&) {}
  virtual void OnCollisionEnter(Collision2D&) {}
  virtual void OnCollisionStay(Collision2D&) {}
  virtual void OnCollisionExit(Collision2D&) {}

  GameObject& gameObject() const { return *owner_; }
  Transform& transform() const;
  Scene& scene() const;
  const TypeInfo& Type() const { return *type_; }
  const std::string& TypeName() const;

  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  /// Enabled, on an object active in the hierarchy, and not being removed. Read from the
  /// component alone (the hottest check of the frame, for thousands of shots).
  bool IsActiveAndEnabled() const { return live_ && !destroyRequested_ && !ownerGoing_; }
  bool Started() const { return started_; }
  /// Awake has run (the component took part in the scene at least once).
  bool Awoken() const { return awoken_; }
  bool IsBeingDestroyed() const { return destroyRequested_; }

  // Delayed calls by name, measured in scaled time.
  void Invoke(std::string_view op, float delay, OpArg arg = {});
  void InvokeRepeating(std::string_view op, float first, float period);
  void CancelInvoke();
  void CancelInvoke(std::string_view op);
  bool IsInvoking(std::string_view op) const;
  bool IsInvoking() const;
  /// Calls a named operation of this component now; unknown names log once and do nothing.
  /// Returns whether the operation exists.
  bool CallOp(std::string_view op, const OpArg& arg = {});

  // Sequences.
  uint64_t StartSequence(Sequence seq);
  void StopSequence(uint64_t id);
  void StopAllSequences();

  // Scene shortcuts.
  GameObject* Instantiate(std::string_view templateName, Vec3 position, float rotation,
                          Transform* parent = nullptr);
  /// Places a template at its own stored position.
  GameObject* Instantiate(std::string_view templateName, Transform* parent = nullptr);
  void Destroy(GameObject* object, float delay = 0.0f);
  void Destroy(Component* component, float delay = 0.0f);
  template <class T>
  T* FindObjectOfType(bool includeInactive = false) const;
  GameObject* FindWithTag(std::string_view tag) const;
  template <class T>
  T* GetComponent() const;

 private:
  friend class GameObject;
  friend class Scene;
  friend class SequenceRunner;
  int sequenceCount_ = 0;  // its sequences still running: a removal with none skips the search
  GameObject* owner_ = nullptr;
  const TypeInfo* type_ = nullptr;
  uint64_t seq_ = 0;  // creation order within the scene
  bool enabled_ = true;
  bool awoken_ = false;
  bool live_ = false;  // OnEnable ran and OnDisable has not
  bool started_ = false;
  bool startQueued_ = false;
  bool destroyRequested_ = false;
  bool ownerGoing_ = false;  // its object is being removed (mirrors the object's flag)
  bool inList_ = false;
  bool removed_ = false;
};

}  // namespace hb
