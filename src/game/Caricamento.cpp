#include "game/Caricamento.hpp"

#include "engine/data/ComponentInfo.hpp"
#include "engine/ui/Image.hpp"

namespace hb {

void Caricamento::Describe(ComponentInfo<Caricamento>& info) {
  info.field("Loading", &Caricamento::Loading)
      .field("LoadingCeckpoint", &Caricamento::LoadingCeckpoint)
      .field("ImGCaricamnto", &Caricamento::ImGCaricamnto)
      .field("TempoDiCaricamentoCeckpoint", &Caricamento::TempoDiCaricamentoCeckpoint)
      .op("Stop", &Caricamento::Stop);
}

void Caricamento::Start() {
  ImGCaricamnto = GetComponent<Image>();
  if (Image* img = ImGCaricamnto.Get()) img->SetEnabled(false);
}

void Caricamento::Update() {
  Image* img = ImGCaricamnto.Get();
  if (Loading && !LoadingCeckpoint && img) img->SetEnabled(true);
  if (LoadingCeckpoint && !Loading) {
    if (img) img->SetEnabled(true);
    // One Stop a frame is scheduled while the flag stays up; the first one that falls due ends
    // the display.
    Invoke("Stop", TempoDiCaricamentoCeckpoint);
  }
  if (!Loading && !LoadingCeckpoint && img) img->SetEnabled(false);
}

void Caricamento::Stop() {
  Loading = false;
  LoadingCeckpoint = false;
}

}  // namespace hb
