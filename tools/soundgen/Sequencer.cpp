/*
 * Turns tracks of note text into sound and mixes it into a buffer. parseNotes reads the text into
 * timed notes, and render expands them over repeats, chord pitches and instrument layers into
 * independent jobs. LayerSynth renders the jobs in parallel, and one thread then adds the results
 * together in job order. Mistakes found while the jobs are gathered are reported with the track's
 * index.
 */
#include "Sequencer.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <set>
#include <sstream>

#include "LayerSynth.h"
#include "Parallel.h"
#include "RecipeError.h"

namespace hb::tools {
namespace {

using Json = Sequencer::Json;

double parseNumber(const std::string& s, const std::string& token) {
  try {
    size_t used = 0;
    double v = std::stod(s, &used);
    // Catches trailing characters, as in "1x", which stod would accept by stopping early. This
    // exception and both that stod throws derive from logic_error, so they end in the same
    // message.
    if (used != s.size() || !std::isfinite(v)) throw std::invalid_argument(s);
    return v;
  } catch (const std::logic_error&) {
    throw RecipeError("bad number in note \"" + token + "\"");
  }
}

const Json& layersOf(const Json& instrument, const std::string& name) {
  // Returns a reference into the instrument rather than a copy; render keeps pointers to these
  // layers in its jobs.
  if (instrument.is_array()) return instrument;
  if (instrument.is_object() && instrument.contains("layers") && instrument["layers"].is_array()) {
    return instrument["layers"];
  }
  throw RecipeError("instrument " + name + " must be a list of layers or {\"layers\": [...]}");
}

}  // namespace

int Sequencer::parsePitch(const std::string& text) {
  if (text.empty()) throw RecipeError("empty pitch");
  // Semitones above C, indexed from A, because octaves change at C and not at A.
  static const int kBase[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
  char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
  if (letter < 'A' || letter > 'G') throw RecipeError("bad pitch \"" + text + "\"");
  int semis = kBase[letter - 'A'];
  size_t i = 1;
  // Accidentals may be stacked and must come before the octave.
  while (i < text.size() && (text[i] == '#' || text[i] == 'b')) {
    semis += text[i] == '#' ? 1 : -1;
    ++i;
  }
  std::string oct = text.substr(i);
  if (oct.empty()) throw RecipeError("pitch \"" + text + "\" needs an octave, e.g. C4");
  int octave = 0;
  try {
    size_t used = 0;
    octave = std::stoi(oct, &used);
    if (used != oct.size()) throw std::invalid_argument(oct);
  } catch (const std::logic_error&) {
    throw RecipeError("bad octave in pitch \"" + text + "\"");
  }
  if (octave < -1 || octave > 9) throw RecipeError("octave out of range in \"" + text + "\"");
  // C4 gives (4 + 1) * 12 + 0 = 60 and Bb3 gives 48 + 11 - 1 = 58. The octave belongs to the
  // letter, so Cb4 is 59.
  return (octave + 1) * 12 + semis;
}

std::vector<Sequencer::Note> Sequencer::parseNotes(const std::string& text) {
  std::vector<Note> notes;
  std::istringstream in(text);
  std::string token;
  double beat = 0.0;
  while (in >> token) {
    if (token == "|") continue;
    Note n;
    n.beat = beat;
    std::string body = token;
    size_t at = body.find('@');
    if (at != std::string::npos) {
      n.velocity = std::clamp(parseNumber(body.substr(at + 1), token), 0.0, 4.0);
      body = body.substr(0, at);
    }
    size_t colon = body.find(':');
    if (colon != std::string::npos) {
      n.beats = parseNumber(body.substr(colon + 1), token);
      body = body.substr(0, colon);
    }
    if (!(n.beats > 0.0 && n.beats <= 1024.0))
      throw RecipeError("note \"" + token + "\" has a bad length");
    // A rest is kept as a note without pitches. It makes no sound but still moves the beat on, and
    // at the end of a pattern it lengthens the repeat.
    if (body != "r") {
      size_t start = 0;
      for (;;) {
        size_t plus = body.find('+', start);
        // An empty piece, as in "C4+", reaches parsePitch as an empty string and throws there.
        n.pitches.push_back(parsePitch(body.substr(start, plus - start)));
        if (plus == std::string::npos) break;
        start = plus + 1;
      }
    }
    beat += n.beats;
    notes.push_back(std::move(n));
  }
  return notes;
}

double Sequencer::lengthBeats(const Json& tracks) {
  double longest = 0.0;
  if (!tracks.is_array()) return 0.0;
  for (const auto& track : tracks) {
    // Malformed tracks are skipped here, since render reports them; bad note text still throws.
    if (!track.is_object() || !track.contains("notes") || !track["notes"].is_string()) continue;
    double len = 0.0;
    for (const auto& n : parseNotes(track["notes"].get<std::string>())) {
      len = std::max(len, n.beat + n.beats);
    }
    double repeat = track.value("repeat", 1.0);
    // An 8-beat pattern starting at beat 4 and played twice ends at beat 20. Release and effect
    // tails are not counted.
    longest = std::max(longest, track.value("start", 0.0) + len * repeat);
  }
  return longest;
}

void Sequencer::render(const Json& tracks, double tempo, const Instruments& instruments, double sr,
                       std::vector<float>& buffer) {
  static const std::set<std::string> kFields = {"instrument", "notes", "gain",  "transpose",
                                                "repeat",     "start", "legato"};
  if (!tracks.is_array()) throw RecipeError("\"tracks\" must be a list");
  if (!(tempo > 0.0 && tempo <= 1000.0)) throw RecipeError("tempo must be 1..1000 beats a minute");
  const double spb = 60.0 / tempo;
  // Gather every voice first, render them on all cores, then mix in a fixed order so the
  // result is the same on every machine.
  struct Job {
    // Points into tracks or instruments, so neither may change until the rendering below is done.
    const Json* layer;
    LayerSynth::Voice voice;
    size_t at;
  };
  std::vector<Job> jobs;
  for (size_t ti = 0; ti < tracks.size(); ++ti) {
    const Json& track = tracks[ti];
    std::string where = "track " + std::to_string(ti);
    try {
      if (!track.is_object()) throw RecipeError("must be an object");
      for (const auto& [key, value] : track.items()) {
        if (key.empty() || key[0] == '_' || key.rfind("//", 0) == 0) continue;
        if (!kFields.contains(key)) throw RecipeError("unknown field \"" + key + "\"");
      }
      if (!track.contains("notes") || !track["notes"].is_string()) {
        throw RecipeError("needs \"notes\" text");
      }
      if (!track.contains("instrument")) throw RecipeError("needs an \"instrument\"");
      const Json* instrument = &track["instrument"];
      std::string instName = "(inline)";
      if (instrument->is_string()) {
        instName = instrument->get<std::string>();
        auto it = instruments.find(instName);
        if (it == instruments.end()) throw RecipeError("unknown instrument \"" + instName + "\"");
        instrument = &it->second;
      }
      const Json& layers = layersOf(*instrument, instName);
      // Checking names here reports a typo with its track index, before any rendering starts.
      for (const auto& layer : layers) LayerSynth::checkFields(layer);
      double gain = track.value("gain", 1.0);
      if (instrument->is_object()) gain *= instrument->value("gain", 1.0);
      double transpose = track.value("transpose", 0.0);
      // The share of a note's length that is held: 0.9 leaves a small gap and values above 1
      // overlap the next note.
      double legato = std::clamp(track.value("legato", 0.9), 0.05, 4.0);
      int repeat = std::clamp(track.value("repeat", 1), 1, 1024);
      double startBeat = track.value("start", 0.0);
      std::vector<Note> notes = parseNotes(track["notes"].get<std::string>());
      double patternBeats = 0.0;
      for (const auto& n : notes) patternBeats = std::max(patternBeats, n.beat + n.beats);
      for (int r = 0; r < repeat; ++r) {
        for (const auto& n : notes) {
          double noteStart = (startBeat + r * patternBeats + n.beat) * spb;
          // A three-note chord on two layers, repeated four times, becomes 24 jobs.
          for (double pitch : n.pitches) {
            for (const auto& layer : layers) {
              double offset = layer.value("start", 0.0);
              LayerSynth::Voice voice;
              // An explicit "length" is taken in seconds, whatever the note's length. Otherwise
              // the layer's own start is subtracted, so a late layer lets go together with the
              // others: one beat at 120 a minute, legato 0.9 and start 0.1 hold for 0.35 s.
              voice.gate = layer.contains("length")
                               ? layer["length"].get<double>()
                               : std::max(0.0, n.beats * spb * legato - offset);
              voice.noteHz = midiToHz(pitch + transpose);
              voice.velocity = n.velocity * gain;
              // A position before the start of the buffer is moved to 0, as a negative value
              // cannot be held in size_t.
              auto at = static_cast<size_t>(std::max(0.0, std::round((noteStart + offset) * sr)));
              jobs.push_back({&layer, voice, at});
            }
          }
        }
      }
    } catch (const RecipeError& e) {
      throw RecipeError(where + ": " + e.what());
    } catch (const Json::exception& e) {
      throw RecipeError(where + ": wrong value type: " + e.what());
    }
  }
  // Sized in advance so that a job writes to its own slot and no lock is needed.
  std::vector<std::vector<float>> rendered(jobs.size());
  Parallel::forEach(jobs.size(), [&](size_t i) {
    rendered[i] = LayerSynth::render(*jobs[i].layer, jobs[i].voice, sr);
  });
  // Float addition depends on order, so mixing by job index keeps the sum independent of which
  // thread finished first.
  for (size_t i = 0; i < jobs.size(); ++i) {
    const auto& s = rendered[i];
    size_t at = jobs[i].at;
    // Grows the buffer for notes and tails that run past its end; samples already there are added
    // to, not replaced.
    if (buffer.size() < at + s.size()) buffer.resize(at + s.size(), 0.0f);
    for (size_t k = 0; k < s.size(); ++k) buffer[at + k] += s[k];
  }
}

}  // namespace hb::tools
