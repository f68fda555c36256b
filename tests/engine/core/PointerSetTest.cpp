#include <vector>

#include <gtest/gtest.h>

#include "engine/core/PointerSet.hpp"

namespace hb {
namespace {

// Addresses a frame's removals give: neighbours in one block, as allocators hand them out.
TEST(PointerSetTest, HoldsExactlyWhatItWasGiven) {
  std::vector<long> block(5000);
  for (size_t count : {0u, 1u, 7u, 600u, 2500u}) {
    std::vector<long*> in;
    for (size_t i = 0; i < count; ++i) in.push_back(&block[i * 2]);
    in.push_back(nullptr);
    if (count > 0) in.push_back(in.front());  // twice is once
    PointerSet set;
    set.Assign(in);
    for (size_t i = 0; i < 2 * count && i < block.size(); ++i)
      EXPECT_EQ(set.Contains(&block[i]), i % 2 == 0) << count << " " << i;
    EXPECT_FALSE(set.Contains(nullptr));
  }
  PointerSet empty;
  EXPECT_FALSE(empty.Contains(&block[0]));
}

}  // namespace
}  // namespace hb
