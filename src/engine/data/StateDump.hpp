#pragma once
#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

namespace hb {

class Scene;
using Json = nlohmann::ordered_json;

/// A JSON snapshot of a scene: every object (name, path, tag, active, position) and every
/// declared field of every component, by its declared name.
class StateDump {
 public:
  static Json Capture(const Scene& scene, int64_t frame);
  /// Writes the snapshot to file through OutputFile: only a regular or new file in a folder
  /// that exists, complete or not at all; false with a message naming the file.
  static bool Write(const Scene& scene, int64_t frame, const std::filesystem::path& file,
                    std::string& error);
};

}  // namespace hb
