/*
 * Turns a JSON list of layer names into a checked, ordered list in which a name's position is its
 * depth, 0 at the back. Load handles the file and the JSON shape, then hands the names to
 * FromNames, so lists from a file and from code pass the same Check. Both keep the context's field
 * pointing at the entry being examined, so a failure names the exact place. CheckField later tests
 * names from other data against the list held by the current Engine.
 */
#include "engine/render/SortingLayers.hpp"

#include <algorithm>

#include "engine/core/Engine.hpp"
#include "engine/data/LoadContext.hpp"
#include "engine/files/FileReader.hpp"

namespace hb {
namespace {

/// The names as one text for messages: "BackGround, Floor, Default".
std::string Joined(const std::vector<std::string>& names) {
  std::string out;
  for (const std::string& n : names) out += (out.empty() ? "" : ", ") + n;
  return out;
}

/// Checks a list read from anywhere: names in ctx.file, entries as "layers[i]".
void Check(const std::vector<std::string>& names, LoadContext& ctx) {
  ctx.field = "layers";
  if (names.empty()) ctx.Fail("the list is empty (expected the layers, back to front)");
  for (size_t i = 0; i < names.size(); ++i) {
    ctx.field = "layers[" + std::to_string(i) + "]";
    if (names[i].empty()) ctx.Fail("a layer needs a name");
    // Searches only the entries before i, so the later copy is reported: in A, B, A the failure
    // names layers[2].
    if (std::find(names.begin(), names.begin() + static_cast<std::ptrdiff_t>(i), names[i]) !=
        names.begin() + static_cast<std::ptrdiff_t>(i))
      ctx.Fail("\"" + names[i] + "\" is listed twice");
  }
  ctx.field = "layers";
  if (std::find(names.begin(), names.end(), SortingLayers::kDefault) == names.end())
    ctx.Fail("the list must hold \"" + std::string(SortingLayers::kDefault) +
             "\", the layer of a sprite renderer that names none");
  ctx.field.clear();
}

}  // namespace

SortingLayers SortingLayers::Load(const std::filesystem::path& file) {
  LoadContext ctx;
  ctx.file = file.string();
  const FileReader::Result read = FileReader::Read(file);
  if (read.status != FileReader::Status::Ok)
    ctx.Fail("cannot open the file" +
             (read.status == FileReader::Status::Missing ? "" : ": " + read.why) +
             " (the sorting layers, back to front)");
  // With exceptions turned off, a syntax error gives a discarded value, which the next line
  // reports through the context.
  const Json doc = Json::parse(read.text, nullptr, false);
  if (doc.is_discarded()) ctx.Fail("not valid JSON");
  if (!doc.is_object()) ctx.Expected("an object {\"layers\": [...]}", doc);
  std::vector<std::string> names;
  for (const auto& [key, value] : doc.items()) {
    // Keys starting with two slashes act as comments, since JSON has none.
    if (key.starts_with("//")) continue;
    ctx.field = key;
    if (key != "layers") ctx.Fail("unknown key (known: layers)");
    if (!value.is_array()) ctx.Expected("a list of layer names, back to front", value);
    for (size_t i = 0; i < value.size(); ++i) {
      ctx.field = "layers[" + std::to_string(i) + "]";
      if (!value[i].is_string()) ctx.Expected("a layer name (a text)", value[i]);
      names.push_back(value[i].get<std::string>());
    }
  }
  ctx.field.clear();
  // An object that is empty or holds only comment keys gets through the loop, so the missing list
  // is caught here.
  if (!doc.contains("layers")) ctx.Fail("no \"layers\" list");
  return FromNames(std::move(names), ctx.file);
}

SortingLayers SortingLayers::FromNames(std::vector<std::string> names, const std::string& where) {
  LoadContext ctx;
  ctx.file = where;
  Check(names, ctx);
  SortingLayers layers;
  layers.names_ = std::move(names);
  // Check has made sure the default is present, so this is never -1; IndexOf reads names_, which
  // must be filled first.
  layers.defaultIndex_ = layers.IndexOf(kDefault);
  return layers;
}

int SortingLayers::IndexOf(std::string_view name) const {
  for (size_t i = 0; i < names_.size(); ++i)
    if (names_[i] == name) return static_cast<int>(i);
  return -1;
}

void SortingLayers::CheckField(const std::string& name, LoadContext& ctx) {
  const SortingLayers& layers = Engine::Current().sortingLayers();
  if (layers.IndexOf(name) < 0)
    ctx.Fail("unknown sorting layer \"" + name + "\" (known: " + Joined(layers.names_) + ")");
}

}  // namespace hb
