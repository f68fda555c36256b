/*
 * Covers the sound side from its parts up: WAV files, parameter sweeps, envelopes and note text
 * are tested alone, then SoundGenerator::render is run on whole recipes given as JSON text. The
 * rendered samples are judged by length, peak, loudness and, for loops, by the step across the
 * seam. Nothing is compared with stored audio, so the expected values follow from the numbers in
 * each recipe.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "Automation.h"
#include "Envelope.h"
#include "FileUtil.h"
#include "Loudness.h"
#include "RecipeError.h"
#include "Sequencer.h"
#include "SoundGenerator.h"
#include "TempDir.h"
#include "WavFile.h"

namespace hb::tools {
namespace {

using Json = nlohmann::ordered_json;

double peakOf(const std::vector<float>& s) {
  double p = 0.0;
  for (float v : s) p = std::max(p, static_cast<double>(std::fabs(v)));
  return p;
}

/// How much bigger the jump from the last sample back to the first is than the biggest jump
/// between neighbours inside the loop: about 1 or less for a seamless loop.
double wrapJumpRatio(const std::vector<float>& s) {
  // The small floor avoids dividing by zero when the signal is flat.
  double inner = 1e-9;
  for (size_t i = 1; i < s.size(); ++i)
    inner = std::max(inner, static_cast<double>(std::fabs(s[i] - s[i - 1])));
  return std::fabs(s.front() - s.back()) / inner;
}

TEST(WavFile, WritesMono16BitPcmThatReadsBack) {
  test::TempDir dir;
  std::vector<float> samples = {0.0f, 0.5f, -0.5f, 1.0f, -1.0f, 2.0f, NAN};
  WavFile::writeMono16(dir.path() / "a.wav", samples, 44100);
  WavFile::Info info = WavFile::read(dir.path() / "a.wav");
  EXPECT_EQ(info.format, 1);
  EXPECT_EQ(info.channels, 1);
  EXPECT_EQ(info.sampleRate, 44100);
  EXPECT_EQ(info.bitsPerSample, 16);
  ASSERT_EQ(info.frames, samples.size());
  // The scale is 32767: 0.5 gives 16383.5, rounded away from zero to 16384, and -1 gives -32767
  // rather than -32768.
  const int16_t want[] = {0, 16384, -16384, 32767, -32767, 32767, 0};  // clamped, NaN silenced
  for (size_t i = 0; i < samples.size(); ++i) EXPECT_EQ(info.samples[i], want[i]) << i;
  FileUtil::writeBytes(dir.path() / "bad.wav", "RIFF\x10\0\0\0WAVEjunk");
  EXPECT_THROW(WavFile::read(dir.path() / "bad.wav"), std::runtime_error);
}

TEST(Automation, SweepsLinearlyExponentiallyAndThroughPoints) {
  // The last argument is the sweep time when the recipe names none: 2 s here, so 1 s is halfway,
  // and 5 s holds the end value.
  Automation lin = Automation::parse(Json::parse(R"({"from": 100, "to": 300})"), "f", 2.0);
  EXPECT_DOUBLE_EQ(lin.at(1.0), 200.0);
  EXPECT_DOUBLE_EQ(lin.at(5.0), 300.0);
  // The recipe's own time of 1 wins over the 9 passed in, so 0.5 is halfway: 100 * 4^0.5 = 200.
  Automation ex = Automation::parse(
      Json::parse(R"({"from": 100, "to": 400, "curve": "exp", "time": 1})"), "f", 9);
  EXPECT_NEAR(ex.at(0.5), 200.0, 1e-9);  // halfway in ratio
  // The points come unsorted; by time they rise from 0 to 10 at 1 s and fall back to 0 at 2 s.
  Automation pts =
      Automation::parse(Json::parse(R"({"points": [[1, 10], [0, 0], [2, 0]]})"), "f", 1);
  EXPECT_DOUBLE_EQ(pts.at(0.5), 5.0);
  EXPECT_DOUBLE_EQ(pts.at(1.5), 5.0);
  // An exponential sweep multiplies by a ratio, and no ratio leads from 0 to 10.
  EXPECT_THROW(Automation::parse(Json::parse(R"({"from": 0, "to": 10, "curve": "exp"})"), "f", 1),
               RecipeError);
  EXPECT_THROW(Automation::parse(Json::parse(R"({"to": 10})"), "f", 1), RecipeError);
}

TEST(Envelope, RisesDecaysHoldsAndReleases) {
  // With curve 1 the segments are straight. The second argument of at() is when the release
  // starts: at 0.15 the decay is halfway from 1 to 0.5, and at 1.1 half of the 0.2 s release has
  // passed, leaving 0.25.
  Envelope e =
      Envelope::parse(Json::parse(R"({"a": 0.1, "d": 0.1, "s": 0.5, "r": 0.2, "curve": 1})"));
  EXPECT_NEAR(e.at(0.05, 1.0), 0.5, 1e-12);
  EXPECT_NEAR(e.at(0.1, 1.0), 1.0, 1e-12);
  EXPECT_NEAR(e.at(0.15, 1.0), 0.75, 1e-12);
  EXPECT_NEAR(e.at(0.5, 1.0), 0.5, 1e-12);
  EXPECT_NEAR(e.at(1.1, 1.0), 0.25, 1e-12);
  EXPECT_NEAR(e.at(1.3, 1.0), 0.0, 1e-12);
  EXPECT_THROW(Envelope::parse(Json::parse(R"({"s": 2})")), RecipeError);
}

TEST(Sequencer, ParsesNotesChordsRestsAndVelocity) {
  // Notes follow each other, one beat long unless a colon gives a length; @ sets the velocity and
  // + joins a chord. C4 takes beats 0 to 2, the rest 2 to 3, the chord 3 to 3.5, and the bar sign
  // takes no time, so A4 starts at 3.5.
  auto notes = Sequencer::parseNotes("C4:2 r E4+G4:0.5@0.5 | A4");
  ASSERT_EQ(notes.size(), 4U);
  EXPECT_EQ(notes[0].pitches, std::vector<double>{60});
  EXPECT_DOUBLE_EQ(notes[0].beats, 2);
  EXPECT_TRUE(notes[1].pitches.empty());
  EXPECT_DOUBLE_EQ(notes[1].beat, 2);
  EXPECT_EQ(notes[2].pitches, (std::vector<double>{64, 67}));
  EXPECT_DOUBLE_EQ(notes[2].velocity, 0.5);
  EXPECT_DOUBLE_EQ(notes[3].beat, 3.5);
  EXPECT_EQ(Sequencer::parsePitch("A4"), 69);
  EXPECT_EQ(Sequencer::parsePitch("C#4"), 61);
  EXPECT_EQ(Sequencer::parsePitch("Bb3"), 58);
  EXPECT_NEAR(Sequencer::midiToHz(69), 440.0, 1e-9);
  for (const char* bad : {"H4", "C", "C4:0", "C4:x", "C44"}) {
    EXPECT_THROW(Sequencer::parseNotes(bad), RecipeError) << bad;
  }
}

TEST(SoundGenerator, NormalisesLengthsAndRejectsSilence) {
  Json tone = Json::parse(R"({"name": "t", "duration": 0.5,
    "layers": [{"wave": "sine", "freq": 440, "length": 0.2, "gain": 0.1}]})");
  auto s = SoundGenerator::render(tone, {}, 44100);
  // The duration decides the length, 0.5 * 44100, although the layer's gate ends at 0.2 s.
  EXPECT_EQ(s.size(), 22050U);
  EXPECT_NEAR(peakOf(s), 0.89, 1e-3);
  EXPECT_EQ(s.back(), 0.0f);  // faded out: no click at the end

  Json autoLength = Json::parse(R"({"name": "t", "normalize": 0.5,
    "layers": [{"wave": "square", "freq": 200, "length": 0.1, "env": {"r": 0.1}}]})");
  auto a = SoundGenerator::render(autoLength, {}, 44100);
  EXPECT_NEAR(peakOf(a), 0.5, 1e-3);
  EXPECT_GT(a.size(), 4410U);  // gate plus part of the release
  // The full release would end at 8820; one more sample leaves room for rounding.
  EXPECT_LE(a.size(), 8821U);

  Json silent =
      Json::parse(R"({"name": "t", "duration": 0.1, "layers": [{"wave": "sine", "gain": 0}]})");
  EXPECT_THROW(SoundGenerator::render(silent, {}, 44100), RecipeError);
  Json typo = Json::parse(R"({"name": "t", "duration": 0.1, "layers": [{"wav": "sine"}]})");
  EXPECT_THROW(SoundGenerator::render(typo, {}, 44100), RecipeError);
  Json noLength = Json::parse(R"({"name": "t", "layers": [{"wave": "sine"}]})");
  EXPECT_THROW(SoundGenerator::render(noLength, {}, 44100), RecipeError);
}

TEST(SoundGenerator, LoopsWrapWithoutAClick) {
  // 441.3 Hz does not fit a whole number of cycles into 1 s: only the crossfade hides the seam.
  Json drone = Json::parse(R"({"name": "d", "duration": 1.0, "loop": true,
    "layers": [{"wave": "sine", "freq": 441.3}]})");
  auto s = SoundGenerator::render(drone, {}, 44100);
  EXPECT_EQ(s.size(), 44100U);
  EXPECT_LT(wrapJumpRatio(s), 1.5);
  // An echo that rings past the end is heard at the start of the loop.
  Json echo = Json::parse(R"({"name": "e", "duration": 1.0, "loop": true,
    "layers": [{"wave": "square", "freq": 300, "start": 0.8, "length": 0.1, "env": {"r": 0.01}}],
    "effects": [{"type": "delay", "time": 0.3, "feedback": 0.3, "mix": 0.8}]})");
  auto e = SoundGenerator::render(echo, {}, 44100);
  double startEnergy = 0.0;
  // The tone at 0.8 to 0.9 s returns 0.3 s later, at 1.1 to 1.2, which wraps to 0.1 to 0.2.
  for (size_t i = 4410; i < 13230; ++i) startEnergy += std::fabs(e[i]);  // 0.1 .. 0.3 s
  EXPECT_GT(startEnergy, 100.0);
}

TEST(SoundGenerator, ALoudnessTargetIsMetAndLimitedPeaksNeverClipEvenAcrossALoopsSeam) {
  struct Case {
    const char* what;
    const char* recipe;
  } cases[] = {
      {"quiet, no limiting", R"({"name": "q", "duration": 0.6, "loudness": -30,
        "layers": [{"wave": "sine", "freq": 500}]})"},
      {"a loud click the limiter holds", R"({"name": "c", "duration": 0.6, "loudness": -9,
        "layers": [{"wave": "sine", "freq": 300}, {"wave": "noise", "start": 0.3,
                    "length": 0.004, "gain": 4}]})"},
      {"the click right at a loop's seam", R"({"name": "l", "duration": 0.6, "loop": true,
        "loudness": -9, "layers": [{"wave": "sine", "freq": 300}, {"wave": "noise",
                    "start": 0.598, "length": 0.004, "gain": 4}]})"},
  };
  // The third click runs from 0.598 to 0.602 s in a 0.6 s loop, so it crosses the seam and peaks
  // at both ends of the sound have to be held.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto s = SoundGenerator::render(Json::parse(c.recipe), {}, 44100);
    EXPECT_NEAR(Loudness::integrated(s, 44100), Json::parse(c.recipe)["loudness"].get<double>(),
                0.05);
    EXPECT_LE(peakOf(s), 0.98 + 1e-6);
  }
}

TEST(SoundGenerator, SequencesUseSharedInstruments) {
  Sequencer::Instruments instruments;
  instruments["beep"] = Json::parse(R"({"layers": [{"wave": "sine", "env": {"r": 0.01}}]})");
  Json song = Json::parse(R"({"name": "s", "tempo": 120,
    "tracks": [{"instrument": "beep", "notes": "A4 r A5", "legato": 0.5}]})");
  auto s = SoundGenerator::render(song, instruments, 44100);
  EXPECT_EQ(s.size(), 66150U);  // three beats at 120 bpm
  double rest = 0.0;
  // Beats last 0.5 s, so the rest covers samples 22050 to 44100. Starting at 25000 leaves room for
  // the tail of A4, which legato 0.5 already ends near 0.25 s.
  for (size_t i = 25000; i < 44100; ++i)
    rest = std::max(rest, static_cast<double>(std::fabs(s[i])));
  EXPECT_LT(rest, 1e-3);  // the rest is silent
  Json unknown = Json::parse(R"({"name": "s", "tracks": [{"instrument": "nope", "notes": "A4"}]})");
  EXPECT_THROW(SoundGenerator::render(unknown, instruments, 44100), RecipeError);
}

}  // namespace
}  // namespace hb::tools
