#pragma once
#include <string>

namespace hb {

class GameManager;

/// Leaving the scene for another: the stars are saved first, then the loading screen is placed
/// and loads the scene in the background (without a loading screen the scene loads anyway).
/// Every scene change of the game goes through here.
class SceneChange {
 public:
  static void To(GameManager& gm, std::string scene);
};

}  // namespace hb
