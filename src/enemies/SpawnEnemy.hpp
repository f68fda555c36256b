#pragma once
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "engine/data/TemplateRef.hpp"

namespace hb {

template <class T>
class ComponentInfo;

/// A one-shot ambush zone: when the player or an ally walks in, each of the eleven spawn
/// points gets an enemy drawn from `EnemyPrefabs`, and the zone removes itself. A zone set up
/// with fewer points, or with no enemies to draw from, says so once at start and never fires.
class SpawnEnemy : public Component {
 public:
  static void Describe(ComponentInfo<SpawnEnemy>& info);

  /// The first kPoints entries are filled, in order.
  std::vector<Handle<GameObject>> SpawnPoint;
  std::vector<TemplateRef> EnemyPrefabs;
  /// The ambush was sprung; it fires in the next frame.
  bool Spawna = false;
  /// Armed; a scene sets it false to switch the ambush off.
  bool StopSpawn = true;

  void Start() override;
  void Update() override;
  void OnTriggerEnter(Collider2D& other) override;

  static constexpr size_t kPoints = 11;

 private:
  /// The set-up was refused at start: the ambush never fires.
  bool refused_ = false;
};

}  // namespace hb
