// Every engine component with a field table is registered by the engine itself, under its class
// name: the engine alone (the fuzzers, the tools) must be able to load any of them from data.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/core/ComponentRegistry.hpp"
#include "engine/core/EngineComponents.hpp"
#include "support/DescribedTypes.hpp"

namespace hb {
namespace {

TEST(EngineRegistry, EveryDescribedEngineClassIsRegisteredUnderItsName) {
  RegisterEngineComponents();
  const auto types =
      test::FindDescribedTypes(std::filesystem::path(HB_SOURCE_DIR) / "src" / "engine");
  ASSERT_GE(types.size(), 10u) << "the scan found too few tables; has the source tree moved?";
  std::string problems;
  for (const test::DescribedType& t : types) {
    const std::string problem = test::RegistryProblem(ComponentRegistry::Global(), t);
    if (!problem.empty()) problems += "\n  " + problem;
  }
  EXPECT_TRUE(problems.empty()) << "RegisterEngineComponents misses or misnames:" << problems;
}

}  // namespace
}  // namespace hb
