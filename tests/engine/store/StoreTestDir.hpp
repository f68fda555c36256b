#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

#include "engine/store/Store.hpp"

namespace hb::test {

/// A fresh folder per test under the system temp folder, removed afterwards; the store's own
/// folder (dir) is one level down and does not exist yet, so every test also covers creating it.
class StoreTestDir : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    root_ =
        std::filesystem::temp_directory_path() / ("hb_store_" + std::to_string(::getpid()) + "_" +
                                                  info->test_suite_name() + "_" + info->name());
    std::error_code ec;
    std::filesystem::remove_all(root_, ec);
    std::filesystem::create_directories(root_);
    dir_ = root_ / "save";
  }
  void TearDown() override {
    std::error_code ec;
    std::filesystem::remove_all(root_, ec);
  }

  /// A store on dir_ whose log lines land in log_ instead of stderr.
  std::unique_ptr<Store> Open() {
    return std::make_unique<Store>(dir_, [this](const std::string& line) { log_.push_back(line); });
  }

  std::filesystem::path Main() const { return dir_ / "store.txt"; }
  std::filesystem::path Backup() const { return dir_ / "store.bak"; }

  static std::string Read(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  static void Write(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
  }

  std::filesystem::path root_, dir_;
  std::vector<std::string> log_;
};

}  // namespace hb::test
