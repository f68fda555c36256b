// Templates and Tiled maps: what they build, and the one-line messages bad data gives.
#include <filesystem>
#include <fstream>

#include "engine/data/ComponentInfo.hpp"
#include "engine/data/DataError.hpp"
#include "engine/data/StateDump.hpp"
#include "engine/data/TemplateLibrary.hpp"
#include "engine/data/TiledLoader.hpp"
#include "engine/physics/BoxCollider2D.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/render/TileMapRenderer.hpp"
#include "support/SceneFixture.hpp"

namespace hb {
namespace {

/// A component with one field of each kind the loaders must handle.
class Fields : public Component {
 public:
  // The order matters to one test: the message for an unknown field lists the known names from
  // "count" on.
  static void Describe(ComponentInfo<Fields>& info) {
    info.field("count", &Fields::count)
        .field("speed", &Fields::speed)
        .field("on", &Fields::on)
        .field("label", &Fields::label)
        .field("where", &Fields::where)
        .field("target", &Fields::target)
        .field("body", &Fields::body)
        .field("list", &Fields::list)
        .field("tint", &Fields::tint)
        .field("refs", &Fields::refs);
  }
  // These initial values are what a test sees for a field that the data leaves out.
  int count = 0;
  float speed = 0;
  bool on = false;
  std::string label;
  Vec3 where;
  Handle<GameObject> target;
  Handle<SpriteRenderer> body;
  std::vector<int> list;
  Color tint;
  std::vector<Handle<GameObject>> refs;
};

/// A component that indexes three fixed positions of its list.
class Three : public Component {
 public:
  static void Describe(ComponentInfo<Three>& info) {
    // The minimum is judged on the finished list, after a map's overrides are in, so a template
    // used by a map may leave the list short or empty.
    info.field("points", &Three::points).atLeast(3);
  }
  std::vector<Handle<GameObject>> points;
};

class DataLoadTest : public test::SceneFixture {
 protected:
  DataLoadTest() {
    ComponentRegistry::Global().Add<Fields>("Fields");
    ComponentRegistry::Global().Add<Three>("Three");
  }
  // Registers the JSON as a template under the name and places one copy at (1, 2, 0). Returns null
  // when the data is refused, so callers that go on to use the object must check it first.
  GameObject* Place(const std::string& name, const std::string& json) {
    engine.templates().Add(name, Json::parse(json));
    return scene->Instantiate(name, {1, 2, 0}, 0);
  }
  // The name matters beyond the path, as load messages start with it, such as "partly.tmj: ...".
  // The stream is a temporary that closes before the path is returned, so the file is complete
  // when the loader opens it. A later call with the same name overwrites the file.
  std::filesystem::path WriteMap(const std::string& name, const Json& map) {
    auto dir = std::filesystem::temp_directory_path() / "hb-data-test";
    std::filesystem::create_directories(dir);
    auto file = dir / (name + ".tmj");
    std::ofstream(file) << map.dump();
    return file;
  }
  /// A point object of a map placing a template, with its property overrides.
  static Json PointObject(int id, const std::string& name, const std::string& type,
                          Json properties = Json::array()) {
    // Position 0, 0 puts all such objects on one spot, which the pile test relies on. An empty
    // type makes a plain marker instead of a copy of a template.
    return {{"id", id},
            {"name", name},
            {"type", type},
            {"x", 0},
            {"y", 0},
            {"point", true},
            {"properties", std::move(properties)}};
  }
  /// A 4 x 3 map whose tileset marks tile 1 solid, with the given objects.
  Json Map(Json objects) {
    // Ids within a tileset count from 0 while the layer data counts from firstgid, here 1. Tile id
    // 1 is therefore written as 2 in the cells below.
    Json tiles = Json::array(
        {{{"id", 1},
          {"properties", Json::array({{{"name", "solid"}, {"type", "bool"}, {"value", true}}})}}});
    // The cells run row by row: 2 2 2 2, then 2 1 1 2, then 2 2 0 2. A 2 is solid, a 1 is a tile
    // without the mark and a 0 is an empty cell, so the solid cells number 4 + 2 + 3 = 9. Each
    // cell is 64 pixels, which is one world unit.
    return {
        {"orientation", "orthogonal"},
        {"infinite", false},
        {"width", 4},
        {"height", 3},
        {"tilewidth", 64},
        {"tileheight", 64},
        {"tilesets", Json::array({{{"firstgid", 1},
                                   {"name", "t"},
                                   {"image", "t.png"},
                                   {"columns", 2},
                                   {"tilecount", 4},
                                   {"tilewidth", 64},
                                   {"tileheight", 64},
                                   {"tiles", tiles}}})},
        {"layers",
         Json::array(
             {{{"type", "tilelayer"},
               {"name", "Walls"},
               {"width", 4},
               {"height", 3},
               {"data", {2, 2, 2, 2, 2, 1, 1, 2, 2, 2, 0, 2}}},
              {{"type", "objectgroup"}, {"name", "Objects"}, {"objects", std::move(objects)}}})}};
  }
};

TEST_F(DataLoadTest, TemplateFieldsReferencesAndChildren) {
  // The references name objects by their path below the root, and those objects stand further down
  // in the text than the fields that name them. "@Arm" serves a component field here: the object
  // is named and the type of the field picks the component on it.
  GameObject* o = Place("ok", R"({
    "name": "Root", "tag": "Enemy", "layer": 9,
    "components": {"Fields": {"count": 3, "speed": 1.5, "on": true, "label": "hi",
                              "where": [1, 2, 3], "target": "@Arm/Hand", "body": "@Arm",
                              "list": [4, 5], "tint": "#80ff0000"}},
    "children": [{"name": "Arm", "components": {"SpriteRenderer": {}},
                  "children": [{"name": "Hand", "active": false}]}]
  })");
  ASSERT_NE(o, nullptr);
  auto* f = o->GetComponent<Fields>();
  EXPECT_EQ(o->Tag(), "Enemy");
  EXPECT_EQ(o->Layer(), 9);
  // The data gives no transform, so the root stands where Place put it.
  EXPECT_EQ(o->transform().Position(), (Vec3{1, 2, 0}));
  EXPECT_EQ(f->count, 3);
  EXPECT_EQ(f->where, (Vec3{1, 2, 3}));
  ASSERT_TRUE(f->target);
  EXPECT_EQ(f->target->Path(), "Root/Arm/Hand");
  EXPECT_FALSE(f->target->ActiveSelf());
  EXPECT_EQ(f->body.Get(), o->transform().Find("Arm")->gameObject().GetComponent<SpriteRenderer>());
  EXPECT_EQ(f->list, (std::vector<int>{4, 5}));
  // The colour starts with its alpha: 0x80 is 128, and 128 / 255 is about 0.502, hence the
  // tolerance. The ff after it is red, which comes out as exactly 1.
  EXPECT_NEAR(f->tint.a, 0.5f, 0.01f);
  EXPECT_EQ(f->tint.r, 1.0f);
}

// After the first placement a template is copied from what was read then: each copy refers
// to its own objects, a second component of a type and a later entry for the first one keep
// their meaning, and new data for the name is read afresh.
TEST_F(DataLoadTest, LaterCopiesOfATemplateReferToTheirOwnObjects) {
  // "Fields#1" names the first Fields component again, after "Fields#2" has been given. It changes
  // label from "hi" to "later" and adds speed, while the count of 3 from the first entry stays.
  const char* json = R"({
    "name": "Root", "tag": "Enemy", "layer": 9, "transform": {"rotation": 30, "scale": [2, 2]},
    "components": {"Fields": {"count": 3, "label": "hi", "target": "@Arm/Hand", "body": "@Arm",
                              "list": [4, 5], "refs": ["@Arm", "@"]},
                   "Fields#2": {"count": 7, "target": "@"},
                   "Fields#1": {"speed": 2.5, "label": "later"}},
    "children": [{"name": "Arm", "components": {"SpriteRenderer": {}},
                  "children": [{"name": "Hand", "active": false}]}]
  })";
  engine.templates().Add("copied", Json::parse(json));
  std::vector<GameObject*> copies;
  // All the copies exist before the first is checked, so a reference that led into another copy
  // would point at a live object and still be caught by the comparisons below.
  for (int i = 0; i < 3; ++i) copies.push_back(scene->Instantiate("copied", {1, 2, 0}, 0));
  for (GameObject* o : copies) {
    ASSERT_NE(o, nullptr);
    auto fields = o->GetComponents<Fields>();
    // Two and not three, since the "Fields#1" entry adds to the first component instead of making
    // another.
    ASSERT_EQ(fields.size(), 2u);
    Fields& f = *fields[0];
    GameObject& arm = o->transform().Find("Arm")->gameObject();
    EXPECT_EQ(o->Tag(), "Enemy");
    EXPECT_EQ(o->Layer(), 9);
    // The data gives two numbers for the scale, and z is then 1.
    EXPECT_EQ(o->transform().LocalScale(), (Vec3{2, 2, 1}));
    EXPECT_EQ(f.count, 3);
    EXPECT_EQ(f.speed, 2.5f);
    EXPECT_EQ(f.label, "later");
    EXPECT_EQ(f.list, (std::vector<int>{4, 5}));
    // Compared by address, because the objects of the copies have the same names and paths, and
    // only the address tells them apart.
    EXPECT_EQ(f.target.Get(), &o->transform().Find("Arm/Hand")->gameObject());
    EXPECT_FALSE(f.target->ActiveSelf());
    EXPECT_EQ(f.body.Get(), arm.GetComponent<SpriteRenderer>());
    ASSERT_EQ(f.refs.size(), 2u);
    EXPECT_EQ(f.refs[0].Get(), &arm);
    // A bare "@" means the root of the template, here the copy itself.
    EXPECT_EQ(f.refs[1].Get(), o);
    EXPECT_EQ(fields[1]->count, 7);
    EXPECT_EQ(fields[1]->target.Get(), o);
  }
  // New data under the name: the next copy follows it.
  engine.templates().Add("copied", Json::parse(R"({"name": "Other"})"));
  // The earlier copies were made under this same name, so getting "Other" shows that nothing
  // prepared from the old data is used any more.
  GameObject* other = scene->Instantiate("copied", {0, 0, 0}, 0);
  ASSERT_NE(other, nullptr);
  EXPECT_EQ(other->Name(), "Other");
  EXPECT_EQ(other->GetComponent<Fields>(), nullptr);
}

