// The sorting layers come from the game's data: a bad list stops the engine's start with the
// file named, data that names an unknown layer is a load error, and code that sets one keeps
// the layer it had.
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "engine/data/DataError.hpp"
#include "engine/data/TemplateLibrary.hpp"
#include "engine/data/TiledLoader.hpp"
#include "engine/render/SortingLayers.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/render/TileMapRenderer.hpp"
#include "support/SceneFixture.hpp"

namespace hb {
namespace {

/// A list file and what the start says about it; no text: there is no file.
struct ListCase {
  // Serves as the test's name suffix and as part of its directory name, so it must be unique and
  // hold only letters and digits.
  const char* name;
  std::optional<std::string> text;
  // The whole text expected after the file's path and a colon, not just a fragment of it.
  const char* message;
};

class SortingLayerFileTest : public ::testing::TestWithParam<ListCase> {};

TEST_P(SortingLayerFileTest, ABadListStopsTheStartNamingTheFile) {
  const ListCase& c = GetParam();
  // Each case gets a directory of its own, so cases running side by side do not share a list file.
  const auto dir = std::filesystem::temp_directory_path() / ("hb-layers-" + std::string(c.name));
  // Clears what an interrupted run may have left; a stale list would spoil the "missing" case,
  // which needs the file to be absent.
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir / "config");
  const auto file = dir / "config" / "sorting_layers.json";
  // The stream is a temporary, closed at the end of this statement, so the text is on disk before
  // the engine looks for it.
  if (c.text) std::ofstream(file) << *c.text;
  try {
    // The constructor itself has to throw; the options name only the asset directory, so the list
    // is looked for under its config folder.
    Engine engine(EngineOptions{.assetDir = dir});
    // This does not end the test, so the directory is still removed below.
    ADD_FAILURE() << "the engine started";
  } catch (const DataError& e) {
    EXPECT_EQ(std::string(e.what()), file.string() + ": " + c.message);
  }
  // Asked after the try block, when unwinding from the failed constructor is over.
  EXPECT_FALSE(Engine::HasCurrent()) << "a failed start leaves no engine behind";
  std::filesystem::remove_all(dir);
}

// Each row breaks one rule of the list. Positions in the messages count from 0, and a repeated
// name is reported where it comes up again: in Floor, Default, Floor that is layers[2], not
// layers[0].
INSTANTIATE_TEST_SUITE_P(
    Cases, SortingLayerFileTest,
    ::testing::Values(
        ListCase{"missing", std::nullopt,
                 "cannot open the file (the sorting layers, back to front)"},
        ListCase{"notJson", "{\"layers\": [", "not valid JSON"},
        ListCase{"noList", "{\"// \": \"nothing here\"}", "no \"layers\" list"},
        ListCase{"notAList", R"({"layers": "Default"})",
                 "field \"layers\": expected a list of layer names, back to front, found "
                 "\"Default\""},
        ListCase{"notAName", R"({"layers": ["Default", 3]})",
                 "field \"layers[1]\": expected a layer name (a text), found 3"},
        ListCase{"empty", R"({"layers": []})",
                 "field \"layers\": the list is empty (expected the layers, back to front)"},
        ListCase{"twice", R"({"layers": ["Floor", "Default", "Floor"]})",
                 "field \"layers[2]\": \"Floor\" is listed twice"},
        ListCase{"noDefault", R"({"layers": ["Floor", "Top"]})",
                 "field \"layers\": the list must hold \"Default\", the layer of a sprite "
                 "renderer that names none"},
        ListCase{"unknownKey", R"({"layers": ["Default"], "colours": {}})",
                 "field \"colours\": unknown key (known: layers)"}),
    [](const auto& p) { return std::string(p.param.name); });

/// An engine handed a list of its own: Back, Default, Front.
class SortingLayerDataTest : public test::SceneFixture {
 protected:
  // The list is handed over in the options instead of a file. Its order gives the indices the
  // tests expect: Back 0, Default 1, Front 2.
  SortingLayerDataTest()
      : SceneFixture(EngineOptions{.sortingLayers = {"Back", "Default", "Front"}}) {}

