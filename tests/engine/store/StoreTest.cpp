#include "engine/store/Store.hpp"

#include <gtest/gtest.h>

#include <string>

namespace hb {
namespace {

/// A memory-only store that keeps its log lines.
class StoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    store_.SetLogger([this](const std::string& line) { log_.push_back(line); });
  }
  Store store_;
  std::vector<std::string> log_;
};

TEST_F(StoreTest, UnwrittenKeysAndWrongKindsGiveTheFallback) {
  EXPECT_EQ(store_.GetInt("PlayerVitaMassima"), 0);
  EXPECT_EQ(store_.GetFloat("VelocitàSottotitoli"), 0.0f);
  EXPECT_EQ(store_.GetInt("PlayerVitaMassima", 7), 7);
  EXPECT_FALSE(store_.HasKey("PlayerVitaMassima"));
  EXPECT_FALSE(store_.Dirty());
  EXPECT_EQ(store_.LoadReport().source, StoreLoadReport::Source::Memory);

  store_.SetInt("PlayerVitaMassima", 5);
  store_.SetFloat("VelocitàSottotitoli", 1.5f);
  EXPECT_TRUE(store_.Dirty());
  EXPECT_EQ(store_.GetInt("PlayerVitaMassima", 9), 5);
  EXPECT_EQ(store_.GetFloat("PlayerVitaMassima", 2.5f), 2.5f);
  EXPECT_EQ(store_.GetInt("VelocitàSottotitoli", 9), 9);
  EXPECT_EQ(store_.GetFloat("VelocitàSottotitoli"), 1.5f);
  EXPECT_FALSE(store_.HasKey("velocitàsottotitoli"));  // keys are case-sensitive

  // Writing the other kind replaces the value and its kind.
  store_.SetFloat("PlayerVitaMassima", 0.25f);
  EXPECT_EQ(store_.GetInt("PlayerVitaMassima", -1), -1);
  EXPECT_EQ(store_.GetFloat("PlayerVitaMassima"), 0.25f);
  const auto entries = store_.Entries();
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_EQ(entries[0].first, "PlayerVitaMassima");
  EXPECT_EQ(entries[1].first, "VelocitàSottotitoli");
}

TEST_F(StoreTest, OnlyRealChangesMakeTheStoreDirty) {
  store_.SetInt("a", 1);
  store_.SetFloat("b", 0.0f);
  EXPECT_TRUE(store_.Flush());
  EXPECT_FALSE(store_.Dirty());
  store_.SetInt("a", 1);
  store_.SetFloat("b", 0.0f);
  EXPECT_FALSE(store_.Dirty());
  store_.SetFloat("b", -0.0f);  // a different float, even if == says otherwise
  EXPECT_TRUE(store_.Dirty());
  EXPECT_TRUE(store_.Flush());
  store_.SetFloat("a", 1.0f);  // same number, other kind
  EXPECT_TRUE(store_.Dirty());
}

TEST_F(StoreTest, RefusesKeysTheFileCouldNotLoadAgain) {
  const std::string longest(StoreFile::kMaxKeyBytes, 'k');
  store_.SetInt(longest, 1);
  store_.SetInt(longest + "k", 2);
  EXPECT_TRUE(store_.HasKey(longest));
  EXPECT_FALSE(store_.HasKey(longest + "k"));
  ASSERT_EQ(log_.size(), 1u);
  EXPECT_NE(log_[0].find("4097 bytes"), std::string::npos) << log_[0];

  // Fill with keys that triple in size when escaped until the store refuses a new one.
  int added = 0;
  for (; added < 10000; ++added) {
    std::string key(StoreFile::kMaxKeyBytes - 8, '\x01');
    key += std::to_string(100000 + added);
    store_.SetInt(key, -2147483647 - 1);
    if (!store_.HasKey(key)) break;
  }
  ASSERT_LT(added, 10000);
  EXPECT_EQ(log_.size(), 2u);
  store_.SetFloat(longest, -1.17549435e-38f);  // an existing key can still change
  EXPECT_EQ(store_.GetFloat(longest), -1.17549435e-38f);

  StoreMap all;
  for (const auto& [key, value] : store_.Entries()) all.emplace(key, value);
  const std::string text = StoreFile::Serialise(all);
  EXPECT_LE(text.size(), StoreFile::kMaxFileBytes);
  EXPECT_GT(text.size(), StoreFile::kMaxFileBytes / 100 * 99);  // and not far below it
  EXPECT_TRUE(StoreFile::Parse(text).ok);
}

TEST_F(StoreTest, TheSizeCapCountsTheFileAsItWouldBeWritten) {
  // Short keys with one-digit values: 14 MB of them leave room for many more keys.
  int added = 0;
  std::size_t size = StoreFile::Serialise({}).size();
  for (; size < 14'000'000; ++added) {
    const std::string key = "SavedSegnalatore" + std::to_string(100000 + added);
    store_.SetInt(key, 1);
    size += 2 + key.size() + 1 + 1 + 1;
  }
  const std::string extra = "ArmaSpeciale6";
  store_.SetInt(extra, 1);
  EXPECT_TRUE(store_.HasKey(extra));
  EXPECT_TRUE(log_.empty()) << log_[0];
  // Filled to the cap with real lines, nothing more fits, and the file still loads.
  for (;; ++added) {
    const std::string key = "SavedSegnalatore" + std::to_string(100000 + added);
    store_.SetInt(key, 1);
    if (!store_.HasKey(key)) break;
  }
  EXPECT_EQ(log_.size(), 1u);
  StoreMap all;
  for (const auto& [key, value] : store_.Entries()) all.emplace(key, value);
  const std::string text = StoreFile::Serialise(all);
  EXPECT_LE(text.size(), StoreFile::kMaxFileBytes);
  EXPECT_GT(text.size(), StoreFile::kMaxFileBytes - 64);
  EXPECT_TRUE(StoreFile::Parse(text).ok);
}

}  // namespace
}  // namespace hb