struct BadCase {
  // Serves three ends: it is the template's name, it is expected in the message with ".json" after
  // it, and it names the generated test. The last allows only letters, digits and underscores.
  const char* name;
  const char* json;
  const char* message;  // part of the one log line
};

class BadTemplateTest : public DataLoadTest, public ::testing::WithParamInterface<BadCase> {};

TEST_P(BadTemplateTest, NamesFileObjectComponentAndField) {
  // Must stand before Place, so that it catches the line written while the template is read.
  test::LogCapture log;
  EXPECT_EQ(Place(GetParam().name, GetParam().json), nullptr);
  ASSERT_EQ(log.lines.size(), 1u);
  EXPECT_NE(log.lines[0].find(GetParam().message), std::string::npos) << log.lines[0];
  EXPECT_NE(log.lines[0].find(std::string(GetParam().name) + ".json"), std::string::npos);
  // Objects leave the scene at the end of a frame, so whatever was built before the error was met
  // is gone only after this.
  scene->EndFrame();
  EXPECT_TRUE(scene->Objects().empty()) << "nothing of a broken template stays";
}

// Each message is matched from the object or field on, without the file name, which the test looks
// for by itself. Nested objects are named by path, as "R/C", and list entries by an index from 0,
// so the bad second entry of [1, "x"] is "list[1]".
INSTANTIATE_TEST_SUITE_P(
    Cases, BadTemplateTest,
    ::testing::Values(
        BadCase{
            "unknownField",
            R"({"name": "R", "children": [{"name": "C", "components": {"Fields": {"cuont": 1}}}]})",
            "object \"R/C\", component \"Fields\", field \"cuont\": unknown field (known: count,"},
        BadCase{"wrongType", R"({"name": "R", "components": {"Fields": {"count": "three"}}})",
                "object \"R\", component \"Fields\", field \"count\": expected a whole number, "
                "found \"three\""},
        BadCase{"fraction", R"({"name": "R", "components": {"Fields": {"count": 1.5}}})",
                "field \"count\": expected a whole number, found 1.5"},
        BadCase{"unknownComponent", R"({"name": "R", "components": {"Feilds": {}}})",
                "object \"R\", component \"Feilds\": unknown component type"},
        BadCase{"missingReference",
                R"({"name": "R", "components": {"Fields": {"target": "@Nope"}}})",
                "field \"target\": the reference \"@Nope\" names no object"},
        BadCase{"wrongComponentReference",
                R"({"name": "R", "components": {"Fields": {"body": "@"}}})",
                "field \"body\": the object \"R\" named by \"@\" has no component of the expected "
                "type"},
        BadCase{"badList", R"({"name": "R", "components": {"Fields": {"list": [1, "x"]}}})",
                "field \"list[1]\": expected a whole number"},
        BadCase{"unknownKey", R"({"name": "R", "colour": 1})",
                "object \"R\", field \"colour\": unknown key"},
        BadCase{"badSprite",
                R"({"name": "R", "components": {"SpriteRenderer": {"sprite": "player"}}})",
                "field \"sprite\": expected a sprite (\"sprite:name\") or null, found \"player\""}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(DataLoadTest, UnknownTemplateLogsOnceAndPlacesNothing) {
  test::LogCapture log;
  EXPECT_EQ(scene->Instantiate("nothing/here", {0, 0, 0}, 0), nullptr);
  EXPECT_EQ(scene->Instantiate("nothing/here", {0, 0, 0}, 0), nullptr);
  EXPECT_EQ(scene->Instantiate("../../etc/passwd", {0, 0, 0}, 0), nullptr);
  // Three calls give two lines: the second try of the same unknown name adds none, and the name
  // with ".." in it is turned down with a message of its own.
  EXPECT_EQ(log.lines.size(), 2u);
  EXPECT_TRUE(log.Contains("unknown template \"nothing/here\""));
  EXPECT_TRUE(log.Contains("bad template name"));
}

TEST_F(DataLoadTest, MapBuildsWallsObjectsOverridesAndReferences) {
  // The box here has no size, so the 2 x 1 expected below can come only from the rectangle drawn
  // in the map.
  engine.templates().Add("Thing", Json::parse(R"({"name": "Thing",
      "components": {"BoxCollider2D": {"isTrigger": true}, "Fields": {}},
      "children": [{"name": "Arm"}]})"));
  // A property named "Component.field" sets a field of that component, while a bare name such as
  // "tag" sets the object itself. A value of type "object" is the id of another map object. Here
  // it is 2, which comes later in the list, so a reference may point forward.
  Json objects = Json::array(
      {{{"id", 1},
        {"name", "A"},
        {"type", "Thing"},
        {"x", 64},
        {"y", 64},
        {"width", 128},
        {"height", 64},
        {"properties", Json::array({{{"name", "Fields.count"}, {"type", "int"}, {"value", 7}},
                                    {{"name", "Fields.list[2]"}, {"type", "int"}, {"value", 9}},
                                    {{"name", "Fields.target"}, {"type", "object"}, {"value", 2}},
                                    {{"name", "tag"}, {"type", "string"}, {"value", "Zone"}}})}},
       {{"id", 2}, {"name", "Marker"}, {"x", 32}, {"y", 160}, {"point", true}}});
  auto file = WriteMap("good", Map(objects));
  std::string error;
  ASSERT_TRUE(TiledLoader::Load(*scene, file, error)) << error;
  TiledLoader::Activate(*scene);
  GameObject* a = scene->Find("A");
  ASSERT_NE(a, nullptr);
  // A 2 x 1 rectangle at pixel (64, 64): its centre is world (2, -1.5), and it sizes the box.
  EXPECT_EQ(a->transform().Position(), (Vec3{2, -1.5f, 0}));
  EXPECT_EQ(a->GetComponent<BoxCollider2D>()->size, (Vec2{2, 1}));
  auto* f = a->GetComponent<Fields>();
  EXPECT_EQ(f->count, 7);
  // Setting entry 2 of an empty list makes it three long, and the entries before it get the
  // default 0.
  EXPECT_EQ(f->list, (std::vector<int>{0, 0, 9}));
  EXPECT_EQ(a->Tag(), "Zone");
  ASSERT_TRUE(f->target);
  EXPECT_EQ(f->target->Name(), "Marker");
  // The marker is a point, so its own position counts: 32 / 64 = 0.5 and 160 / 64 = 2.5. The sign
  // of y turns because map rows run downwards and world y runs upwards.
  EXPECT_EQ(f->target->transform().Position(), (Vec3{0.5f, -2.5f, 0}));
  // Solid cells (tile id 1, gid 2) merge into boxes: the top row, the sides of row 1, and
  // two cells of the bottom row.
  GameObject* walls = scene->Find("Walls/Walls");
  ASSERT_NE(walls, nullptr);
  auto boxes = walls->GetComponents<BoxCollider2D>();
  float area = 0;
  // Adding up areas leaves the loader free to merge the cells in its own way. The sum must still
  // be exactly 9, which a missing cell or overlapping boxes would change, and at most four boxes
  // may be used.
  for (auto* b : boxes) area += b->size.x * b->size.y;
  EXPECT_EQ(area, 4 + 2 + 3);
  EXPECT_LE(boxes.size(), 4u);
}

TEST_F(DataLoadTest, ListOfReferencesGrownByAMapPropertyKeepsEveryEntry) {
  // The template fills two entries, and the map then sets entry 40. A vector that grows this far
  // moves its entries in memory, so a reference that was noted by the address of its entry, to be
  // filled in later, would miss its place.
  engine.templates().Add("Holder", Json::parse(R"({"name": "Holder",
      "components": {"Fields": {"refs": ["@Arm", "@"]}}, "children": [{"name": "Arm"}]})"));
  Json objects = Json::array(
      {{{"id", 1},
        {"name", "H"},
        {"type", "Holder"},
        {"x", 0},
        {"y", 0},
        {"point", true},
        {"properties",
         Json::array({{{"name", "Fields.refs[40]"}, {"type", "object"}, {"value", 2}}})}},
       {{"id", 2}, {"name", "Far"}, {"x", 0}, {"y", 0}, {"point", true}}});
  std::string error;
  ASSERT_TRUE(TiledLoader::Load(*scene, WriteMap("refs", Map(objects)), error)) << error;
  TiledLoader::Activate(*scene);
  auto* f = scene->Find("H")->GetComponent<Fields>();
  ASSERT_EQ(f->refs.size(), 41u);
  EXPECT_EQ(f->refs[0]->Name(), "Arm");
  EXPECT_EQ(f->refs[1]->Name(), "H");
  // Entries 2 to 39 were set by nobody and read as empty.
  EXPECT_FALSE(f->refs[2]);
  EXPECT_EQ(f->refs[40]->Name(), "Far");
}

// A later entry wins over an earlier one for a reference too, even when it clears it or
// shortens a list of them: a map's empty object property clears the template's reference, and
// a list made shorter keeps only its own entries.
TEST_F(DataLoadTest, LaterEntriesClearAndShortenReferencesOfEarlierOnes) {
  // The second entry for the component replaces the list instead of merging with it: three
  // references become a single null. The references the first entry gave for places 1 and 2 must
  // then be dropped, as those places no longer exist.
  engine.templates().Add("Cleared", Json::parse(R"({"name": "Cleared",
      "components": {"Fields": {"target": "@Arm", "body": "@Arm", "refs": ["@Arm", "@", "@Arm"]},
                     "Fields#1": {"refs": [null]}},
      "children": [{"name": "Arm", "components": {"SpriteRenderer": {}}}]})"));
  // An object property with the value 0 names no object, which clears the reference instead of
  // being an error.
  Json objects = Json::array(
      {PointObject(1, "C", "Cleared",
                   Json::array({{{"name", "Fields.target"}, {"type", "object"}, {"value", 0}}}))});
  std::string error;
  ASSERT_TRUE(TiledLoader::Load(*scene, WriteMap("cleared", Map(objects)), error)) << error;
  TiledLoader::Activate(*scene);
  auto* f = scene->Find("C")->GetComponent<Fields>();
  EXPECT_FALSE(f->target) << "the map cleared it";
  EXPECT_TRUE(f->body) << "what the map left alone stays";
  ASSERT_EQ(f->refs.size(), 1u);
  EXPECT_FALSE(f->refs[0]);
  // Placed from the template alone, first from its data and then as a prepared copy.
  for (int i = 0; i < 2; ++i) {
    GameObject* o = scene->Instantiate("Cleared", {0, 0, 0}, 0);
    ASSERT_NE(o, nullptr);
    auto* g = o->GetComponent<Fields>();
    // The map cleared target on its own object only, so copies placed from the template still
    // refer to their own Arm.
    EXPECT_EQ(g->target.Get(), &o->transform().Find("Arm")->gameObject());
    ASSERT_EQ(g->refs.size(), 1u);
    EXPECT_FALSE(g->refs[0]);
  }
}

TEST_F(DataLoadTest, AListShorterThanItsMinimumIsALoadErrorAfterTheMapFilledIt) {
  test::LogCapture log;
  // Here no map can add the missing entry, so the template is refused as a whole, with the count
  // it has.
  EXPECT_EQ(Place("short", R"({"name": "S", "components": {"Three": {"points": ["@", "@"]}}})"),
            nullptr);
  EXPECT_TRUE(
      log.Contains("object \"S\", component \"Three\", field \"points\": needs at least 3 "
                   "entries, has 2"));
  // A template may leave the list to the map: it counts once the map's overrides are in.
  engine.templates().Add("Points",
                         Json::parse(R"({"name": "Points", "components": {"Three": {}}})"));
  auto point = [](int id, const char* name, Json props) {
    return Json{{"id", id},
                {"name", name},
                {"type", "Points"},
                {"x", 0},
                {"y", 0},
                {"point", true},
                {"properties", std::move(props)}};
  };
  // Builds the map property that points entry i of the list at the map object with the given id.
  auto ref = [](int i, int id) {
    return Json{
        {"name", "Three.points[" + std::to_string(i) + "]"}, {"type", "object"}, {"value", id}};
  };
  // "Full" sets entries 0, 1 and 2. "Short" sets only entry 1, which makes a list of two with the
  // first one empty, hence "has 2" in the message. All three entries of "Full" point at "Short",
  // which is then left out, and "Full" still loads: the minimum counts entries and not what they
  // refer to.
  Json objects = Json::array({point(1, "Full", Json::array({ref(0, 2), ref(1, 2), ref(2, 2)})),
                              point(2, "Short", Json::array({ref(1, 1)}))});
  std::string error;
  // Load succeeds even though an object is dropped; such an object is reported in the log and not
  // through error.
  ASSERT_TRUE(TiledLoader::Load(*scene, WriteMap("mins", Map(objects)), error)) << error;
  TiledLoader::Activate(*scene);
  EXPECT_NE(scene->Find("Full"), nullptr);
  EXPECT_EQ(scene->Find("Short"), nullptr) << "the short one is left out, the rest loads";
  EXPECT_TRUE(
      log.Contains("object \"Short\", component \"Three\", field \"points\": needs at "
                   "least 3 entries, has 2"));
}

TEST_F(DataLoadTest, BadMapObjectIsLeftOutAndTheRestLoads) {
  engine.templates().Add("Thing",
                         Json::parse(R"({"name": "Thing", "components": {"Fields": {}}})"));
  // One object with a value of the wrong type, one that names no known template and one that is in
  // order, in this sequence, so the last shows that loading goes on after both failures.
  Json objects = Json::array(
      {{{"id", 1},
        {"name", "Bad"},
        {"type", "Thing"},
        {"x", 0},
        {"y", 0},
        {"point", true},
        {"properties",
         Json::array({{{"name", "Fields.speed"}, {"type", "string"}, {"value", "fast"}}})}},
       {{"id", 2},
        {"name", "Ghost"},
        {"type", "NoSuchTemplate"},
        {"x", 0},
        {"y", 0},
        {"point", true}},
       {{"id", 3}, {"name", "Good"}, {"type", "Thing"}, {"x", 0}, {"y", 0}, {"point", true}}});
  test::LogCapture log;
  std::string error;
  ASSERT_TRUE(TiledLoader::Load(*scene, WriteMap("partly", Map(objects)), error)) << error;
  TiledLoader::Activate(*scene);
  // Lets removals take effect before the scene is searched for what should be missing.
  scene->EndFrame();
  EXPECT_EQ(scene->Find("Bad"), nullptr);
  EXPECT_NE(scene->Find("Good"), nullptr);
  // Objects of a map are named with their layer in front, here "Objects", the layer that Map puts
  // them in.
  EXPECT_TRUE(
      log.Contains("partly.tmj: object \"Objects/Bad\", component \"Fields\", field \"speed\": "
                   "expected a number, found \"fast\""))
      << (log.lines.empty() ? "" : log.lines[0]);
  EXPECT_TRUE(log.Contains("object \"Objects/Ghost\""));
}

TEST_F(DataLoadTest, BrokenMapsFailWithOneMessage) {
  // The texts hold little more than the mistake itself. The isometric one, for example, has no
  // layers, so its message also shows that the orientation is judged before anything else is asked
  // for. The tile layer is 2 x 2, which calls for 4 cells where 3 are given.
  struct Case {
    const char* text;
    const char* message;
  } cases[] = {
      {"{not json", "not valid JSON"},
      {R"({"orientation": "orthogonal", "infinite": true})", "infinite maps are not supported"},
      {R"({"orientation": "isometric"})", "only orthogonal maps"},
      {R"({"orientation": "orthogonal", "tilewidth": 64, "tileheight": 64, "layers": [
          {"type": "tilelayer", "name": "L", "width": 2, "height": 2, "data": [1, 2, 3]}]})",
       "layer L\": the tile data has 3 cells, expected 4"},
      {R"({"orientation": "orthogonal", "layers": [], "properties": [{"name": "music", "type": "string", "value": "x"}]})",
       "field \"music\": unknown map property"},
  };
  for (const Case& c : cases) {
    // A scene for each case, apart from the one of the fixture, so that nothing a failed load left
    // behind reaches the next.
    Scene s(engine, "Broken");
    std::string error;
    // Takes the map as text, so the path is just the name used in messages and no such file has to
    // exist.
    EXPECT_FALSE(TiledLoader::LoadText(s, c.text, "maps/broken.tmj", error));
    EXPECT_NE(error.find(c.message), std::string::npos) << error;
    EXPECT_NE(error.find("broken.tmj"), std::string::npos) << error;
  }
}

