#include "services/PlayGameService.hpp"

#include "engine/data/ComponentInfo.hpp"
#include "game/GameManager.hpp"

namespace hb {

void PlayGameService::Describe(ComponentInfo<PlayGameService>& info) {
  info.field("DebugTrofeo", &PlayGameService::DebugTrofeo)
      .field("authcode", &PlayGameService::authcode)
      .field("Manager", &PlayGameService::Manager)
      .op("PunteggioClassifica", &PlayGameService::PunteggioClassifica);
}

void PlayGameService::Start() {
  Manager = FindObjectOfType<GameManager>();
}

void PlayGameService::Report(const std::string& achievement) {
  reported_.push_back(achievement);
  DebugTrofeo = "success Sbloccato";
}

void PlayGameService::PunteggioClassifica() {
  GameManager* gm = Manager.Get();
  if (!gm) gm = FindObjectOfType<GameManager>();
  if (!gm) return;
  lastScore_ = gm->Punteggio;
  DebugTrofeo = "Success " + std::to_string(gm->Punteggio);
}

}  // namespace hb