  /// A one-cell map with the tile layer's properties and the objects given.
  static std::string Map(Json tileProperties, Json objects) {
    // The names "Floor" and "Objects" matter: tests find the tile layer by the first, and the
    // expected messages contain both. The single cell holds 0, which is an empty cell in Tiled's
    // format.
    Json map = {
        {"orientation", "orthogonal"},
        {"tilewidth", 64},
        {"tileheight", 64},
        {"layers",
         {{{"type", "tilelayer"},
           {"name", "Floor"},
           {"width", 1},
           {"height", 1},
           {"data", {0}},
           {"properties", std::move(tileProperties)}},
          {{"type", "objectgroup"}, {"name", "Objects"}, {"objects", std::move(objects)}}}}};
    return map.dump();
  }
  // A braced list whose entries are all pairs starting with a text becomes a JSON object, so this
  // yields one property and callers wrap it in a list.
  static Json Property(const std::string& name, const std::string& value) {
    return {{"name", name}, {"type", "string"}, {"value", value}};
  }
};

TEST_F(SortingLayerDataTest, TheHandedListSortsAndTileLayersDefaultToTheBackmost) {
  EXPECT_EQ(engine.sortingLayers().Names(), (std::vector<std::string>{"Back", "Default", "Front"}));
  std::string error;
  ASSERT_TRUE(TiledLoader::LoadText(*scene, Map(Json::array(), Json::array()), "m.tmj", error))
      << error;
  TiledLoader::Activate(*scene);
  // The map gave its tile layer no sortingLayer property, so it lands on the first name in the
  // list. A sprite renderer that names no layer goes to Default instead.
  auto* tiles = scene->Find("Floor")->GetComponent<TileMapRenderer>();
  EXPECT_EQ(tiles->sortingLayer, "Back");
  EXPECT_EQ(tiles->SortingLayerIndex(), 0);
}

/// Where an unknown layer is named, and the message that names file, object, component and
/// field.
struct DataCase {
  const char* name;
  // Selects the route by which the bad name gets in, and with it how the failure shows: a null
  // object, an object left out of the scene, or a load that returns false.
  enum Where { Template, MapObject, TileLayer } where;
  const char* message;
};

// The data fixture already brings the test base class, so only the parameter interface is added
// here.
class UnknownLayerTest : public SortingLayerDataTest,
                         public ::testing::WithParamInterface<DataCase> {};

TEST_P(UnknownLayerTest, IsALoadErrorNamingWhereItStands) {
  const DataCase& c = GetParam();
  // Starts capturing before anything is loaded, so the count at the end covers the whole case.
  test::LogCapture log;
  std::string error;
  switch (c.where) {
    case DataCase::Template:
      engine.templates().Add("Bad", Json::parse(R"({"name": "Bad",
          "children": [{"name": "Body", "components": {"SpriteRenderer": {"sortingLayer": "Nope"}}}]})"));
      // The bad layer sits on a child, yet the whole instantiation yields null.
      EXPECT_EQ(scene->Instantiate("Bad", {0, 0, 0}, 0), nullptr);
      break;
    case DataCase::MapObject: {
      // This template is sound by itself; the unknown layer comes only from the map object's
      // property, whose name reads as child, component and field.
      engine.templates().Add("Thing", Json::parse(R"({"name": "Thing",
          "children": [{"name": "Body", "components": {"SpriteRenderer": {}}}]})"));
      Json objects =
          Json::array({{{"id", 1},
                        {"name", "A"},
                        {"type", "Thing"},
                        {"point", true},
                        {"properties", {Property("Body/SpriteRenderer.sortingLayer", "Nope")}}}});
      // One bad object does not fail the map: the load succeeds, and the error turns up in the log
      // instead.
      EXPECT_TRUE(TiledLoader::LoadText(*scene, Map(Json::array(), objects), "m.tmj", error));
      TiledLoader::Activate(*scene);
      scene->EndFrame();
      EXPECT_EQ(scene->Find("A"), nullptr) << "the bad object is left out";
      break;
    }
    case DataCase::TileLayer:
      // A bad tile layer, unlike a bad object, makes the load itself fail and reports through the
      // error text.
      EXPECT_FALSE(TiledLoader::LoadText(
          *scene, Map(Json::array({Property("sortingLayer", "Nope")}), Json::array()), "m.tmj",
          error));
      // Puts the returned error among the captured lines so that the shared checks below serve
      // this case too. The count of one then also shows that the loader did not log it as well.
      log.lines.push_back(error);
      break;
  }
  ASSERT_EQ(log.lines.size(), 1u);
  // Looks for the message inside the line, so the log may put other text around it.
  EXPECT_NE(log.lines[0].find(c.message), std::string::npos) << log.lines[0];
}

// The object part of the message differs by source: template and child for "Bad/Body", object
// group and object for "Objects/A", and the word layer before the name for a tile layer.
INSTANTIATE_TEST_SUITE_P(
    Cases, UnknownLayerTest,
    ::testing::Values(
        DataCase{"Template", DataCase::Template,
                 "Bad.json: object \"Bad/Body\", component \"SpriteRenderer\", field "
                 "\"sortingLayer\": unknown sorting layer \"Nope\" (known: Back, Default, Front)"},
        DataCase{"MapObject", DataCase::MapObject,
                 "m.tmj: object \"Objects/A\", component \"SpriteRenderer\", field "
                 "\"sortingLayer\": unknown sorting layer \"Nope\" (known: Back, Default, Front)"},
        DataCase{"TileLayer", DataCase::TileLayer,
                 "m.tmj: object \"layer Floor\", component \"TileMapRenderer\", field "
                 "\"sortingLayer\": unknown sorting layer \"Nope\" (known: Back, Default, Front)"}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(SortingLayerDataTest, AnUnknownLayerSetByCodeKeepsThePreviousOneAndLogsOnce) {
  auto* moved = scene->CreateObject("Moved")->AddComponent<SpriteRenderer>();
  moved->sortingLayer = "Front";
  // Reads the index while the name is still good; Front, at 2, is the layer to fall back on once
  // the name goes bad.
  EXPECT_EQ(moved->SortingLayerIndex(), 2);
  test::LogCapture log;
  moved->sortingLayer = "Nope";
  EXPECT_EQ(moved->SortingLayerIndex(), 2);
  // Asked twice on purpose: the second read must give the same layer without adding a log line.
  EXPECT_EQ(moved->SortingLayerIndex(), 2);
  // One never on a known layer draws on Default.
  auto* fresh = scene->CreateObject("Fresh")->AddComponent<SpriteRenderer>();
  fresh->sortingLayer = "Nope";
  EXPECT_EQ(fresh->SortingLayerIndex(), 1);
  // Three reads met the bad name on two renderers, yet there is one line, and it names only the
  // first object, "Moved".
  ASSERT_EQ(log.lines.size(), 1u);
  EXPECT_NE(log.lines[0].find("unknown sorting layer \"Nope\" on \"Moved\": it stays on \"Front\""),
            std::string::npos)
      << log.lines[0];
  moved->sortingLayer = "Back";
  EXPECT_EQ(moved->SortingLayerIndex(), 0) << "a known name takes effect again";
}

}  // namespace
}  // namespace hb
