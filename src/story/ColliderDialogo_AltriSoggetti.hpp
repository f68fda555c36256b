#pragma once
#include <string_view>

#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"

namespace hb {

template <class T>
class ComponentInfo;
class Collider2D;
class GameManager;

/// A zone that calls the doctor over when the player walks in: it raises the doctor's flag for
/// the meeting this zone stands for (the first one, floor 5, floor 8 or floor 9), lets out the
/// enemies and the scream of the first meeting, reports the meetings that earn an achievement
/// and goes. Every entry of the player earns 300 points while it stands.
class ColliderDialogo_AltriSoggetti : public Component {
 public:
  static void Describe(ComponentInfo<ColliderDialogo_AltriSoggetti>& info);

  /// The name of the doctor's component, whose flags this zone raises by name.
  static constexpr std::string_view kDoctorType = "Altri_Soggetti";

  Handle<Component> SoggettoScript;  ///< the scene's doctor, found at start
  bool DocDialogo1 = false;          ///< the first meeting
  bool DocDialogoLevel5 = false;     ///< the meeting on floor 5
  bool DocDialogoLevel8 = false;     ///< the meeting on floor 8
  bool DocDialogoLevel9 = false;     ///< the last meeting, on floor 9
  Handle<Collider2D> Coll;           ///< its own zone, the first collider of its object
  Handle<GameObject> SpawnEnemy;     ///< enemies let out at the first meeting (hidden till then)
  Handle<GameObject> ScreemSound;    ///< the scream heard as the doctor is met (hidden till then)
  Handle<GameManager> Manager;

  void Start() override;
  void OnTriggerEnter(Collider2D& other) override;

 private:
  /// The scene's doctor, or the doctor on the object the map named.
  void FindDoctor();
  /// Raises one of the doctor's bool flags by its name, where a doctor is there to see it.
  void RaiseDoctorFlag(std::string_view flag);
  /// Shows the scream, removes the zone and this component: the meeting happens once.
  void Done();
  bool done_ = false;
};

}  // namespace hb
