#pragma once
#include <filesystem>
#include <string>

namespace hb {

class Scene;

/// Loads a Tiled map (.tmj) into a scene: tile layers become tile renderers (tiles with the
/// property "solid" become static walls), objects of object layers place the template their
/// class names, with field overrides from custom properties ("PlayerMove.speed" = 6,
/// "Body/SpriteRenderer.color", "Field[2]"; object properties reference other map objects).
class TiledLoader {
 public:
  /// Creates every object with its Awake held back (call Activate once the scene is the
  /// running one). A bad object is logged and left out; a bad map fails with a message.
  static bool Load(Scene& scene, const std::filesystem::path& file, std::string& error);
  /// The same from map text already read (file names the map for messages and relative paths).
  static bool LoadText(Scene& scene, const std::string& text, const std::filesystem::path& file,
                       std::string& error);
  /// Runs Awake and OnEnable of everything the load created, in execution order.
  static void Activate(Scene& scene);
};

}  // namespace hb
