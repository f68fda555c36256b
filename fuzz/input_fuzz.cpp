// Feeds arbitrary bytes to the input-script parser. It must never crash; a refused script gives
// one line naming the line of the script with no raw bytes in it, and an accepted one gives its
// events in frame order with finite values.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/input/ScriptedInput.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  hb::ScriptedInput script;
  std::string error;
  if (!script.Parse(text, "fuzz.txt", error)) {
    if (error.rfind("fuzz.txt:", 0) != 0) std::abort();
    for (unsigned char c : error)
      if (c < 0x20 || c >= 0x7F) std::abort();
    return 0;
  }
  int64_t last = 0;
  for (const auto& t : script.Events()) {
    if (t.frame < last || !std::isfinite(t.event.value) || !std::isfinite(t.event.position.x) ||
        !std::isfinite(t.event.position.y))
      std::abort();
    last = t.frame;
  }
  return 0;
}
