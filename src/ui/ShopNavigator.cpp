#include "ui/ShopNavigator.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/data/ComponentInfo.hpp"
#include "engine/input/Input.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/RectTransform.hpp"
#include "pickups/WeaponRaccogli.hpp"
#include "player/PlayerMove.hpp"
#include "ui/Menu_Pause_Script.hpp"

namespace hb {
namespace {

// A stick counts as pushed past half way.
constexpr float kStick = 0.5f;

int Sign(float v) {
  return v > 0 ? 1 : (v < 0 ? -1 : 0);
}

}  // namespace

void ShopNavigator::Describe(ComponentInfo<ShopNavigator>& info) {
  info.field("Voci", &ShopNavigator::Voci)
      .field("Colonne", &ShopNavigator::Colonne)
      .field("Passo", &ShopNavigator::Passo)
      .field("Centro", &ShopNavigator::Centro)
      .field("Chiudi", &ShopNavigator::Chiudi)
      .field("Selezionata", &ShopNavigator::Selezionata)
      .field("PlayerScript", &ShopNavigator::PlayerScript)
      .op("Seleziona", &ShopNavigator::Seleziona)
      .op("CompraSelezionata", &ShopNavigator::CompraSelezionata);
}

void ShopNavigator::Start() {
  PlayerScript = FindObjectOfType<PlayerMove>();
  std::erase_if(Voci, [](const Handle<GameObject>& v) {
    const GameObject* o = v.Get();
    return !o || o->IsBeingDestroyed() || !o->ActiveSelf();
  });
  Disponi();
  Seleziona(Selezionata);
  if (PlayerMove* p = PlayerScript.Get(); p && !p->StopPlayer) {
    p->DisaibleDPlayer();
    held_ = true;
  }
}

void ShopNavigator::Disponi() {
  // Rows centred on the grid's middle; a short last row is centred too.
  const int n = static_cast<int>(Voci.size());
  const int cols = std::max(1, Colonne);
  const int rows = (n + cols - 1) / cols;
  for (int i = 0; i < n; ++i) {
    RectTransform* rt = Voci[static_cast<size_t>(i)]->GetComponent<RectTransform>();
    if (!rt) continue;
    const int row = i / cols, col = i % cols;
    const int inRow = std::min(cols, n - row * cols);
    rt->anchoredPosition = {Centro.x + (static_cast<float>(col) - (inRow - 1) * 0.5f) * Passo.x,
                            Centro.y + ((rows - 1) * 0.5f - static_cast<float>(row)) * Passo.y};
  }
}

void ShopNavigator::Seleziona(int index) {
  if (Voci.empty()) return;
  Selezionata = std::clamp(index, 0, static_cast<int>(Voci.size()) - 1);
  for (size_t i = 0; i < Voci.size(); ++i)
    if (GameObject* v = Voci[i].Get())
      if (Transform* lit = v->transform().Find("Selected"))
        lit->gameObject().SetActive(static_cast<int>(i) == Selezionata);
}

void ShopNavigator::Muovi(int dx, int dy) {
  const int n = static_cast<int>(Voci.size());
  if (n == 0) return;
  const int cols = std::max(1, Colonne);
  int next = Selezionata + dx + dy * cols;
  // Down into a short last row lands on its last entry; up from the first row stays.
  if (dy > 0 && next >= n && Selezionata / cols < (n - 1) / cols) next = n - 1;
  if (next < 0 || next >= n) return;
  Seleziona(next);
}

void ShopNavigator::CompraSelezionata() {
  if (Selezionata < 0 || Selezionata >= static_cast<int>(Voci.size())) return;
  if (GameObject* v = Voci[static_cast<size_t>(Selezionata)].Get())
    if (Button* buy = v->GetComponentInChildren<Button>()) buy->Press();
}

void ShopNavigator::Update() {
  PlayerMove* p = PlayerScript.Get();
  if (p) {
    // Whatever else lets him go, he stays at the counter while the shop is open.
    if (held_) p->StopPlayer = true;
    WeaponRaccogli::FermaSparo(*p);
  }
  // The press that opened the shop may still be going down in the shop's first frame.
  const bool first = firstFrame_;
  firstFrame_ = false;
  // Keys still reach the game under the pause menu: the shop waits for it.
  if (first || FindObjectOfType<Menu_Pause_Script>(true)) return;

  const Input& in = Engine::Current().input();
  int dx = Sign(in.GetAxisRaw("Horizontal")), dy = Sign(in.GetAxisRaw("Vertical"));
  // Controller sticks have y down.
  if (const float sx = in.PadAxis("leftx"); std::fabs(sx) > kStick) dx = Sign(sx);
  if (const float sy = in.PadAxis("lefty"); std::fabs(sy) > kStick) dy = -Sign(sy);
  if ((dx != lastX_ || dy != lastY_) && (dx != 0 || dy != 0)) {
    if (dx != 0 && dx != lastX_)
      Muovi(dx, 0);
    else if (dy != 0)
      Muovi(0, -dy);  // up is the row before
  }
  lastX_ = dx;
  lastY_ = dy;

  if (in.GetKeyDown("Backspace") || in.PadButtonDown("b")) {
    if (Button* close = Chiudi.Get()) close->Press();
    return;
  }
  // The action keys and buttons are read here, not through the player's action pulse: a held
  // player's fire button swallows that pulse.
  if (in.GetButtonDown("Space") || in.GetButtonDown("PadAction") || in.GetKeyDown("Return") ||
      in.GetKeyDown("Keypad Enter"))
    CompraSelezionata();
}

void ShopNavigator::OnDestroy() {
  PlayerMove* p = PlayerScript.Get();
  if (!p) return;
  // However the shop went (bought, closed, a scene change), the player fires again.
  p->ShootActive = true;
  if (held_) p->StopPlayer = false;
  held_ = false;
}

}  // namespace hb
