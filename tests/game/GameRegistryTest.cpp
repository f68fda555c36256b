// Every game component with a field table is registered under its class name, so templates and
// scenes can name it: a class given a table but left out of RegisterGameComponents would load
// from no data at all.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <type_traits>

#include "enemies/common/EnemyLife.hpp"
#include "engine/core/ComponentRegistry.hpp"
#include "game/GameComponents.hpp"
#include "support/DescribedTypes.hpp"

namespace hb {
namespace {

/// Classes that may have a table yet stay unregistered: abstract bases, which cannot be placed.
/// Each kind derived from them is registered (and checked) on its own.
const std::map<std::string, std::string> kUnplaceable = {
    {"EnemyLife", "the shared base of the enemies that can be shot; each kind has its hit table"},
};
static_assert(std::is_abstract_v<EnemyLife>, "EnemyLife can be placed now: register it");

TEST(GameRegistry, EveryDescribedGameClassIsRegisteredUnderItsName) {
  RegisterGameComponents();
  const auto types = test::FindDescribedTypes(std::filesystem::path(HB_SOURCE_DIR) / "src");
  std::string problems;
  int game_types = 0;
  for (const test::DescribedType& t : types) {
    if (t.file.starts_with("engine/") || kUnplaceable.contains(t.name)) continue;
    ++game_types;
    const std::string problem = test::RegistryProblem(ComponentRegistry::Global(), t);
    if (!problem.empty()) problems += "\n  " + problem;
  }
  EXPECT_GE(game_types, 50) << "the scan found too few tables; has the source tree moved?";
  EXPECT_TRUE(problems.empty()) << "RegisterGameComponents misses or misnames:" << problems;
}

}  // namespace
}  // namespace hb
