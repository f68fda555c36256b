#pragma once
#include <string>

#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"

namespace hb {

template <class T>
class ComponentInfo;
class Image;

/// The loading screen: loads the next scene in the background while two bars show the
/// progress; the new scene replaces the old one, this screen included, when it is ready. A load
/// that fails removes the screen and leaves the running scene as it was.
class LoadingBar : public Component {
 public:
  static void Describe(ComponentInfo<LoadingBar>& info);

  Handle<GameObject> LoadingScreen;
  Handle<Image> Barradestra;
  Handle<Image> Barrasinistra;
  float TempoDiCaricamento = 0;

  void Update() override;
  void LoadScene(std::string SceneId);

 private:
  Sequence Loading(std::string scene);
  void Fill();
};

}  // namespace hb
