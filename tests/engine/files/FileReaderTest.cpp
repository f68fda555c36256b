// Every file the game reads goes through FileReader: what is not a regular file is refused at
// once (a FIFO is never waited on), and each loader turns the refusal into its one-line message
// naming the file.
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "engine/audio/WavReader.hpp"
#include "engine/data/AssetCatalog.hpp"
#include "engine/data/DataError.hpp"
#include "engine/data/TemplateLibrary.hpp"
#include "engine/data/TiledLoader.hpp"
#include "engine/files/FileReader.hpp"
#include "engine/input/ScriptedInput.hpp"
#include "engine/render/SortingLayers.hpp"
#include "support/SceneFixture.hpp"

namespace hb {
namespace {

namespace fs = std::filesystem;

// Returns an empty folder, deleting whatever an earlier run left there. A second call with the
// same name in one process wipes the first one's files, so each user passes its own name.
fs::path FreshDir(const std::string& name) {
  fs::path dir = fs::temp_directory_path() / ("hb-files-" + std::to_string(::getpid()) + name);
  fs::remove_all(dir);
  fs::create_directories(dir);
  return dir;
}

/// Puts something that is not a regular file at path.
enum class Kind { Folder, Fifo, Device };
// Replaces whatever is at path and creates missing parent folders. ASSERT_EQ needs a void function
// and leaves only this one, so after a failed mkfifo the caller carries on.
void Make(Kind kind, const fs::path& path) {
  fs::create_directories(path.parent_path());
  fs::remove_all(path);
  switch (kind) {
    case Kind::Folder:
      fs::create_directory(path);
      break;
    case Kind::Fifo:
      ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0);
      break;
    case Kind::Device:
      // A link stands in for a device node, which normally takes privileges to create. Reading
      // through it reaches /dev/zero, which has no end, and remove_all deletes the link, not its
      // target.
      fs::create_symlink("/dev/zero", path);
      break;
  }
}
// The part of the refusal shared by the loaders' messages, used both for matching and in the
// trace.
const char* Words(Kind kind) {
  return kind == Kind::Folder ? "it is a folder"
         : kind == Kind::Fifo ? "it is a FIFO"
                              : "it is a device";
}

// Reads one entry of each sort with a limit of 99 bytes. A plain blocking open of the FIFO would
// hang here, as nothing ever writes to it.
TEST(FileReaderTest, ReadsRegularFilesAndRefusesEverythingElseWithoutWaiting) {
  const fs::path dir = FreshDir("reader");
  std::ofstream(dir / "text") << "hello";
  std::ofstream(dir / "big") << std::string(100, 'x');
  // Opening the stream is enough to create a file of zero bytes, which must read as Ok with empty
  // text rather than as an error.
  std::ofstream(dir / "empty");
  Make(Kind::Folder, dir / "folder");
  Make(Kind::Fifo, dir / "fifo");
  Make(Kind::Device, dir / "zero");
  struct Case {
    const char* name;
    FileReader::Status status;
    const char* text;  // the bytes, or a part of the error
  } cases[] = {
      {"text", FileReader::Status::Ok, "hello"},
      {"empty", FileReader::Status::Ok, ""},
      {"missing", FileReader::Status::Missing, "No such file or directory"},
      {"folder", FileReader::Status::Error, "it is a folder, not a file"},
      {"fifo", FileReader::Status::Error, "it is a FIFO, not a regular file"},
      {"zero", FileReader::Status::Error, "it is a device, not a regular file"},
      {"big", FileReader::Status::Error, "100 bytes, over the limit of 99"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const FileReader::Result r = FileReader::Read(dir / c.name, 99);
    EXPECT_EQ(r.status, c.status);
    if (c.status == FileReader::Status::Ok) {
      EXPECT_EQ(r.text, c.text);
    } else {
      // The full error is a fixed prefix, the path and the reason in why, so a caller can show
      // either the whole line or the reason alone.
      EXPECT_EQ(r.error, "cannot read " + (dir / c.name).string() + ": " + r.why);
      EXPECT_NE(r.why.find(c.text), std::string::npos) << r.why;
      // CheckRegular must give the same line as Read for the wrong kinds of file. "big" is left
      // out because it is a regular file, refused only for its size, and CheckRegular is given no
      // limit.
      if (c.status == FileReader::Status::Error && std::string(c.name) != "big") {
        EXPECT_EQ(FileReader::CheckRegular(dir / c.name), r.error);
      }
    }
  }
  EXPECT_EQ(FileReader::CheckRegular(dir / "text"), "");
  fs::remove_all(dir);
}

/// An engine whose assets sit in a scratch folder, so any of its files can be replaced.
class DataFileTest : public test::SceneFixture {
 protected:
  DataFileTest()
      : SceneFixture(EngineOptions{.assetDir = Dir(),
                                   .genDir = Dir() / "gen",
                                   .sortingLayers = {"BackGround", "Default"}}) {}
  // Static because the constructor calls it before the base class exists. The local static runs
  // FreshDir once; calling it each time would wipe the folder whenever a path is asked for.
  static fs::path Dir() {
    static const fs::path dir = FreshDir("data");
    return dir;
  }
  ~DataFileTest() override { fs::remove_all(Dir()); }
};

// Puts each kind of non-file where each loader expects its data and compares the messages. Loaders
// report in three ways, through an error string, the log or an exception, and each lambda turns
// its own into a string.
TEST_F(DataFileTest, ADataFileThatIsNotAFileIsOneLoadErrorNamingIt) {
  const fs::path dir = Dir();
  for (Kind kind : {Kind::Folder, Kind::Fifo, Kind::Device}) {
    // Loaders remember a file they could not read: each kind gets names of its own.
    const std::string k = std::to_string(static_cast<int>(kind));
    // The source is relative to the map's folder, so for Fifo, where k is "1", it leads to
    // scenes/t1.tsj. The map is passed as text, which leaves the tileset as the only unreadable
    // file.
    const std::string withTileset = R"({"orientation": "orthogonal", "tilewidth": 64,
        "tileheight": 64, "tilesets": [{"firstgid": 1, "source": "t)" +
                                    k + R"(.tsj"}],
        "layers": []})";
    // The lambdas capture k, withTileset and dir by reference, so they must run within this pass
    // of the loop, as they do below.
    struct Case {
      const char* name;
      fs::path file;
      // Loads whatever reads the file; answers the message it gave.
      std::function<std::string()> load;
    } cases[] = {
        {"scene", dir / "scenes" / ("Broken" + k + ".tmj"),
         [&] {
           Scene s(engine, "Broken");
           std::string error;
           EXPECT_FALSE(TiledLoader::Load(s, dir / "scenes" / ("Broken" + k + ".tmj"), error));
           return error;
         }},
        {"tileset", dir / "scenes" / ("t" + k + ".tsj"),
         [&] {
           Scene s(engine, "Broken");
           std::string error;
           EXPECT_FALSE(
               TiledLoader::LoadText(s, withTileset, dir / "scenes" / "WithTileset.tmj", error));
           return error;
         }},
        {"template", dir / "templates" / ("Thing" + k + ".json"),
         [&] {
           test::LogCapture log;
           EXPECT_EQ(scene->Instantiate("Thing" + k, {0, 0, 0}, 0), nullptr);
           // If nothing was logged, the empty string makes the path check fail with a readable
           // message instead of indexing an empty list.
           return log.lines.empty() ? std::string() : log.lines[0];
         }},
        {"animation controller", dir / "anims" / ("walk" + k + ".json"),
         [&] {
           test::LogCapture log;
           EXPECT_EQ(engine.assets().GetAnimator("walk" + k), nullptr);
           return log.lines.empty() ? std::string() : log.lines[0];
         }},
        {"sound", dir / "gen" / "sounds" / ("boom" + k + ".wav"),
         [&] {
           AudioClip clip;
           std::string error;
           EXPECT_FALSE(
               WavReader::Read(dir / "gen" / "sounds" / ("boom" + k + ".wav"), clip, error));
           return error;
         }},
        {"input script", dir / ("input" + k + ".txt"),
         [&] {
           ScriptedInput script;
           std::string error;
           EXPECT_FALSE(script.Load(dir / ("input" + k + ".txt"), error));
           return error;
         }},
        {"sorting layers", dir / "config" / ("sorting_layers" + k + ".json"),
         [&] {
           try {
             SortingLayers::Load(dir / "config" / ("sorting_layers" + k + ".json"));
           } catch (const DataError& e) {
             return std::string(e.what());
           }
           // Reached only when nothing is thrown; the text names no path, so the checks below
           // fail.
           return std::string("no error");
         }},
    };
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.name) + ": " + Words(kind));
      // The entry must be in place before load runs, since the loader looks at the path only then.
      // The earlier cases have already removed theirs.
      Make(kind, c.file);
      Log::ResetOnce();
      const std::string message = c.load();
      EXPECT_NE(message.find(c.file.string()), std::string::npos) << message;
      EXPECT_NE(message.find(Words(kind)), std::string::npos) << message;
      // The message has to fit on one line, even where a map's error wraps that of its tileset.
      EXPECT_EQ(message.find('\n'), std::string::npos) << message;
      fs::remove_all(c.file);
    }
  }
}

}  // namespace
}  // namespace hb
