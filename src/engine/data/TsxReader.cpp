/*
 * Converts a tileset from XML to the JSON layout that the tileset loader reads, so both formats
 * share one path afterwards. ToJson checks the text's encoding, parses it, copies the tileset and
 * image attributes, then gathers the tiles with their properties. The helpers return false with a
 * message in error, and ToJson passes the first failure straight on. The finished JSON is checked
 * for UTF-8 once more, because the parser can produce characters that the raw text did not
 * contain.
 */
#include "engine/data/TsxReader.hpp"

#include <pugixml.hpp>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>

namespace hb {
namespace {

/// A whole-number attribute; false when present but not a whole number.
bool IntAttribute(const pugi::xml_node& node, const char* name, Json& out, std::string& error) {
  const pugi::xml_attribute a = node.attribute(name);
  // A missing attribute is no error. Its key stays out of the JSON, so the reader's own default
  // applies.
  if (!a) return true;
  const std::string text = a.value();
  long long v = 0;
  const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
  // The whole text must be consumed, so "12px" fails although it starts with a number. The range
  // keeps the value within an int.
  if (ec != std::errc() || ptr != text.data() + text.size() || v < -1000000000 || v > 1000000000) {
    error = std::string("the attribute ") + name + " of <" + node.name() +
            "> is not a whole number: \"" + text.substr(0, 40) + "\"";
    return false;
  }
  out[name] = v;
  return true;
}

/// A property's value by its Tiled type (string when none is given).
bool PropertyValue(const pugi::xml_node& p, Json& out, std::string& error) {
  const std::string type = p.attribute("type") ? p.attribute("type").value() : "string";
  // Long texts are written as the element's text rather than an attribute.
  const std::string text = p.attribute("value") ? p.attribute("value").value() : p.text().get();
  const std::string name = p.attribute("name").value();
  if (type == "bool") {
    if (text != "true" && text != "false") {
      error = "the bool property \"" + name + "\" is \"" + text.substr(0, 40) + "\"";
      return false;
    }
    out = text == "true";
  } else if (type == "int" || type == "object") {
    long long v = 0;
    const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (ec != std::errc() || ptr != text.data() + text.size()) {
      error = "the int property \"" + name + "\" is \"" + text.substr(0, 40) + "\"";
      return false;
    }
    out = v;
  } else if (type == "float") {
    char* end = nullptr;
    const double v = std::strtod(text.c_str(), &end);
    // strtod stops at the first character it cannot use, so anything left over is an error. An
    // empty text would pass that test and needs its own, and isfinite refuses "inf", "nan" and
    // overflow.
    if (text.empty() || *end != '\0' || !std::isfinite(v)) {
      error = "the float property \"" + name + "\" is \"" + text.substr(0, 40) + "\"";
      return false;
    }
    out = v;
  } else {
    out = text;  // string, color, file
  }
  return true;
}

/// Whether text is well-formed UTF-8 (what Tiled writes, and what JSON texts must hold).
bool ValidUtf8(const std::string& text) {
  for (size_t i = 0; i < text.size();) {
    const auto c = static_cast<unsigned char>(text[i]);
    // The lead byte gives the length of the sequence, and 0 marks a byte that cannot start one.
    size_t n = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
    // Also refuses a sequence cut off by the end of the text, two-byte forms of plain ASCII, and
    // lead bytes past the Unicode range.
    if (n == 0 || i + n > text.size() || (n == 2 && c < 0xC2) || (n == 4 && c > 0xF4)) return false;
    for (size_t k = 1; k < n; ++k)
      if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return false;
    if (n == 3) {
      const auto c1 = static_cast<unsigned char>(text[i + 1]);
      if ((c == 0xE0 && c1 < 0xA0) || (c == 0xED && c1 >= 0xA0))
        return false;  // overlong, surrogate
    }
    if (n == 4) {
      const auto c1 = static_cast<unsigned char>(text[i + 1]);
      // After F0 a small second byte would be an overlong form, and after F4 a large one would lie
      // past U+10FFFF.
      if ((c == 0xF0 && c1 < 0x90) || (c == 0xF4 && c1 >= 0x90)) return false;
    }
    i += n;
  }
  return true;
}

/// Whether every text in json is UTF-8 (character references such as &#xD800; can make one that
/// is not).
bool AllUtf8(const Json& json) {
  if (json.is_string()) return ValidUtf8(json.get_ref<const std::string&>());
  if (json.is_array())
    return std::all_of(json.begin(), json.end(), [](const Json& j) { return AllUtf8(j); });
  // Keys are checked as well as values, at every depth.
  if (json.is_object()) {
    for (const auto& [key, value] : json.items())
      if (!ValidUtf8(key) || !AllUtf8(value)) return false;
  }
  return true;
}

}  // namespace

bool TsxReader::ToJson(const std::string& text, Json& out, std::string& error) {
  if (!ValidUtf8(text)) {
    error = "not UTF-8 text";
    return false;
  }
  pugi::xml_document doc;
  const pugi::xml_parse_result parsed = doc.load_buffer(text.data(), text.size());
  if (!parsed) {
    const auto at = static_cast<size_t>(std::clamp<ptrdiff_t>(parsed.offset, 0, text.size()));
    const long line = 1 + std::count(text.begin(), text.begin() + static_cast<ptrdiff_t>(at), '\n');
    error = "line " + std::to_string(line) + ": not valid XML (" + parsed.description() + ")";
    return false;
  }
  const pugi::xml_node ts = doc.child("tileset");
  if (!ts) {
    error = "not a Tiled tileset (no <tileset> element)";
    return false;
  }
  // From here on out is filled step by step, so after a later failure it may hold part of a
  // tileset.
  out = Json::object();
  out["name"] = ts.attribute("name").value();
  for (const char* key : {"tilewidth", "tileheight", "tilecount", "columns", "margin", "spacing"})
    if (!IntAttribute(ts, key, out, error)) return false;
  if (const pugi::xml_node image = ts.child("image")) {
    out["image"] = image.attribute("source").value();
    if (!IntAttribute(image, "width", out, error) || !IntAttribute(image, "height", out, error))
      return false;
    // IntAttribute stores under the attribute's own name, so the image's size is moved to the keys
    // that a JSON tileset uses.
    if (out.contains("width")) out["imagewidth"] = out["width"];
    if (out.contains("height")) out["imageheight"] = out["height"];
    out.erase("width");
    out.erase("height");
  }
  Json tiles = Json::array();
  for (const pugi::xml_node tile : ts.children("tile")) {
    if (tile.child("image")) {
      error = "tilesets of separate images per tile are not supported (use one image)";
      return false;
    }
    Json t = Json::object();
    // A tile without an id passes here, and LoadTileset then skips it.
    if (!IntAttribute(tile, "id", t, error)) return false;
    Json props = Json::array();
    // Without a <properties> element, child gives an empty node and the loop does not run.
    for (const pugi::xml_node p : tile.child("properties").children("property")) {
      Json value;
      if (!PropertyValue(p, value, error)) return false;
      props.push_back({{"name", p.attribute("name").value()},
                       {"type", p.attribute("type") ? p.attribute("type").value() : "string"},
                       {"value", std::move(value)}});
    }
    // Empty lists are left out, both here and for the tiles, so their keys exist only when there
    // is content.
    if (!props.empty()) t["properties"] = std::move(props);
    tiles.push_back(std::move(t));
  }
  if (!tiles.empty()) out["tiles"] = std::move(tiles);
  if (!AllUtf8(out)) {
    error = "a character reference makes a text that is not UTF-8";
    return false;
  }
  return true;
}

}  // namespace hb
