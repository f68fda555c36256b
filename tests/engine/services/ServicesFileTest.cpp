// The services' own file beside the progress store: the file names the store accepts, the two
// stores sharing one folder, and a damaged services file.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <optional>
#include <stdexcept>
#include <string>

#include "engine/core/Engine.hpp"
#include "engine/services/GameServices.hpp"
#include "engine/services/MainThreadQueue.hpp"
#include "engine/services/ServicesFixture.hpp"
#include "engine/store/Store.hpp"
#include "engine/store/StoreFolder.hpp"

namespace hb {
namespace {

using Names = StoreFolder::FileNames;

// Adds nothing to the fixture; the separate type gives these tests a suite name of their own.
class ServicesFileTest : public test::ServicesFixture {};

TEST_F(ServicesFileTest, StoreRefusesFileNamesThatAreNotTwoPlainDistinctFiles) {
  // In the first seven pairs one name is bad by itself; in the last three the two names clash with
  // each other. The length 13 (8 + 1 + 4) keeps the zero byte inside the string, where a plain
  // literal would be cut off after "services".
  const Names bad[] = {
      {"", "services.bak"},
      {"services.txt", ""},
      {".", "services.bak"},
      {"..", "services.bak"},
      {"sub/services.txt", "services.bak"},
      {"/tmp/services.txt", "services.bak"},
      {std::string("services\0.txt", 13), "services.bak"},
      {"services.txt", "services.txt"},
      {"services.txt", "services.txt.tmp"},  // the backup would be the main file's temp
      {"services.bak.tmp", "services.bak"},
  };
  for (const Names& names : bad) {
    SCOPED_TRACE("'" + names.main + "' / '" + names.backup + "'");
    // CheckNames answers with a reason, empty for good names. Both constructors must refuse the
    // same pairs, and do so before they create the folder.
    EXPECT_FALSE(StoreFolder::CheckNames(names).empty());
    EXPECT_THROW(StoreFolder(dir_, names), std::invalid_argument);
    EXPECT_THROW(Store(dir_, {}, names), std::invalid_argument);
  }
  EXPECT_EQ(StoreFolder::CheckNames(StoreFolder::DefaultNames()), "");
  EXPECT_EQ(StoreFolder::CheckNames({"services.txt", "services.bak"}), "");
  EXPECT_FALSE(std::filesystem::exists(dir_)) << "a refused store touches nothing";
}

TEST_F(ServicesFileTest, EngineServicesKeepTheirFileBesideTheStoreWithoutDisturbingIt) {
  {
    Engine engine(EngineOptions{.storeDir = dir_});
    engine.store().SetInt("PlayerVitaMassima", 100);
    ASSERT_TRUE(engine.store().Flush());
    // Read after the flush, so this is the exact content that the services must leave unchanged.
    const std::string progress = Read(Main());

    GameServices& services = engine.gameServices();
    services.Authenticate({});
    std::optional<bool> ok;
    services.ReportProgress("TrofeoMegaBoss", 100, test::Into(ok));
    services.ReportScore(1234, "Classifica", {});
    engine.mainThread().Drain();
    EXPECT_EQ(ok, true);
    EXPECT_EQ(Read(Main()), progress) << "the services write only their own file";
    EXPECT_FALSE(engine.store().HasKey("ach:TrofeoMegaBoss"));
    engine.store().SetInt("PlayerVitaMassima", 90);  // saved on the way out
  }
  Store progress(dir_, {});
  EXPECT_EQ(progress.GetInt("PlayerVitaMassima"), 90);
  // Only the player's own value is here; the unlock and the score reported above did not end up in
  // this store.
  EXPECT_EQ(progress.Entries().size(), 1u);
  EXPECT_EQ(progress.LoadReport().source, StoreLoadReport::Source::Main);

  // A service opened by the fixture on the same folder finds what the engine's service saved, so
  // both use the same file names.
  auto services = Open();
  EXPECT_TRUE(services->IsUnlocked("TrofeoMegaBoss"));
  EXPECT_EQ(services->BestScore("Classifica", "Player"), 1234);
}

TEST_F(ServicesFileTest, EngineDestructionDropsQueuedAnswersUnrun) {
  // The game that would read them is gone by then.
  bool ran = false;
  {
    Engine engine(EngineOptions{.storeDir = dir_});
    engine.gameServices().Authenticate([&ran](AuthResult) { ran = true; });
    // The service's answer and this plain post are both waiting when the block ends without a
    // drain. The flag lives outside the block, so it can still be read once the engine is gone.
    engine.mainThread().Post([&ran] { ran = true; });
  }
  EXPECT_FALSE(ran);
}

TEST_F(ServicesFileTest, DamagedServicesFileIsSetAsideAndTheServicesStartAfresh) {
  {
    auto s = OpenSignedIn();
    s->ReportProgress("TrofeoPrimoImpatto", 100, {});
    queue.Drain();
  }
  {
    // A progress store in the same folder, there to show that setting the damaged file aside
    // leaves its neighbour alone.
    Store store(dir_, {});
    store.SetInt("PlayerVitaMassima", 100);
    ASSERT_TRUE(store.Flush());
  }
  const std::string progress = Read(Main());
  // The text still names the unlock, so the false from IsUnlocked below shows that nothing is
  // taken over from an unusable file, not even in part.
  Write(ServicesMain(), "HBSTORE 1\ni ach:TrofeoPrimoImpatto 1\nend 1 00000000\n");
  // With a good backup left in the folder the unlock could come back from there, and the fresh
  // start would not be tested.
  std::filesystem::remove(dir_ / "services.bak");

  auto s = OpenSignedIn();
  EXPECT_FALSE(s->IsUnlocked("TrofeoPrimoImpatto"));
  EXPECT_TRUE(logs.Contains("services.txt is unusable"));
  EXPECT_TRUE(std::filesystem::exists(dir_ / "services.txt.bad-1"));
  EXPECT_EQ(Read(Main()), progress) << "the progress store is not touched";
  std::optional<bool> ok;
  s->ReportProgress("TrofeoPrimoImpatto", 100, test::Into(ok));
  queue.Drain();
  EXPECT_EQ(ok, true) << "and the services save again";
}

TEST_F(ServicesFileTest, AFifoNamedServicesTxtIsSetAsideWithoutWaitingOnIt) {
  // mkfifo does not create missing parent folders, so the folder has to exist first.
  std::filesystem::create_directories(dir_);
  ASSERT_EQ(::mkfifo(ServicesMain().c_str(), 0644), 0);
  auto s = OpenSignedIn();  // opening the FIFO to read would wait here for a writer
  EXPECT_TRUE(logs.Contains("services.txt is unusable"));
  EXPECT_TRUE(logs.Contains("it is a FIFO"));
  // The FIFO itself was renamed: the file set aside is still a FIFO, not a copy of what could be
  // read from it.
  EXPECT_TRUE(std::filesystem::is_fifo(dir_ / "services.txt.bad-1"));
  std::optional<bool> ok;
  s->ReportProgress("TrofeoPrimoImpatto", 100, test::Into(ok));
  queue.Drain();
  EXPECT_EQ(ok, true);
  // Moving the FIFO away freed the name, so the save could put an ordinary file there.
  EXPECT_TRUE(std::filesystem::is_regular_file(ServicesMain()));
}

}  // namespace
}  // namespace hb
