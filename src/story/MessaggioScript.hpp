#pragma once
#include <optional>
#include <string>
#include <utility>

#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"

namespace hb {

template <class T>
class ComponentInfo;
class GameManager;
class Text;

/// The on-screen message popup: each copy shows the message it was placed with once, when it
/// starts (the game's current message for a copy placed otherwise); its animation fades it and
/// removes it.
class MessaggioScript : public Component {
 public:
  static void Describe(ComponentInfo<MessaggioScript>& info);

  Handle<GameManager> Manager;
  Handle<Text> Testo;

  void Start() override;
  /// The text this copy shows: two popups asked for in one frame each keep their own.
  void Show(std::string text) { text_ = std::move(text); }

 private:
  std::optional<std::string> text_;
};

}  // namespace hb
