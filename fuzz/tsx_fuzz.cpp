// Feeds arbitrary bytes to the .tsx tileset reader. It must never crash; what it accepts is a JSON
// object the tileset loader can read, and what it refuses comes with a reason.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/data/TsxReader.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  hb::Json out;
  std::string error;
  if (!hb::TsxReader::ToJson(text, out, error)) {
    if (error.empty()) std::abort();
    return 0;
  }
  if (!out.is_object() || !out.contains("name")) std::abort();
  (void)out.dump();
  return 0;
}
