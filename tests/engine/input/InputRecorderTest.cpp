/*
 * Writes events out through InputRecorder, parses the text with ScriptedInput and compares what
 * comes back with what went in, which holds both classes to one text format. An event belongs to
 * the frame last given to SetFrame, and its position is scaled by the screen size on the way out
 * and again on the way back. A change to the number format or to the scaling on one side alone
 * therefore fails here. The other tests pin the exact text of single lines and of a saved file.
 */
#include "engine/input/InputRecorder.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "engine/input/ScriptedInput.hpp"

namespace hb {
namespace {

using T = InputEvent::Type;

// hasPosition stays true unless the caller passes false, even for keys and pads. The round trip
// compares this flag too, so the reader must report true for those kinds although their lines hold
// no position.
InputEvent Make(T type, std::string name = {}, int id = 0, Vec2 position = {}, float value = 0,
                bool hasPosition = true) {
  InputEvent e;
  e.type = type;
  e.name = std::move(name);
  e.id = id;
  e.position = position;
  e.value = value;
  e.hasPosition = hasPosition;
  return e;
}

// Every kind of event, with positions and values that have no short decimal form.
std::vector<InputEvent> EveryKind(Vec2 screen) {
  // On 1366 x 768 these are about 455.333 and 543.058; text with too few digits would read back as
  // a different float.
  const float third = screen.x / 3.0f, odd = screen.y * 0.7071068f;
  return {
      Make(T::KeyDown, "Right"),
      Make(T::KeyUp, "Left Ctrl"),
      Make(T::KeyDown, "Keypad +"),
      Make(T::TouchDown, {}, 0, {third, odd}),
      Make(T::TouchMove, {}, 3, {123.456f, 0.1f}),
      Make(T::TouchUp, {}, 0, {screen.x - 0.001f, screen.y - 1e-3f}),
      Make(T::TouchUp, {}, 2, {}, 0, false),
      Make(T::TouchCancel, {}, 1, {0.0f, 0.0f}),
      Make(T::TouchCancel, {}, 4, {}, 0, false),
      Make(T::MouseMove, {}, 0, {-12.5f, screen.y + 40.25f}),
      Make(T::MouseDown, {}, 1, {third, 1.0f / 7.0f}),
      Make(T::MouseUp, {}, 3, {odd, third}),
      Make(T::MouseWheel, {}, 0, {}, -0.3333333f),
      Make(T::PadAxis, "leftx", 0, {}, 0.80001f),
      Make(T::PadAxis, "righttrigger", 0, {}, -1.0f),
      Make(T::PadButtonDown, "a"),
      Make(T::PadButtonUp, "rightshoulder"),
      Make(T::FocusLost),
      Make(T::FocusGained),
      Make(T::Background),
      Make(T::Quit),
  };
}

TEST(InputRecorder, EveryEventKindReadsBackAsTheVeryEventItWasOnScreensOfEverySize) {
  for (Vec2 screen : {Vec2{1920, 1080}, Vec2{1280, 720}, Vec2{1366, 768}, Vec2{2532, 1170}}) {
    InputRecorder recorder;
    std::vector<InputEvent> events = EveryKind(screen);
    for (size_t i = 0; i < events.size(); ++i) {
      // Each event gets a frame of its own (0, 7, 14 and so on), so EventsFor must return exactly
      // one event for it.
      recorder.SetFrame(static_cast<int64_t>(7 * i));
      recorder.Add(events[i], screen);
    }
    ScriptedInput script;
    std::string error;
    ASSERT_TRUE(script.Parse(recorder.Text(), "recorded", error)) << error << "\n"
                                                                  << recorder.Text();
    for (size_t i = 0; i < events.size(); ++i) {
      const InputEvent& want = events[i];
      std::vector<InputEvent> got =
          script.EventsFor(static_cast<int64_t>(7 * i), screen.x, screen.y);
      SCOPED_TRACE(InputRecorder::Line(static_cast<int64_t>(7 * i), want, screen) + " on " +
                   std::to_string(screen.x));
      ASSERT_EQ(got.size(), 1u);
      const InputEvent& e = got[0];
      EXPECT_EQ(e.type, want.type);
      EXPECT_EQ(e.name, want.name);
      EXPECT_EQ(e.id, want.id);
      EXPECT_EQ(e.hasPosition, want.hasPosition);
      EXPECT_EQ(e.value, want.value);
      // A wheel event made here claims a position, but a wheel line holds only the steps, so there
      // is nothing to compare.
      if (want.hasPosition && want.type != T::MouseWheel) {
        EXPECT_EQ(e.position.x, want.position.x) << "exactly the same float";
        EXPECT_EQ(e.position.y, want.position.y);
      }
    }
  }
}

TEST(InputRecorder, AHeadlessPositionIsWrittenAsItsPlainCanvasNumbers) {
  EXPECT_EQ(InputRecorder::Line(90, Make(T::TouchDown, {}, 1, {300, 800}), {1920, 1080}),
            "90 touch down 1 300 800");
  // The canvas is 1920 x 1080, so a 1280 x 720 screen scales by 1.5: 200, 100 becomes 300, 150.
  EXPECT_EQ(InputRecorder::Line(5, Make(T::MouseMove, {}, 0, {200, 100}), {1280, 720}),
            "5 mouse move 300 150");
}

TEST(InputRecorder, SavesThroughATemporaryFileAndLeavesOutWhatCannotBeRead) {
  namespace fs = std::filesystem;
  fs::path dir = fs::temp_directory_path() / "hb_input_recorder_test";
  // The folder name is the same on every run, so leftovers of a run that stopped early have to go
  // first.
  fs::remove_all(dir);
  fs::create_directories(dir);
  InputRecorder recorder;
  recorder.SetFrame(3);
  recorder.Add(Make(T::KeyDown, "#"), {1920, 1080});  // a comment mark, which no reader keeps
  recorder.Add(Make(T::KeyDown, "Space"), {1920, 1080});
  EXPECT_EQ(recorder.Skipped(), 1);
  std::string error;
  // Each line of the note needs its own comment mark: without one, "12 frames" would start like an
  // event on frame 12.
  ASSERT_TRUE(recorder.Save(dir / "run.txt", "recorded with: --seed 4\n12 frames", error)) << error;
  EXPECT_FALSE(fs::exists(dir / "run.txt.tmp"));
  std::ifstream in(dir / "run.txt");
  std::stringstream text;
  text << in.rdbuf();
  EXPECT_EQ(text.str(), "# recorded with: --seed 4\n# 12 frames\n3 key down Space\n");

  // Save does not create the parent folder; it returns false and the message names the path.
  EXPECT_FALSE(recorder.Save(dir / "missing" / "run.txt", "", error));
  EXPECT_NE(error.find("missing"), std::string::npos) << error;
  fs::remove_all(dir);
}

}  // namespace
}  // namespace hb