TEST_F(DataLoadTest, BrokenTileDataAndLayerPropertiesFailTheMapNamingTheField) {
  // A 2 x 1 map: its tilesets, one tile layer's data and properties vary.
  auto map = [](const std::string& tilesets, const std::string& data,
                const std::string& props = "[]") {
    // The three parts are pasted in as raw JSON text. That lets a case put in a number, an object
    // or a list of the wrong kind where the loader expects something else.
    return R"({"orientation": "orthogonal", "tilewidth": 64, "tileheight": 64, "tilesets": )" +
           tilesets + R"(, "layers": [{"type": "tilelayer", "name": "L", "width": 2, "height": 1,
           "data": )" +
           data + R"(, "properties": )" + props + "}]}";
  };
  // With firstgid 1 and 4 tiles, this tileset covers the cell values 1 to 4, the range quoted in
  // the message for 999999.
  const std::string one = R"([{"firstgid": 1, "name": "t", "image": "t.png", "tilecount": 4}])";
  // 4294967295 has all 32 bits set and is a cell value of the allowed range. Tiled keeps flip
  // flags in the top four bits, so the tile looked up is 0x0FFFFFFF, the 268435455 in the message.
  // -7 lies outside that range and is refused as a cell before a tileset is searched. Physics
  // layers run from 0 to 31, so 40 and -1 miss on either side.
  struct Case {
    std::string text;
    const char* message;
  } cases[] = {
      {map("[]", "[1, 0]"),
       "layer L\": the tile 1 at column 0, row 0 is in no tileset (the map "
       "has no tilesets)"},
      {map(one, "[0, 999999]"),
       "the tile 999999 at column 1, row 0 is in no tileset (tilesets "
       "hold 1-4)"},
      {map(one, "[4294967295, 0]"), "the tile 268435455 at column 0, row 0 is in no tileset"},
      {map(one, "[-7, 0]"),
       "cell 0 of the tile data: expected a tile id from 0 to 4294967295, "
       "found -7"},
      {map(one, "[1.5, 0]"), "expected a tile id"},
      {map(R"([{"firstgid": -3, "name": "t", "image": "t.png", "tilecount": 4}])", "[0, 0]"),
       "the tileset \"t\" has firstgid -3 (expected 1 or more)"},
      {map(one, "[1, 0]", R"([{"name": "physicsLayer", "type": "int", "value": 40}])"),
       "field \"physicsLayer\": expected a physics layer from 0 to 31, found 40"},
      {map(one, "[1, 0]", R"([{"name": "physicsLayer", "type": "int", "value": -1}])"),
       "expected a physics layer from 0 to 31"},
      {map(one, "[1, 0]", R"([{"name": "sortingLayer", "type": "string", "value": "Sky"}])"),
       "field \"sortingLayer\": unknown sorting layer \"Sky\""},
      {map(one, "[1, 0]", R"([{"name": "sortingLayer", "type": "int", "value": 3}])"),
       "field \"sortingLayer\": expected a text, found 3"},
      {map(one, "[1, 0]", R"({"physicsLayer": 2})"), "field \"properties\": expected a list"},
      {map(one, "[1, 0]", R"([{"name": "tag"}])"), "field \"properties[0]\": expected a property"},
      {map(one, "[1, 0]", R"([7])"), "field \"properties[0]\": expected a property"},
  };
  for (const Case& c : cases) {
    // Adds the text of the map to a failure in this turn of the loop, since the cases have no
    // names.
    SCOPED_TRACE(c.text);
    Scene s(engine, "Broken");
    std::string error;
    EXPECT_FALSE(TiledLoader::LoadText(s, c.text, "maps/broken.tmj", error));
    // Searching backwards from position 0 can match only at the very start, so this demands that
    // the message begins with the file name.
    EXPECT_EQ(error.rfind("maps/broken.tmj: ", 0), 0u) << error;
    EXPECT_NE(error.find(c.message), std::string::npos) << error;
  }
}

