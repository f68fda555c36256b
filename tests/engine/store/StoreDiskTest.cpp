#include <gtest/gtest.h>
#include <sys/stat.h>

#include <climits>
#include <functional>
#include <limits>

#include "engine/store/Store.hpp"
#include "engine/store/StoreFile.hpp"
#include "engine/store/StoreTestDir.hpp"

namespace hb {
namespace {

namespace fs = std::filesystem;
using Source = StoreLoadReport::Source;
using test::StoreTestDir;

class StoreDiskTest : public StoreTestDir {
 protected:
  /// Two saves in a row: the main file holds Gen 2 and the backup Gen 1.
  void SaveTwoGenerations() {
    auto s = Open();
    for (int gen : {1, 2}) {
      s->SetInt("Gen", gen);
      s->SetFloat("VelocitàSottotitoli", gen * 0.5f);
      ASSERT_TRUE(s->Flush()) << s->LastError();
    }
  }
  /// The generation a file on disk holds, or -1 when it does not parse.
  static int GenIn(const fs::path& path) {
    const auto parsed = StoreFile::Parse(Read(path));
    if (!parsed.ok || !parsed.entries.contains("Gen")) return -1;
    return parsed.entries.at("Gen").AsInt();
  }
  static fs::path WithName(const fs::path& path, const std::string& name) {
    return path.parent_path() / name;
  }
  static fs::path Bad(const fs::path& path, int n) {
    fs::path out = path;
    return out += ".bad-" + std::to_string(n);
  }
};

TEST_F(StoreDiskTest, ValuesRoundTripThroughTheDiskBitExactly) {
  {
    auto s = Open();
    EXPECT_EQ(s->LoadReport().source, Source::Defaults);
    EXPECT_TRUE(s->LoadReport().messages.empty());  // a first run is not worth a message
    s->SetInt("PlayerVitaMassima", 100);
    s->SetInt("SavedSegnalatore12", -12);
    s->SetInt("Min", INT_MIN);
    s->SetInt("Max", INT_MAX);
    s->SetFloat("VelocitàSottotitoli", 1.25f);
    s->SetFloat("Tiny", std::numeric_limits<float>::denorm_min());
    s->SetFloat("NegZero", -0.0f);
    s->SetFloat("Inf", -std::numeric_limits<float>::infinity());
    s->SetFloat("Nan", std::bit_cast<float>(0x7FABCDEFu));
    s->SetFloat("Third", 1.0f / 3.0f);
    s->SetInt("key with spaces\nand a newline, 100% odd \xff", 7);
    ASSERT_TRUE(s->Flush()) << s->LastError();
    EXPECT_FALSE(s->Dirty());
    s->SetInt("LeftDirty", 1);  // the destructor saves what the engine did not
  }
  EXPECT_NE(Read(Main()).find("f VelocitàSottotitoli 1.25\n"), std::string::npos);

  Store memory;
  memory.SetInt("PlayerVitaMassima", 100);
  memory.SetInt("SavedSegnalatore12", -12);
  memory.SetInt("Min", INT_MIN);
  memory.SetInt("Max", INT_MAX);
  memory.SetFloat("VelocitàSottotitoli", 1.25f);
  memory.SetFloat("Tiny", std::numeric_limits<float>::denorm_min());
  memory.SetFloat("NegZero", -0.0f);
  memory.SetFloat("Inf", -std::numeric_limits<float>::infinity());
  memory.SetFloat("Nan", std::bit_cast<float>(0x7FABCDEFu));
  memory.SetFloat("Third", 1.0f / 3.0f);
  memory.SetInt("key with spaces\nand a newline, 100% odd \xff", 7);
  memory.SetInt("LeftDirty", 1);

  auto loaded = Open();
  EXPECT_EQ(loaded->LoadReport().source, Source::Main);
  EXPECT_TRUE(loaded->LoadReport().messages.empty());
  EXPECT_TRUE(loaded->Entries() == memory.Entries());  // StoreValue == compares the bits
  EXPECT_EQ(loaded->GetFloat("VelocitàSottotitoli"), 1.25f);
  EXPECT_FALSE(loaded->Dirty());
}

TEST_F(StoreDiskTest, DamagedMainFallsBackToTheBackupAndIsKeptAside) {
  struct Damage {
    const char* name;
    std::function<void(const fs::path&)> apply;
  };
  const std::vector<Damage> damages = {
      {"cut in half", [](const fs::path& p) { Write(p, Read(p).substr(0, Read(p).size() / 2)); }},
      {"end line lost",
       [](const fs::path& p) {
         const std::string t = Read(p);
         Write(p, t.substr(0, t.rfind("end ")));
       }},
      {"one flipped bit",
       [](const fs::path& p) {
         std::string t = Read(p);
         t[t.size() / 3] ^= 0x04;
         Write(p, t);
       }},
      {"garbage", [](const fs::path& p) { Write(p, std::string("\x89PNG\r\n\0\xff", 8)); }},
      {"empty", [](const fs::path& p) { Write(p, ""); }},
      {"too large", [](const fs::path& p) { fs::resize_file(p, StoreFile::kMaxFileBytes + 1); }},
      {"a folder in its place",
       [](const fs::path& p) {
         fs::remove(p);
         fs::create_directory(p);
       }},
      {"a FIFO in its place (never waited on)",
       [](const fs::path& p) {
         fs::remove(p);
         ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0);
       }},
      {"a link to a device in its place",
       [](const fs::path& p) {
         fs::remove(p);
         fs::create_symlink("/dev/zero", p);
       }},
      {"missing", [](const fs::path& p) { fs::remove(p); }},
  };
  for (const Damage& damage : damages) {
    SCOPED_TRACE(damage.name);
    fs::remove_all(dir_);
    SaveTwoGenerations();
    ASSERT_EQ(GenIn(Main()), 2);
    ASSERT_EQ(GenIn(Backup()), 1);  // the backup is the previous good file
    damage.apply(Main());
    const bool missing = !fs::exists(Main());
    const std::string damaged = fs::is_regular_file(Main()) ? Read(Main()) : "";

    auto s = Open();
    const StoreLoadReport& report = s->LoadReport();
    EXPECT_EQ(report.source, Source::Backup);
    EXPECT_EQ(s->GetInt("Gen"), 1);
    EXPECT_EQ(s->GetFloat("VelocitàSottotitoli"), 0.5f);
    ASSERT_FALSE(report.messages.empty());
    EXPECT_NE(report.messages[0].find("store.txt"), std::string::npos) << report.messages[0];
    if (missing) {
      EXPECT_TRUE(report.setAside.empty());
    } else {
      ASSERT_EQ(report.setAside, std::vector<fs::path>{Bad(Main(), 1)});
      if (!damaged.empty()) {
        EXPECT_TRUE(Read(Bad(Main(), 1)) == damaged);
      }
    }
    EXPECT_EQ(log_.size(), report.messages.size());

    // Saving works again and leaves the good backup alone.
    s->SetInt("Gen", 3);
    ASSERT_TRUE(s->Flush()) << s->LastError();
    EXPECT_EQ(GenIn(Main()), 3);
    EXPECT_EQ(GenIn(Backup()), 1);
    log_.clear();
  }
}

TEST_F(StoreDiskTest, BothDamagedGivesDefaultsAndKeepsEveryBadCopy) {
  for (int round = 1; round <= 2; ++round) {
    SaveTwoGenerations();
    Write(Main(), "scribbled main " + std::to_string(round));
    Write(Backup(), "scribbled backup " + std::to_string(round));
    auto s = Open();
    EXPECT_EQ(s->LoadReport().source, Source::Defaults);
    EXPECT_TRUE(s->Entries().empty());
    EXPECT_EQ(s->GetInt("Gen", -5), -5);
    EXPECT_EQ(s->LoadReport().setAside,
              (std::vector<fs::path>{Bad(Main(), round), Bad(Backup(), round)}));
    EXPECT_EQ(s->LoadReport().messages.size(), 3u);
  }
  // The second round found new names instead of replacing the first copies.
  EXPECT_EQ(Read(Bad(Main(), 1)), "scribbled main 1");
  EXPECT_EQ(Read(Bad(Backup(), 1)), "scribbled backup 1");
}

TEST_F(StoreDiskTest, OnlyTheLastTenSetAsideCopiesAreKept) {
  // A folder that already holds many copies (and a stray name that only looks like one).
  fs::create_directories(dir_);
  for (int n = 1; n <= 40; ++n) Write(Bad(Main(), n), "old " + std::to_string(n));
  Write(WithName(Main(), "store.txt.bad-x"), "not a copy");
  for (int round = 1; round <= 3; ++round) {
    SCOPED_TRACE(round);
    Write(Main(), "scribbled " + std::to_string(round));
    auto s = Open();
    ASSERT_EQ(s->LoadReport().setAside, std::vector<fs::path>{Bad(Main(), 40 + round)});
    EXPECT_EQ(Read(Bad(Main(), 40 + round)), "scribbled " + std::to_string(round));
    int kept = 0;
    for (int n = 1; n <= 40 + round; ++n) kept += fs::exists(Bad(Main(), n));
    EXPECT_EQ(kept, 10);
    EXPECT_FALSE(fs::exists(Bad(Main(), 30 + round))) << "the oldest go first";
    EXPECT_TRUE(fs::exists(Bad(Main(), 31 + round)));
  }
  EXPECT_TRUE(fs::exists(WithName(Main(), "store.txt.bad-x")));
}

TEST_F(StoreDiskTest, MainDamagedAfterLoadingDoesNotPushOutTheBackup) {
  SaveTwoGenerations();
  auto s = Open();
  Write(Main(), "scribbled over while the game ran");
  s->SetInt("Gen", 3);
  ASSERT_TRUE(s->Flush()) << s->LastError();
  EXPECT_EQ(GenIn(Main()), 3);
  EXPECT_EQ(GenIn(Backup()), 1);
  EXPECT_EQ(Read(Bad(Main(), 1)), "scribbled over while the game ran");
  EXPECT_EQ(log_.size(), 1u);
}

TEST_F(StoreDiskTest, FlushIfDueWritesAtMostOncePerSecondAndOnlyWhenDirty) {
  // Every save renames a new file over the main one, so its inode tells whether a save happened.
  // The backup keeps the previous inode alive, so it cannot be reused by the next save.
  auto inode = [this] {
    struct stat st {};
    return ::stat(Main().c_str(), &st) == 0 ? st.st_ino : 0;
  };
  auto s = Open();
  s->FlushIfDue(0.0);
  EXPECT_FALSE(fs::exists(Main()));  // nothing to save yet

  s->SetInt("Kills", 1);
  s->FlushIfDue(0.25);  // the first save goes out at once
  EXPECT_FALSE(s->Dirty());
  const auto first = inode();
  EXPECT_NE(first, 0u);

  s->SetInt("Kills", 2);
  s->FlushIfDue(0.5);
  s->FlushIfDue(1.0);  // 0.75 s since the last save
  EXPECT_TRUE(s->Dirty());
  EXPECT_EQ(inode(), first);
  s->FlushIfDue(1.25);
  EXPECT_FALSE(s->Dirty());
  const auto second = inode();
  EXPECT_NE(second, first);

  s->FlushIfDue(5.0);  // clean: no write, however late
  EXPECT_EQ(inode(), second);

  // A save forced by the engine (scene change) starts a new second too.
  s->SetInt("Kills", 3);
  ASSERT_TRUE(s->Flush());
  const auto forced = inode();
  EXPECT_NE(forced, second);
  s->SetInt("Kills", 4);
  s->FlushIfDue(5.5);
  EXPECT_TRUE(s->Dirty());
  EXPECT_EQ(inode(), forced);
  s->FlushIfDue(6.0);
  EXPECT_FALSE(s->Dirty());
  EXPECT_EQ(Open()->GetInt("Kills"), 4);
}

TEST_F(StoreDiskTest, FailedFlushKeepsTheValuesAndReportsTheError) {
  auto s = Open();
  s->SetInt("PlayerVitaMassima", 7);
  ASSERT_TRUE(s->Flush());
  s->SetInt("PlayerVitaMassima", 8);
  s->SetFloat("VelocitàSottotitoli", 1.5f);

  // A file where the folder was: no write can succeed, even as root.
  fs::remove_all(dir_);
  Write(dir_, "not a folder");
  EXPECT_FALSE(s->Flush());
  EXPECT_TRUE(s->Dirty());
  EXPECT_FALSE(s->LastError().empty());
  EXPECT_EQ(s->GetInt("PlayerVitaMassima"), 8);
  EXPECT_EQ(s->GetFloat("VelocitàSottotitoli"), 1.5f);
  EXPECT_FALSE(s->Flush());
  EXPECT_EQ(log_.size(), 1u);  // the same failure is logged once, not on every retry

  {
    std::vector<std::string> lines;
    Store blocked(dir_, [&](const std::string& line) { lines.push_back(line); });
    EXPECT_EQ(blocked.LoadReport().source, Source::Defaults);
    EXPECT_FALSE(lines.empty());
    EXPECT_EQ(Read(dir_), "not a folder");
  }

  // Once the folder can be made again, the next flush saves everything.
  fs::remove(dir_);
  EXPECT_TRUE(s->Flush()) << s->LastError();
  EXPECT_TRUE(s->LastError().empty());
  EXPECT_FALSE(s->Dirty());
  auto loaded = Open();
  EXPECT_EQ(loaded->GetInt("PlayerVitaMassima"), 8);
  EXPECT_EQ(loaded->GetFloat("VelocitàSottotitoli"), 1.5f);
}

}  // namespace
}  // namespace hb
