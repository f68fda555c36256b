/*
 * Loads sprites, sounds and animation controllers by name on first use and owns them in maps, so
 * callers hold raw pointers into the catalogue. The sprite index is read in one go at the first
 * sprite query, while sounds and controllers are read one file per name. Failures are remembered
 * as well: an unknown sprite gives one shared placeholder, an unreadable sound gets a silent clip
 * of its own, and a broken controller is stored as null.
 */
#include "engine/data/AssetCatalog.hpp"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/audio/WavReader.hpp"
#include "engine/core/Log.hpp"
#include "engine/files/FileReader.hpp"
#include "engine/render/AnimatorController.hpp"

namespace hb {

AssetCatalog::AssetCatalog(std::filesystem::path assetDir, std::filesystem::path genDir)
    : assetDir_(std::move(assetDir)), genDir_(std::move(genDir)) {
  placeholder_ = std::make_unique<Sprite>();
  placeholder_->name = "missing";
  placeholder_->placeholder = true;
}

AssetCatalog::~AssetCatalog() = default;

void AssetCatalog::LoadSpriteIndex() {
  // Set before the read, so a missing or broken index is tried once and not again at each lookup;
  // the sprite map then simply stays empty.
  indexLoaded_ = true;
  std::filesystem::path file = genDir_ / "sprites" / "index.json";
  FileReader::Result read = FileReader::Read(file);
  if (read.status == FileReader::Status::Missing) {
    Log::Warn("no sprite index at ", file.string(), " (were the assets generated?)");
    return;
  }
  if (read.status != FileReader::Status::Ok) {
    Log::Error(read.error);
    return;
  }
  // With exceptions turned off, a syntax error gives a discarded value, which is not an object
  // either, so the one test below covers both cases.
  nlohmann::json index = nlohmann::json::parse(read.text, nullptr, false);
  if (!index.is_object()) {
    Log::Error(file.string(), ": the sprite index is not valid JSON");
    return;
  }
  for (auto& item : index.items()) {
    const std::string& name = item.key();
    const nlohmann::json& e = item.value();
    if (!e.is_object()) continue;
    auto s = std::make_unique<Sprite>();
    s->name = name;
    std::string fileName =
        e.contains("file") && e["file"].is_string() ? e["file"].get<std::string>() : name + ".png";
    s->file = (genDir_ / "sprites" / fileName).string();
    // True only for an array of exactly two numbers. It has to run before get<double>(), which
    // throws on a value of another type.
    auto pair = [&](const char* key) {
      return e.contains(key) && e[key].is_array() && e[key].size() == 2 && e[key][0].is_number() &&
             e[key][1].is_number();
    };
    if (pair("size")) {
      // Clamped as a double before the cast, because converting a double outside the int range is
      // undefined. A width of 0 becomes 1 and 100000 becomes 16384.
      s->width = static_cast<int>(std::clamp(e["size"][0].get<double>(), 1.0, 16384.0));
      s->height = static_cast<int>(std::clamp(e["size"][1].get<double>(), 1.0, 16384.0));
    }
    if (pair("pivot"))
      s->pivot = {static_cast<float>(std::clamp(e["pivot"][0].get<double>(), -10.0, 10.0)),
                  static_cast<float>(std::clamp(e["pivot"][1].get<double>(), -10.0, 10.0))};
    double ppu = e.contains("ppu") && e["ppu"].is_number() ? e["ppu"].get<double>() : 64.0;
    s->ppu = ppu > 0 && ppu < 1e6 ? static_cast<float>(ppu) : 64.0f;
    // A tiny positive value such as 1e-60 passes the test above but turns into 0 as a float, so
    // the result is tested again.
    if (s->ppu <= 0) s->ppu = 64.0f;
    sprites_[name] = std::move(s);
  }
  // The generated checker board is the look of the placeholder when it exists.
  if (auto it = sprites_.find("missing"); it != sprites_.end()) {
    *placeholder_ = *it->second;
    // The copy above also took over the index entry's flag, so it is set again. Copying into the
    // existing object keeps pointers already handed out valid.
    placeholder_->placeholder = true;
  }
}

const Sprite* AssetCatalog::FindSprite(std::string_view name) {
  if (!indexLoaded_) LoadSpriteIndex();
  auto it = sprites_.find(std::string(name));
  return it == sprites_.end() ? nullptr : it->second.get();
}

const Sprite* AssetCatalog::GetSprite(std::string_view name) {
  // FindSprite loads the index when needed, so the placeholder returned below already has its
  // final look.
  if (const Sprite* s = FindSprite(name)) return s;
  Log::WarnOnce("sprite:" + std::string(name), "missing sprite \"", name,
                "\" (drawn as a placeholder)");
  return placeholder_.get();
}

const Sprite* AssetCatalog::Placeholder() {
  if (!indexLoaded_) LoadSpriteIndex();
  return placeholder_.get();
}

size_t AssetCatalog::SpriteCount() {
  if (!indexLoaded_) LoadSpriteIndex();
  return sprites_.size();
}

// Never returns null. A failed read is stored as a placeholder clip, so each name is read from
// disk and warned about at most once here.
AudioClip* AssetCatalog::GetSound(std::string_view name) {
  std::string key(name);
  if (auto it = sounds_.find(key); it != sounds_.end()) return it->second.get();
  auto clip = std::make_unique<AudioClip>();
  clip->name = key;
  clip->file = (genDir_ / "sounds" / (key + ".wav")).string();
  std::string error;
  if (!WavReader::Read(clip->file, *clip, error)) {
    Log::WarnOnce("sound:" + key, "missing sound \"", key, "\" (silent): ", error);
    clip->placeholder = true;
    // Drops whatever a failed read left in the buffer, which keeps the placeholder silent.
    clip->samples.clear();
  }
  AudioClip* raw = clip.get();
  sounds_[key] = std::move(clip);
  return raw;
}

AudioClip* AssetCatalog::FindSound(std::string_view name) {
  if (auto it = sounds_.find(std::string(name)); it != sounds_.end())
    return it->second->placeholder ? nullptr : it->second.get();
  std::error_code ec;
  // Looking for the file first keeps an absent name from leaving a warning and a placeholder in
  // the map. The error code overload reports a file system error as "no file" instead of throwing.
  if (!std::filesystem::is_regular_file(genDir_ / "sounds" / (std::string(name) + ".wav"), ec))
    return nullptr;
  AudioClip* clip = GetSound(name);
  return clip->placeholder ? nullptr : clip;
}

const AnimatorController* AssetCatalog::GetAnimator(std::string_view name) {
  std::string key(name);
  if (auto it = animators_.find(key); it != animators_.end()) return it->second.get();
  std::filesystem::path file = assetDir_ / "anims" / (key + ".json");
  std::unique_ptr<AnimatorController> ctrl;
  FileReader::Result read = FileReader::Read(file);
  if (read.status == FileReader::Status::Missing) {
    Log::WarnOnce("anim:" + key, "missing animation controller \"", key, "\" (", file.string(),
                  ")");
  } else if (read.status != FileReader::Status::Ok) {
    Log::WarnOnce("anim:" + key, read.error);
  } else {
    Json json = Json::parse(read.text, nullptr, false);
    std::string error;
    if (json.is_discarded())
      error = file.string() + ": not valid JSON";
    else
      ctrl = AnimatorController::Parse(json, file.string(), *this, error);
    if (!ctrl)
      Log::WarnOnce("anim:" + key, error);
    else
      ctrl->name = key;
  }
  const AnimatorController* raw = ctrl.get();
  // Null is stored too after a failure, so the next request for this name returns null from the
  // map without reading the file again.
  animators_[key] = std::move(ctrl);
  return raw;
}

}  // namespace hb
