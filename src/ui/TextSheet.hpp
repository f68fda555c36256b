#pragma once
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.hpp"

namespace hb {

template <class T>
class ComponentInfo;

/// A proof sheet of the game's words in the current language, for translators and for checking
/// accents on screen: page 0 lists every interface text the dialogue manager fills, page 1 the
/// remarks, floor titles and achievement names, the pages after them the story's lines. Left/Right
/// (or a tap) turns the page. It lives in the "Texts" scene only and builds its labels itself under
/// its canvas.
class TextSheet : public Component {
 public:
  static void Describe(ComponentInfo<TextSheet>& info);

  int Pagina = 0;
  int Righe = 30;       // lines a column
  int Dimensione = 19;  // font size of a line

  void Start() override;
  void Update() override;
  void ShowPage(int page);
  int PageCount() const;

  /// The lines of a page in the game's current language, as "name: text".
  std::vector<std::pair<std::string, std::string>> Lines(int page) const;

 private:
  std::vector<GameObject*> labels_;
};

}  // namespace hb
