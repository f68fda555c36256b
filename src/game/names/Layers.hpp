#pragma once
#include <array>
#include <string_view>
#include <utility>

namespace hb {

/// The physics layers (0-31). Which template sits on which layer is data; these are the layers
/// our templates use and the pairs that never collide, set at every scene start.
struct Layers {
  static constexpr int Default = 0;        ///< walls (solid tiles), hazards, zones
  static constexpr int PlayerShots = 6;    ///< the player's projectiles
  static constexpr int EnemyShots = 7;     ///< enemy shots: solid, they hit the player's body
  static constexpr int PlayerBody = 8;     ///< the player's body
  static constexpr int PlayerHitBox = 9;   ///< the player's hit box on its own kinematic body
  static constexpr int Enemies = 10;       ///< walking enemies' bodies and zones
  static constexpr int EnemyRockets = 12;  ///< enemy rockets
  // Layers the fixed pairs name that no template of ours uses yet.
  static constexpr int Layer14 = 14, Layer15 = 15, Layer16 = 16, Layer17 = 17, Layer18 = 18,
                       Layer19 = 19, Layer20 = 20, Layer21 = 21, Layer22 = 22;

  /// A layer our templates use, with the name of its constant here.
  struct Named {
    int layer;
    std::string_view name;
  };
  /// Every layer our templates use, as docs/layers.md lists them.
  static constexpr std::array<Named, 8> kNamed = {{
      {Default, "Default"},
      {PlayerShots, "PlayerShots"},
      {EnemyShots, "EnemyShots"},
      {PlayerBody, "PlayerBody"},
      {PlayerHitBox, "PlayerHitBox"},
      {Enemies, "Enemies"},
      {EnemyRockets, "EnemyRockets"},
      {Layer14, "Layer14"},
  }};

  /// The pairs of layers that never collide, triggers included.
  static constexpr std::array<std::pair<int, int>, 25> kIgnoredPairs = {{
      {PlayerShots, EnemyShots}, {PlayerShots, PlayerBody}, {PlayerShots, PlayerShots},
      {PlayerBody, PlayerBody},  {Layer14, PlayerBody},     {Layer15, EnemyRockets},
      {Layer16, PlayerBody},     {Layer16, Layer17},        {Layer17, Layer14},
      {Layer16, PlayerShots},    {Layer18, Layer14},        {Layer18, PlayerBody},
      {Enemies, Layer19},        {Layer14, Layer21},        {PlayerBody, Layer20},
      {Layer19, Layer16},        {Layer22, PlayerShots},    {Layer22, EnemyShots},
      {Layer22, PlayerBody},     {Layer22, Layer14},        {Layer22, Layer15},
      {Layer22, Layer18},        {Layer22, Layer19},        {Layer22, Layer20},
      {Layer22, Layer21},
  }};
};

}  // namespace hb
