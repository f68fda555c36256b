#pragma once
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace hb {

class LoadContext;

/// The sorting layers, back to front, as the game's data lists them
/// (assets/config/sorting_layers.json). The engine knows one layer by name, "Default": where a
/// sprite renderer is when it names none.
class SortingLayers {
 public:
  /// The layer a sprite renderer is on when it names none; every list holds it.
  static constexpr std::string_view kDefault = "Default";

  /// Reads the list from its file. A missing, unreadable or bad file throws a DataError that
  /// names the file: the engine cannot sort anything without it.
  static SortingLayers Load(const std::filesystem::path& file);
  /// A list handed over by code (tests, tools); `where` names it in the DataError a bad list
  /// throws.
  static SortingLayers FromNames(std::vector<std::string> names, const std::string& where);

  /// The names, back to front.
  const std::vector<std::string>& Names() const { return names_; }
  /// A layer's place, 0 at the back, or -1 when the list has none of that name.
  int IndexOf(std::string_view name) const;
  /// The place of "Default".
  int DefaultIndex() const { return defaultIndex_; }
  /// The backmost layer: where a tile layer of a map draws when it names none.
  const std::string& Backmost() const { return names_.front(); }

  /// The load-time check of a field that names a layer: an unknown name fails with the
  /// context's file, object, component and field.
  static void CheckField(const std::string& name, LoadContext& ctx);

 private:
  std::vector<std::string> names_;
  int defaultIndex_ = 0;
};

}  // namespace hb
