/*
 * Reads the options from left to right into the struct's fields and stops at the first bad one
 * with a message, leaving the fields set before it as they are. The list must hold options only: a
 * program name at its front would be refused as unknown. Rules that join two options are not
 * checked here; Runner::Run is what refuses a headless run without a frame count.
 */
#include "engine/platform/CommandLine.hpp"

#include <charconv>

#include "engine/files/OutputFile.hpp"

namespace hb {

const char* CommandLine::Usage() {
  return "usage: hullbreach [--scene NAME|FILE.tmj] [--headless] [--frames N] [--seed N]\n"
         "                  [--input FILE] [--record FILE] [--store DIR] [--dump FILE]\n"
         "                  [--screenshot FILE] [--bench] [--lang N] [--continue]\n";
}

bool CommandLine::Parse(const std::vector<std::string>& args, std::string& error) {
  auto number = [&](const std::string& opt, const std::string& text, auto& out) {
    // The whole text has to be used up, so "12x" fails. The type of the target sets the range:
    // "-1" is refused for the unsigned seed, and a number too large for its type is an error too.
    auto r = std::from_chars(text.data(), text.data() + text.size(), out);
    if (r.ec != std::errc() || r.ptr != text.data() + text.size()) {
      error = opt + " expects a whole number, got \"" + text + "\"";
      return false;
    }
    return true;
  };
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    auto value = [&](std::string& out) {
      if (i + 1 >= args.size()) {
        error = a + " expects a value";
        return false;
      }
      // Moves the loop's own index, so the value is not read as an option next. It is taken even
      // with a leading dash, which is how "--frames -5" reaches the range check.
      out = args[++i];
      return true;
    };
    std::string v;
    if (a == "--headless")
      headless = true;
    else if (a == "--bench")
      bench = true;
    else if (a == "--continue")
      continueGame = true;
    else if (a == "--help" || a == "-h")
      help = true;
    else if (a == "--scene") {
      if (!value(scene)) return false;
    } else if (a == "--input") {
      if (!value(input)) return false;
    } else if (a == "--record") {
      if (!value(record)) return false;
    } else if (a == "--store") {
      if (!value(store)) return false;
      if (store.empty()) {
        error = "--store expects a folder (an empty one would be the real user data folder)";
        return false;
      }
    } else if (a == "--dump" || a == "--screenshot") {
      // Refused before the run, so a long run never ends in a file it cannot write.
      std::string& out = a == "--dump" ? dump : screenshot;
      if (!value(out)) return false;
      if (std::string why = OutputFile::Check(out); !why.empty()) {
        error = a + ": " + why;
        return false;
      }
    } else if (a == "--frames") {
      if (!value(v) || !number(a, v, frames)) return false;
      if (frames < 0) {
        error = "--frames must not be negative";
        return false;
      }
    } else if (a == "--seed") {
      if (!value(v) || !number(a, v, seed)) return false;
    } else if (a == "--lang") {
      int l = 0;
      if (!value(v) || !number(a, v, l)) return false;
      if (l < 0 || l > 4) {
        error = "--lang expects 0 (English) to 4 (German)";
        return false;
      }
      // Set only after the range check; it stays empty when the option is not given, which keeps
      // "no choice" apart from language 0.
      lang = l;
    } else {
      error = "unknown option \"" + a + "\"";
      return false;
    }
  }
  return true;
}

}  // namespace hb
