// Outputs named on the command line: only a regular file or a new one in a folder that exists is
// written, complete or not at all; nothing else at that name is ever replaced.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/files/OutputFile.hpp"

namespace hb {
namespace {

namespace fs = std::filesystem;

std::string Slurp(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(OutputFileTest, WritesOnlyRegularOrNewFilesInFoldersThatExist) {
  const fs::path dir = fs::temp_directory_path() / ("hb-output-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir / "folder");
  std::ofstream(dir / "old.json") << "old";
  std::ofstream(dir / "target") << "kept";
  fs::create_symlink(dir / "target", dir / "link");
  fs::create_symlink("/dev/null", dir / "null");
  ASSERT_EQ(::mkfifo((dir / "fifo").c_str(), 0644), 0);
  std::ofstream(dir / "plain") << "x";
  struct Case {
    fs::path file;
    std::string error;  // "" when the write goes through
  } cases[] = {
      {dir / "new.json", ""},
      {dir / "old.json", ""},
      {dir / "folder", "it is a folder, not a file"},
      {dir / "fifo", "it is a FIFO"},
      {dir / "link", "it is a symbolic link"},
      {dir / "null", "it is a symbolic link"},
      {dir / "missing" / "d.json", "the folder " + (dir / "missing").string() + " does not exist"},
      {dir / "plain" / "d.json", (dir / "plain").string() + " is not a folder"},
      {dir / "folder/", "it names a folder"},
      {"", "no file name"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file.string());
    std::string error;
    const bool ok = OutputFile::WriteWhole(c.file, "new bytes", error);
    EXPECT_EQ(OutputFile::Check(c.file).empty(), c.error.empty());
    if (c.error.empty()) {
      EXPECT_TRUE(ok) << error;
      EXPECT_EQ(Slurp(c.file), "new bytes");
    } else {
      EXPECT_FALSE(ok);
      EXPECT_NE(error.find(c.error), std::string::npos) << error;
      if (!c.file.empty()) {
        EXPECT_NE(error.find(c.file.string()), std::string::npos) << error;
      }
    }
    EXPECT_FALSE(fs::exists(c.file.string() + ".tmp"));
  }
  EXPECT_EQ(Slurp(dir / "target"), "kept");
  EXPECT_TRUE(fs::is_symlink(dir / "link"));
  EXPECT_TRUE(fs::is_symlink(dir / "null"));
  EXPECT_FALSE(fs::exists(dir / "missing"));

  // A write that is never committed leaves the old file as it was and no temporary file.
  {
    OutputFile out;
    std::string error;
    ASSERT_TRUE(out.Begin(dir / "old.json", error)) << error;
    ASSERT_TRUE(out.Write("half", error)) << error;
  }
  EXPECT_EQ(Slurp(dir / "old.json"), "new bytes");
  EXPECT_FALSE(fs::exists(dir / "old.json.tmp"));
  fs::remove_all(dir);
}

}  // namespace
}  // namespace hb
