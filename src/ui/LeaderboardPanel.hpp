#pragma once
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "engine/math/Color.hpp"
#include "engine/services/LeaderboardEntry.hpp"

namespace hb {

template <class T>
class ComponentInfo;
class Text;

/// The local leaderboard screen: the best scores, one row each (rank, player, score), the
/// player's own row highlighted. The game stands still while it is open; closing it gives the
/// time scale back.
class LeaderboardPanel : public Component {
 public:
  static void Describe(ComponentInfo<LeaderboardPanel>& info);

  Handle<Text> Titolo;
  Handle<Text> Vuoto;                                   // shown when there is no score yet
  Handle<Text> TestoChiudi;                             // the close button's word
  std::vector<Handle<Text>> Posizioni, Nomi, Punteggi;  // one entry per row
  Color Evidenziato{1.0f, 0.85f, 0.3f, 1.0f};           // the player's own row

  /// Fills the rows (more entries than rows are left out) and stops the game.
  void Show(int language, const std::vector<LeaderboardEntry>& entries);
  /// Closes the panel and gives the time scale back.
  void Chiudi();
  void OnDestroy() override;

 private:
  float timeScale_ = 1.0f;
  bool paused_ = false;
};

}  // namespace hb