TEST_F(DataLoadTest, BadMapObjectsAreLeftOutWithOneLineNamingMapObjectAndField) {
  engine.templates().Add("Crate", Json::parse(R"({"name": "Crate", "components": {
      "BoxCollider2D": {}, "CircleCollider2D": {}}})"));
  // Starts from a valid 64 x 64 object, and the keys in extra replace or join its own. A case thus
  // differs from a good object only in what it lists: {"width", -64} overwrites the 64.
  auto rect = [](int id, const std::string& name, Json extra) {
    Json o = {{"id", id}, {"name", name}, {"type", "Crate"}, {"x", 0},
              {"y", 0},   {"width", 64},  {"height", 64}};
    for (auto& [k, v] : extra.items()) o[k] = v;
    return o;
  };
  // An empty message marks an object that must load. The order of the cases is the order of the
  // objects in the map, and the 42 has no name to report, so it is called by its index from 0:
  // eight objects stand before it, hence "[8]". Moving or adding a case ahead of it changes that
  // number.
  struct Case {
    Json object;
    const char* message;
  } cases[] = {
      {rect(1, "Wide", {{"width", -64}}),
       "object \"Objects/Wide\", field \"width\": expected a size from 0 to 10000000 pixels, "
       "found -64"},
      {rect(2, "Huge", {{"height", 1e308}}),
       "object \"Objects/Huge\", field \"height\": expected "
       "a size"},
      {rect(3, "Round", {{"ellipse", true}, {"width", 1e300}}),
       "object \"Objects/Round\", field \"width\""},
      {rect(4, "Far", {{"x", -1e200}}), "object \"Objects/Far\", field \"x\": expected a number"},
      {rect(5, "Odd", {{"properties", "tag=Enemy"}}),
       "object \"Objects/Odd\", field \"properties\": expected a list"},
      {rect(6, "Layered",
            {{"properties", Json::array({{{"name", "layer"}, {"type", "int"}, {"value", 32}}})}}),
       "object \"Objects/Layered\", field \"layer\": expected a layer 0-31, found 32"},
      {rect(7, "Twin", Json::object()), ""},  // the first with id 7 loads
      {rect(7, "Twin2", Json::object()),
       "object \"Objects/Twin2\", field \"id\": the id 7 is used twice (first by \"Twin\")"},
      {Json(42), "object \"Objects/[8]\": expected an object, found 42"},
      {rect(9, "Good", Json::object()), ""},
  };
  Json objects = Json::array();
  for (const Case& c : cases) objects.push_back(c.object);
  test::LogCapture log;
  std::string error;
  ASSERT_TRUE(TiledLoader::Load(*scene, WriteMap("objects", Map(objects)), error)) << error;
  TiledLoader::Activate(*scene);
  scene->EndFrame();
  int expectedLines = 0;
  for (const Case& c : cases) {
    // A message whose first character is the terminator is empty, so this passes over the objects
    // that load.
    if (!*c.message) continue;
    ++expectedLines;
    EXPECT_TRUE(log.Contains("objects.tmj: " + std::string(c.message))) << c.message;
  }
  // Exactly one line for each bad object, eight in all. An object that logged twice, or a good one
  // that logged at all, would break the sum even though the messages are all found.
  EXPECT_EQ(static_cast<int>(log.lines.size()), expectedLines);
  // The bad cases that have a name; the entry 42 has none to search for.
  for (const char* left : {"Wide", "Huge", "Round", "Far", "Odd", "Layered", "Twin2"})
    EXPECT_EQ(scene->Find(left), nullptr) << left;
  EXPECT_NE(scene->Find("Twin"), nullptr);
  EXPECT_NE(scene->Find("Good"), nullptr);
}

