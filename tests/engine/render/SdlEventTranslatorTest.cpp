/*
 * Feeds hand-built SDL events to a translator and compares the InputEvents that come out with the
 * expected ones. The table covers events that can be judged alone, each with a fresh translator.
 * The tests after it send several events to the same translator, because fingers, held buttons and
 * moved axes are remembered from one event to the next, and there the order of the calls matters.
 * Builders make the SDL events, Feed translates one of them, and ExpectEvents compares the results
 * in order.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/platform/SdlEventTranslator.hpp"

namespace hb {
namespace {

using T = InputEvent::Type;

/// What one translated event must be; position checked only where given.
struct Expected {
  // Fields left out of a row are still compared, with their defaults: an id of 0, a value of 0.
  // Position alone can be skipped.
  T type;
  std::string name;
  int id = 0;
  // A negative x means that the position is not checked, neither x nor y, so a row cannot ask for
  // a position left of the window.
  Vec2 position{-1, -1};
  float value = 0;
};

void ExpectEvents(const std::vector<InputEvent>& got, const std::vector<Expected>& want) {
  // A wrong count ends this helper before the loop could index past the shorter list. It does not
  // end the calling test, which goes on with its next line.
  ASSERT_EQ(got.size(), want.size());
  for (size_t i = 0; i < got.size(); ++i) {
    SCOPED_TRACE("event " + std::to_string(i));
    EXPECT_EQ(got[i].type, want[i].type);
    EXPECT_EQ(got[i].name, want[i].name);
    EXPECT_EQ(got[i].id, want[i].id);
    if (want[i].position.x >= 0) {
      EXPECT_FLOAT_EQ(got[i].position.x, want[i].position.x);
      EXPECT_FLOAT_EQ(got[i].position.y, want[i].position.y);
    }
    // The tolerance matters for pad axes: -32768 / 32767 is about -1.00003, which still passes as
    // -1.
    EXPECT_NEAR(got[i].value, want[i].value, 1e-4f);
  }
}

SDL_Event Key(Uint32 type, SDL_Keycode sym, Uint8 repeat = 0) {
  SDL_Event e{};
  e.type = type;
  e.key.keysym.sym = sym;
  e.key.repeat = repeat;
  return e;
}
// SDL marks mouse events it makes up from touches with SDL_TOUCH_MOUSEID in which; the cases use
// that to check that a touch is not reported twice.
SDL_Event MouseButton(Uint32 type, Uint8 button, int x, int y, Uint32 which = 0) {
  SDL_Event e{};
  e.type = type;
  e.button.button = button;
  e.button.x = x;
  e.button.y = y;
  e.button.which = which;
  return e;
}
SDL_Event MouseMotion(int x, int y, Uint32 which = 0) {
  SDL_Event e{};
  e.type = SDL_MOUSEMOTION;
  e.motion.x = x;
  e.motion.y = y;
  e.motion.which = which;
  return e;
}
SDL_Event Wheel(float y, Uint32 direction = SDL_MOUSEWHEEL_NORMAL, Uint32 which = 0) {
  SDL_Event e{};
  e.type = SDL_MOUSEWHEEL;
  // The whole-number field loses fractions: -0.25 becomes 0 here and survives only in preciseY.
  // The WheelPrecise case therefore fails if the translator reads just this field.
  e.wheel.y = static_cast<Sint32>(y);
  e.wheel.preciseY = y;
  e.wheel.direction = direction;
  e.wheel.which = which;
  return e;
}
// SDL gives finger positions as fractions of the window, 0 to 1, not in window units as for the
// mouse. A finger is told apart by touch and finger together, so tests pass another touch to stand
// for a second device.
SDL_Event Finger(Uint32 type, SDL_FingerID finger, float x, float y, SDL_TouchID touch = 7) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.touchId = touch;
  e.tfinger.fingerId = finger;
  e.tfinger.x = x;
  e.tfinger.y = y;
  return e;
}
// Sticks run from -32768 to 32767 and triggers from 0 to 32767; which is the controller's instance
// id.
SDL_Event Axis(SDL_GameControllerAxis axis, Sint16 value, SDL_JoystickID which = 1) {
  SDL_Event e{};
  e.type = SDL_CONTROLLERAXISMOTION;
  e.caxis.which = which;
  e.caxis.axis = static_cast<Uint8>(axis);
  e.caxis.value = value;
  return e;
}
SDL_Event Button(Uint32 type, SDL_GameControllerButton button, SDL_JoystickID which = 1) {
  SDL_Event e{};
  e.type = type;
  e.cbutton.which = which;
  e.cbutton.button = static_cast<Uint8>(button);
  return e;
}
// For a removal SDL puts the instance id in which, the same number that the controller's button
// and axis events carry, so it can be matched with what was held.
SDL_Event Removed(SDL_JoystickID which) {
  SDL_Event e{};
  e.type = SDL_CONTROLLERDEVICEREMOVED;
  e.cdevice.which = which;
  return e;
}
SDL_Event Window(Uint8 event) {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = event;
  return e;
}
// For events that the tests tell apart by type alone.
SDL_Event Plain(Uint32 type) {
  SDL_Event e{};
  e.type = type;
  return e;
}

/// A 640 x 360 window drawn at 1280 x 720 pixels (a HiDPI screen at twice the density).
class SdlEventTranslatorTest : public ::testing::Test {
 protected:
  // Mouse positions are scaled by 1280 / 640 = 2, so (10, 20) becomes (20, 40). Finger fractions
  // are multiplied by the pixel size: (0.5, 0.25) becomes (640, 180).
  SdlEventTranslatorTest() { translator.SetSizes({640, 360}, {1280, 720}); }
  // The list is new on each call, so it holds the events of e alone, while the translator keeps
  // its state between calls within a test.
  std::vector<InputEvent> Feed(const SDL_Event& e) {
    std::vector<InputEvent> out;
    translator.Translate(e, out);
    return out;
  }
  SdlEventTranslator translator;
};

// The event is a function, called when the test runs. An empty expected list means that the event
// must produce nothing.
struct Case {
  std::string name;
  std::function<SDL_Event()> event;
  std::vector<Expected> expected;
};

class SdlEventTranslatorCaseTest : public SdlEventTranslatorTest,
                                   public ::testing::WithParamInterface<Case> {};

TEST_P(SdlEventTranslatorCaseTest, Translates) {
  ExpectEvents(Feed(GetParam().event()), GetParam().expected);
}

// Rows that need a value but no position write {-1, -1} to get past that field. Mouse ids are 1
// for left, 2 for middle and 3 for right. A flipped wheel has its sign turned back, so 2 is
// expected as -2.
const std::vector<Case> kCases = {
    {"KeyRight", [] { return Key(SDL_KEYDOWN, SDLK_RIGHT); }, {{T::KeyDown, "Right"}}},
    {"KeyLetterIsUpperCase", [] { return Key(SDL_KEYDOWN, SDLK_a); }, {{T::KeyDown, "A"}}},
    {"KeyDigit", [] { return Key(SDL_KEYUP, SDLK_0); }, {{T::KeyUp, "0"}}},
    {"KeyKeypadPlus", [] { return Key(SDL_KEYDOWN, SDLK_KP_PLUS); }, {{T::KeyDown, "Keypad +"}}},
    {"KeySpaceUp", [] { return Key(SDL_KEYUP, SDLK_SPACE); }, {{T::KeyUp, "Space"}}},
    {"KeyRepeatIgnored", [] { return Key(SDL_KEYDOWN, SDLK_RIGHT, 1); }, {}},
    {"UnknownKeyIgnored", [] { return Key(SDL_KEYDOWN, SDLK_UNKNOWN); }, {}},
    {"MouseMoveScaledToPixels",
     [] { return MouseMotion(10, 20); },
     {{T::MouseMove, "", 0, {20, 40}}}},
    {"MouseLeftDown",
     [] { return MouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 100, 50); },
     {{T::MouseDown, "", 1, {200, 100}}}},
    {"MouseMiddleUp",
     [] { return MouseButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_MIDDLE, 1, 2); },
     {{T::MouseUp, "", 2, {2, 4}}}},
    {"MouseRightDown",
     [] { return MouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 0, 0); },
     {{T::MouseDown, "", 3, {0, 0}}}},
    {"MouseSideButtonIgnored",
     [] { return MouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_X1, 0, 0); },
     {}},
    {"MouseFromTouchIgnored",
     [] { return MouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 5, 5, SDL_TOUCH_MOUSEID); },
     {}},
    {"MouseMotionFromTouchIgnored", [] { return MouseMotion(5, 5, SDL_TOUCH_MOUSEID); }, {}},
    {"WheelUp", [] { return Wheel(1); }, {{T::MouseWheel, "", 0, {-1, -1}, 1}}},
    {"WheelPrecise", [] { return Wheel(-0.25f); }, {{T::MouseWheel, "", 0, {-1, -1}, -0.25f}}},
    {"WheelFlippedSystem",
     [] { return Wheel(2, SDL_MOUSEWHEEL_FLIPPED); },
     {{T::MouseWheel, "", 0, {-1, -1}, -2}}},
    {"WheelFromTouchIgnored",
     [] { return Wheel(1, SDL_MOUSEWHEEL_NORMAL, SDL_TOUCH_MOUSEID); },
     {}},
    {"FingerDownInPixels",
     [] { return Finger(SDL_FINGERDOWN, 42, 0.5f, 0.25f); },
     {{T::TouchDown, "", 0, {640, 180}}}},
    {"TouchFromMouseIgnored",
     [] { return Finger(SDL_FINGERDOWN, 1, 0.5f, 0.5f, SDL_MOUSE_TOUCHID); },
     {}},
    {"FingerUpUnknownIgnored", [] { return Finger(SDL_FINGERUP, 9, 0.5f, 0.5f); }, {}},
    {"PadLeftX",
     [] { return Axis(SDL_CONTROLLER_AXIS_LEFTX, 32767); },
     {{T::PadAxis, "leftx", 0, {-1, -1}, 1}}},
    {"PadLeftYFullNegative",
     [] { return Axis(SDL_CONTROLLER_AXIS_LEFTY, -32768); },
     {{T::PadAxis, "lefty", 0, {-1, -1}, -1}}},
    {"PadRightX",
     [] { return Axis(SDL_CONTROLLER_AXIS_RIGHTX, -16384); },
     {{T::PadAxis, "rightx", 0, {-1, -1}, -16384.0f / 32767}}},
    {"PadRightY",
     [] { return Axis(SDL_CONTROLLER_AXIS_RIGHTY, 0); },
     {{T::PadAxis, "righty", 0, {-1, -1}, 0}}},
    {"PadTriggerHalf",
     [] { return Axis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 16384); },
     {{T::PadAxis, "righttrigger", 0, {-1, -1}, 16384.0f / 32767}}},
    {"PadLeftTrigger",
     [] { return Axis(SDL_CONTROLLER_AXIS_TRIGGERLEFT, 32767); },
     {{T::PadAxis, "lefttrigger", 0, {-1, -1}, 1}}},
    {"PadButtonA",
     [] { return Button(SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLER_BUTTON_A); },
     {{T::PadButtonDown, "a"}}},
    {"PadButtonStartUp",
     [] { return Button(SDL_CONTROLLERBUTTONUP, SDL_CONTROLLER_BUTTON_START); },
     {{T::PadButtonUp, "start"}}},
    {"FocusLost", [] { return Window(SDL_WINDOWEVENT_FOCUS_LOST); }, {{T::FocusLost, ""}}},
    {"FocusGained", [] { return Window(SDL_WINDOWEVENT_FOCUS_GAINED); }, {{T::FocusGained, ""}}},
    {"OtherWindowEventIgnored", [] { return Window(SDL_WINDOWEVENT_MOVED); }, {}},
    {"Background", [] { return Plain(SDL_APP_WILLENTERBACKGROUND); }, {{T::Background, ""}}},
    {"MinimisedIsBackground",
     [] { return Window(SDL_WINDOWEVENT_MINIMIZED); },
     {{T::Background, ""}}},
    {"Quit", [] { return Plain(SDL_QUIT); }, {{T::Quit, ""}}},
    {"Terminating", [] { return Plain(SDL_APP_TERMINATING); }, {{T::Quit, ""}}},
    {"JoystickEventsIgnored", [] { return Plain(SDL_JOYAXISMOTION); }, {}},
};

INSTANTIATE_TEST_SUITE_P(Events, SdlEventTranslatorCaseTest, ::testing::ValuesIn(kCases),
                         [](const auto& p) { return p.param.name; });

TEST_F(SdlEventTranslatorTest, FingersGetSmallIdsThatAreReusedOnceLifted) {
  // SDL's finger ids can be any 64-bit number; the game's are 0, 1, 2... and never the
  // mouse's -1.
  const SDL_FingerID kHuge = 0x7FFFFFFF12345678LL, kNegative = -1, kThird = 3;
  // With no position given, these calls check just the type, the name and the id handed out.
  ExpectEvents(Feed(Finger(SDL_FINGERDOWN, kHuge, 0.1f, 0.1f)), {{T::TouchDown, "", 0}});
  ExpectEvents(Feed(Finger(SDL_FINGERDOWN, kNegative, 0.2f, 0.2f)), {{T::TouchDown, "", 1}});
  // The same finger number on another touch device is another finger.
  ExpectEvents(Feed(Finger(SDL_FINGERDOWN, kHuge, 0.3f, 0.3f, 8)), {{T::TouchDown, "", 2}});
  // Moving must keep the id from the touch down: this finger stays 1, at (0.5 * 1280, 1.0 * 720).
  ExpectEvents(Feed(Finger(SDL_FINGERMOTION, kNegative, 0.5f, 1.0f)),
               {{T::TouchMove, "", 1, {640, 720}}});
  // Lifts the finger on device 7 and frees id 0. The finger with the same number on device 8 keeps
  // id 2.
  ExpectEvents(Feed(Finger(SDL_FINGERUP, kHuge, 0.25f, 0.5f)), {{T::TouchUp, "", 0, {320, 360}}});
  // Ids 1 and 2 are still held, so the new finger gets the freed 0 and not 3.
  ExpectEvents(Feed(Finger(SDL_FINGERDOWN, kThird, 0, 0)), {{T::TouchDown, "", 0}});
  // A finger with this number is still down on device 8, so a lookup by finger number alone would
  // wrongly lift that one.
  ExpectEvents(Feed(Finger(SDL_FINGERUP, kHuge, 0, 0)), {});  // already lifted
  ExpectEvents(Feed(Finger(SDL_FINGERUP, kNegative, 0, 0)), {{T::TouchUp, "", 1}});
}

TEST_F(SdlEventTranslatorTest, FocusLossForgetsFingersAlreadyCancelled) {
  Feed(Finger(SDL_FINGERDOWN, 5, 0.5f, 0.5f));
  // The held finger gets no TouchUp of its own; FocusLost is the single event, and whoever
  // receives it has to drop the touches.
  ExpectEvents(Feed(Window(SDL_WINDOWEVENT_FOCUS_LOST)), {{T::FocusLost, ""}});
  // The finger's id is gone, so its later movement and lift have nothing to refer to and are
  // swallowed until it touches down anew.
  ExpectEvents(Feed(Finger(SDL_FINGERMOTION, 5, 0.6f, 0.5f)), {});
  ExpectEvents(Feed(Finger(SDL_FINGERUP, 5, 0.6f, 0.5f)), {});
}

TEST_F(SdlEventTranslatorTest, UnpluggedControllerLetsGoOfWhatItHeld) {
  // These calls build up what controller 1 holds: A stays down, B is pressed and released, leftx
  // stays pushed and lefty returns to 0. Their results are not looked at here.
  Feed(Button(SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLER_BUTTON_A, 1));
  Feed(Button(SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLER_BUTTON_B, 1));
  Feed(Button(SDL_CONTROLLERBUTTONUP, SDL_CONTROLLER_BUTTON_B, 1));
  Feed(Axis(SDL_CONTROLLER_AXIS_LEFTX, 20000, 1));
  Feed(Axis(SDL_CONTROLLER_AXIS_LEFTY, 20000, 1));
  Feed(Axis(SDL_CONTROLLER_AXIS_LEFTY, 0, 1));                         // back at rest
  Feed(Button(SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLER_BUTTON_X, 2));  // another controller
  // Just A and leftx are still active, so B and lefty get no event. Buttons are expected before
  // axes, and an axis is let go by reporting the value 0.
  ExpectEvents(Feed(Removed(1)), {{T::PadButtonUp, "a"}, {T::PadAxis, "leftx", 0, {-1, -1}, 0}});
  ExpectEvents(Feed(Removed(1)), {});  // nothing is released twice
  // Controller 2's X outlived the removal of controller 1, so what is held is kept per controller.
  // The event's id is 0 for this one too.
  ExpectEvents(Feed(Removed(2)), {{T::PadButtonUp, "x"}});
}

}  // namespace
}  // namespace hb
