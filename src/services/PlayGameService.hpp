#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "engine/data/TemplateRef.hpp"
#include "engine/services/AuthService.hpp"
#include "engine/services/GameServices.hpp"
#include "engine/services/ServiceOverlay.hpp"
#include "game/names/TemplateNames.hpp"

namespace hb {

template <class T>
class ComponentInfo;
class GameManager;
class Text;

/// Signs in to the game services when the scene starts and reports achievements and the score.
/// Every report unlocks one achievement (progress 100); reporting one again is harmless. The
/// platform answers on the game thread at the start of a later frame. Without a sign-in every
/// report simply fails and the game plays on. With the local services it also draws their
/// screens: the unlock notice and the leaderboard panel.
class PlayGameService : public Component, public ServiceOverlay {
 public:
  static void Describe(ComponentInfo<PlayGameService>& info);

  Handle<Text> Punti;                // optional: shows GameManager.Punteggio every frame
  Handle<Text> StatoAccesso;         // the sign-in status (debug builds only)
  Handle<Text> StatoAutenticazione;  // the authentication status (debug builds only)
  Handle<Text> DebugTrofeo;          // the answer to the last report (debug builds only)
  Handle<GameManager> Manager;
  /// Placed when an achievement is unlocked.
  TemplateRef Notifica{std::string(TemplateNames::AchievementNotice)};
  /// Placed to show the local leaderboard.
  TemplateRef Classifica{std::string(TemplateNames::Leaderboard)};

  /// Whether the status labels show; on in debug builds. Tests switch it on.
  static bool ShowStatusLabels;
  static constexpr std::string_view kLoggedIn = "Logged in to game services";

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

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
  /// Opens the leaderboard screen.
  void TrofeoLeaderBord();

  // The local services draw their screens through these.
  void AchievementUnlocked(const std::string& achievementId) override;
  void ShowLeaderboard(const std::string& leaderboardId,
                       const std::vector<LeaderboardEntry>& entries) override;

  /// What was reported in this scene, in order, the latest kReportedKept (for tests).
  static constexpr size_t kReportedKept = 256;
  const std::vector<std::string>& Reported() const { return reported_; }
  int LastScore() const { return lastScore_; }
  // What the labels show (or would show, with the labels hidden).
  const std::string& LastAnswer() const { return debug_; }
  const std::string& SignInStatus() const { return signIn_; }
  const std::string& AuthStatus() const { return auth_; }

 private:
  void Report(const std::string& report);
  void SignIn();
  void OnAuthenticated(AuthResult result);
  void OnDependencies(DependencyStatus status);
  void OnServerCode(std::string code);
  void OnSignedIn(const SignInResult& result);
  void SetLabel(Handle<Text>& label, std::string& shown, std::string text);
  int LanguageIndex() const;

  std::vector<std::string> reported_;
  int lastScore_ = -1;
  std::string debug_, signIn_, auth_;
};

}  // namespace hb