TEST_F(DataLoadTest, TemplateValuesTheEngineCannotUseAreLoadErrors) {
  // Both limits and kinds are covered. 1e30 would fit a float but passes the limit of 1e9, while
  // 1e300 is beyond what a float can hold, and both get the same message. A bodyType of 7 is a
  // whole number and yet none of the options 0 to 2.
  struct Case {
    const char* components;
    const char* message;
  } cases[] = {
      {R"({"CircleCollider2D": {"radius": -1}})",
       "component \"CircleCollider2D\", field \"radius\": expected a number of 0 or more, found "
       "-1"},
      {R"({"BoxCollider2D": {"size": [1, -2]}})", "field \"size\": expected a size of 0 or more"},
      {R"({"Rigidbody2D": {"bodyType": 7}})", "field \"bodyType\": no option 7 (options: 0 to 2)"},
      {R"({"Rigidbody2D": {"mass": -5}})", "field \"mass\": expected a number of 0 or more"},
      {R"({"Rigidbody2D": {"linearDrag": 1e30}})",
       "field \"linearDrag\": expected a number from -1e9 to 1e9, found 1e+30"},
      {R"({"Fields": {"speed": 1e300}})", "field \"speed\": expected a number from -1e9 to 1e9"},
      {R"({"Fields": {"where": [1e300, 0]}})", "field \"where\""},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.components);
    // A new capture in each turn, so the count of one line below concerns this case alone.
    test::LogCapture log;
    // Gives "bad0", "bad1" and so on, so each case is a template of its own.
    const std::string name = "bad" + std::to_string(n++);
    EXPECT_EQ(Place(name, std::string(R"({"name": "B", "components": )") + c.components + "}"),
              nullptr);
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].find(c.message), std::string::npos) << log.lines[0];
  }
  test::LogCapture log;
  // Only one of the two scales is 0, which is enough for the refusal, and the error belongs to the
  // object's transform instead of a component.
  EXPECT_EQ(Place("flat", R"({"name": "F", "transform": {"scale": [0, 1]}})"), nullptr);
  ASSERT_EQ(log.lines.size(), 1u);
  EXPECT_NE(log.lines[0].find("field \"transform.scale\": expected a scale whose x and y are not "
                              "0, found a list of 2"),
            std::string::npos)
      << log.lines[0];
}

