#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"

namespace hb {

template <class T>
class ComponentInfo;
class GameManager;

/// Reports achievements and the score to the game-services platform. Every report unlocks one
/// achievement; reporting one again is harmless. The local stand-in answers at once.
class PlayGameService : public Component {
 public:
  static void Describe(ComponentInfo<PlayGameService>& info);

  std::string DebugTrofeo;  // the answer to the last report
  std::string authcode;
  Handle<GameManager> Manager;

  void Start() override;

  // One report per achievement.
  void TrofeoPrimoImpatto() { Report("TrofeoPrimoImpatto"); }
  void TroveoPrimoOmicidio() { Report("TroveoPrimoOmicidio"); }
  void TrofeoAreAsegrete1() { Report("TrofeoAreAsegrete1"); }
  void TrofeoAreAsegrete2() { Report("TrofeoAreAsegrete2"); }
  void TrofeoAreAsegrete3() { Report("TrofeoAreAsegrete3"); }
  void TrofeoPianta() { Report("TrofeoPianta"); }
  void TrofeoTentacolare() { Report("TrofeoTentacolare"); }
  void TrofeoSlime() { Report("TrofeoSlime"); }
  void TrofeoMegaBoss() { Report("TrofeoMegaBoss"); }
  void TrofeoDoc1() { Report("TrofeoDoc1"); }
  void TrofeoUnlimoIncontro() { Report("TrofeoUnlimoIncontro"); }
  void TrofeoDir1() { Report("TrofeoDir1"); }
  void TrofeoDir2() { Report("TrofeoDir2"); }
  void TrofeoZombi1() { Report("TrofeoZombi1"); }
  void TrofeoZombi2() { Report("TrofeoZombi2"); }
  void TrofeoZombi3() { Report("TrofeoZombi3"); }
  void TrofeoZombi4() { Report("TrofeoZombi4"); }
  void TrofeoBombe1() { Report("TrofeoBombe1"); }
  void TrofeoBombe2() { Report("TrofeoBombe2"); }
  void TrofeoArmi0() { Report("TrofeoArmi0"); }
  void TrofeoArmi1() { Report("TrofeoArmi1"); }
  void TrofeoArmi2() { Report("TrofeoArmi2"); }
  void TrofeoArmi3() { Report("TrofeoArmi3"); }
  void TrofeoArmi4() { Report("TrofeoArmi4"); }
  void TrofeOrda1() { Report("TrofeOrda1"); }
  void TrofeOrda2() { Report("TrofeOrda2"); }
  void TrofeInvincibile() { Report("TrofeInvincibile"); }
  void TrofeFine() { Report("TrofeFine"); }
  void TrofeContinua() { Report("TrofeContinua"); }
  void TrofeCam() { Report("TrofeCam"); }
  /// Reports GameManager.Punteggio to the leaderboard.
  void PunteggioClassifica();

  /// What was reported in this scene, in order (for tests and the state dump).
  const std::vector<std::string>& Reported() const { return reported_; }
  int LastScore() const { return lastScore_; }

 private:
  void Report(const std::string& achievement);
  std::vector<std::string> reported_;
  int lastScore_ = -1;
};

}  // namespace hb
