// Feeds arbitrary bytes to the data loaders: as a template, as a Tiled map and as an input
// script. Whatever the bytes, loading must fail cleanly or succeed, never crash or leak.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Engine.hpp"
#include "engine/core/EngineComponents.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Scene.hpp"
#include "engine/data/TemplateLibrary.hpp"
#include "engine/data/TiledLoader.hpp"
#include "engine/input/ScriptedInput.hpp"
#include "engine/render/SortingLayers.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // The game's own sorting layers, so templates and maps drawn from the real assets load as they
  // would in the game; everything else comes from the bytes alone.
  static const std::vector<std::string> layers = [] {
    hb::RegisterEngineComponents();
    hb::Log::SetSink([](hb::Log::Level, const std::string&) {});
    return hb::SortingLayers::Load(HB_ASSET_DIR "/config/sorting_layers.json").Names();
  }();
  std::string text(reinterpret_cast<const char*>(data), size);
  hb::EngineOptions options;
  options.assetDir = "/nonexistent-fuzz-assets";
  options.genDir = "/nonexistent-fuzz-gen";
  options.sortingLayers = layers;
  hb::Engine engine(options);
  {
    hb::Scene scene(engine, "Fuzz");
    hb::Json json = hb::Json::parse(text, nullptr, false);
    if (!json.is_discarded()) {
      engine.templates().Add("fuzz", json);
      scene.Instantiate("fuzz", {0, 0, 0}, 0);
      scene.Frame();
    }
  }
  {
    hb::Scene scene(engine, "FuzzMap");
    std::string error;
    if (hb::TiledLoader::LoadText(scene, text, "/nonexistent-fuzz-assets/scenes/fuzz.tmj", error)) {
      hb::TiledLoader::Activate(scene);
      scene.Frame();
    }
  }
  hb::ScriptedInput script;
  std::string error;
  script.Parse(text, "fuzz.txt", error);
  return 0;
}
