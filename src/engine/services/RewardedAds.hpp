#pragma once
#include <functional>
#include <string>

namespace hb {

/// How asking for an advert of a unit to be loaded ended; error says why when it did not.
struct AdLoadResult {
  std::string unitId;
  bool loaded = false;
  std::string error;
};

/// How showing an advert ended. Only Completed (watched to the end) earns its reward; Skipped
/// is an advert closed early, Failed one that could not be shown (error says why).
struct AdShowResult {
  enum class Kind { Completed, Skipped, Failed } kind = Kind::Failed;
  std::string unitId;
  std::string error;
};

/// The video advertising service with rewarded units. Every answer goes through the engine's
/// MainThreadQueue and so arrives at the start of a later frame, never inside the request.
/// Requests are made on the game thread.
class RewardedAds {
 public:
  virtual ~RewardedAds() = default;

  /// Sets the service up with the game's identifier for this platform; test mode shows test
  /// adverts only. There is no answer.
  virtual void Initialize(const std::string& gameId, bool testMode) = 0;
  /// Asks for an advert of the unit to be made ready.
  virtual void Load(const std::string& unitId, std::function<void(AdLoadResult)> done) = 0;
  /// Shows the unit's advert made ready by Load; the answer says how it ended.
  virtual void Show(const std::string& unitId, std::function<void(AdShowResult)> done) = 0;
};

}  // namespace hb
