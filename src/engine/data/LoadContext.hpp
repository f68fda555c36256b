#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace hb {

class GameObject;
class AssetCatalog;
using Json = nlohmann::ordered_json;

/// Where a value being loaded comes from (for error messages), how references inside the
/// template or map are resolved, and the references that wait until every object exists.
class LoadContext {
 public:
  explicit LoadContext(AssetCatalog* assets = nullptr) : assets_(assets) {}

  std::string file;
  std::string object;
  std::string component;
  std::string field;

  /// The root of the template instance being built: "@Path/To/Child" references start here.
  GameObject* root = nullptr;
  /// Nesting of the object being built (children of children...), bounded against bad data.
  int depth = 0;
  /// A Tiled object id of the map being loaded (null when not found).
  std::function<GameObject*(int64_t id)> resolveMapObject;

  AssetCatalog* assets() const { return assets_; }

  /// Runs later, once every object of the template or map exists; the current location is
  /// kept for the error message.
  void Defer(std::function<void(LoadContext&)> fn);
  /// How many steps wait (a load that adds one depends on the objects around it).
  size_t DeferredCount() const { return deferred_.size(); }
  /// Runs the deferred steps; throws DataError on the first failure.
  void RunDeferred();
  /// Runs them all, handing each failure with the root it belonged to to onError.
  void RunDeferred(const std::function<void(const class DataError&, GameObject* root)>& onError);

  [[noreturn]] void Fail(const std::string& problem) const;
  [[noreturn]] void Expected(const std::string& what, const Json& found) const;
  static std::string Describe(const Json& value);

 private:
  struct Deferred {
    std::string file, object, component, field;
    GameObject* root;
    std::function<void(LoadContext&)> fn;
  };
  AssetCatalog* assets_;
  std::vector<Deferred> deferred_;
};

}  // namespace hb