TEST_F(DataLoadTest, AHundredObjectsOfOneTemplateOnOneSpotAreThePileAndTheRestAreLeftOut) {
  engine.templates().Add("Pebble", Json::parse(R"({"name": "Pebble"})"));
  Json objects = Json::array();
  // The ids run from 1 to 150, so the marker's 200 cannot clash with one of them and be refused as
  // a duplicate. The names are left empty, and the objects then carry the template's name, which
  // the count at the end relies on.
  for (int i = 0; i < 150; ++i) objects.push_back(PointObject(i + 1, "", "Pebble"));
  objects.push_back(PointObject(200, "Markers", ""));  // markers are not templates: not counted
  test::LogCapture log;
  std::string error;
  ASSERT_TRUE(TiledLoader::Load(*scene, WriteMap("pile", Map(objects)), error)) << error;
  // One line sums up the 50 that were left out; there is no line for each. It also shows that the
  // marker on the same spot adds nothing to the 150.
  ASSERT_EQ(log.lines.size(), 1u);
  EXPECT_NE(log.lines[0].find("pile.tmj: 150 objects of the template \"Pebble\" on one spot (0, "
                              "0): the 50 past the first 100 were left out"),
            std::string::npos)
      << log.lines[0];
  size_t placed = 0;
  // The comparison adds 1 or 0, so this counts the pebbles and passes over the marker and the
  // other objects of the map.
  for (const auto& o : scene->Objects()) placed += o->Name() == "Pebble";
  EXPECT_EQ(placed, 100u);
}

