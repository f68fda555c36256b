#pragma once
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"

namespace hb {

template <class T>
class ComponentInfo;
class Button;
class GameManager;

/// The level select's stars and locks: each floor's button shows the stars earned there (a
/// shown mask marks a star not yet earned), and a floor opens once the floor before it has a
/// star. Floor 1 is always open.
class LevelStar : public Component {
 public:
  static void Describe(ComponentInfo<LevelStar>& info);

  static constexpr int kFloors = 10;

  /// For each floor, its three star masks.
  std::vector<Handle<GameObject>> Star1, Star2, Star3, Star4, Star5, Star6, Star7, Star8, Star9,
      Star10;
  /// Copies of the game state's stars of each floor.
  int StelleLV1 = 0, StelleLV2 = 0, StelleLV3 = 0, StelleLV4 = 0, StelleLV5 = 0, StelleLV6 = 0,
      StelleLV7 = 0, StelleLV8 = 0, StelleLV9 = 0, StelleLV10 = 0;
  Handle<GameManager> Manager;
  /// The darkening over each floor's button, index 0 = floor 1.
  std::vector<Handle<GameObject>> livelliOscurati;
  /// Each floor's button, index 0 = floor 1.
  std::vector<Handle<Button>> ButtonLevvel;

  void Start() override;
  void Update() override;

  /// Gives every floor at least one star, so every floor opens; a floor keeps the stars it
  /// earned. They are stored with the next scene change.
  void SbloccaLivelli();

 private:
  std::vector<Handle<GameObject>>& Masks(int floor);
  int& Copy(int floor);
  void Lock(int floor, bool locked);
};

}  // namespace hb