TEST_F(DataLoadTest, DumpHoldsObjectsAndDeclaredFields) {
  GameObject* o =
      Place("dumped", R"({"name": "R", "components": {"Fields": {"count": 2, "target": "@C"},
                                      "Fields#2": {"count": 5}}, "children": [{"name": "C"}]})");
  ASSERT_NE(o, nullptr);
  // The 12 is simply the frame number to be written into the dump; no frame is run here.
  Json d = StateDump::Capture(*scene, 12);
  EXPECT_EQ(d["frame"], 12);
  // The root and its child, with the parent first, so index 0 below is "R".
  ASSERT_EQ(d["objects"].size(), 2u);
  const Json& r = d["objects"][0];
  EXPECT_EQ(r["name"], "R");
  EXPECT_EQ(r["position"], Json::parse("[1.0, 2.0, 0.0]"));
  EXPECT_EQ(r["components"]["Fields"]["count"], 2);
  // A reference is written as the path of its object, "R/C", not as the "@C" of the template. An
  // empty one becomes null, as the second component shows.
  EXPECT_EQ(r["components"]["Fields"]["target"], "R/C");
  // The first component of a type goes by the bare name and the second by "#2", the same keys that
  // a template uses.
  EXPECT_EQ(r["components"]["Fields#2"]["count"], 5);
  EXPECT_TRUE(r["components"]["Fields#2"]["target"].is_null());
}

}  // namespace
}  // namespace hb
