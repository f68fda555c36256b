#pragma once
#include <cstdint>
#include <string_view>

namespace hb {

/// Whose subtitle a story line is; each speaker has its own slot in the dialogue manager.
enum class Speaker : uint8_t { Player, Doctor, Employee, BossRobot, Boss, Narrator };
inline constexpr int kSpeakerCount = 6;

/// How long a step stays before the next: the subtitle speed's base wait plus an extra (which
/// may be negative), or a fixed number of seconds whatever the speed.
struct StoryWait {
  float seconds = 0;
  bool fixed = false;
};
constexpr StoryWait V(float extra = 0) {
  return {extra, false};
}
constexpr StoryWait Fixed(float seconds) {
  return {seconds, true};
}

/// Bit of one language index (0 English ... 4 German) in a language mask.
constexpr uint8_t Lang(int index) {
  return static_cast<uint8_t>(1u << index);
}

/// Something a sequence does besides talking, by what it touches.
enum class StoryHook : uint8_t {
  None,
  SetIdle,       // idle remarks allowed again
  ClearPlayer,   // the player's slot is emptied before another speaks
  WomanSeen,     // a later visit to the body gets the short line
  FreezePlayer,  // the player is held where he stands
  ReleasePlayer  // the player moves again
};

/// One step of a story sequence. A line writes the next text of the sequence's lines into its
/// speaker's slot (emptying the slots of the others who spoke before) and waits; a pause
/// empties the slot and waits; a hold only waits, leaving the line on screen; a call runs an
/// operation of a scene component by name (nothing happens where the scene has none); a hook
/// is one of the few things the manager does itself.
struct StoryStep {
  enum class Kind : uint8_t { Line, Pause, Hold, Call, Hook };
  Kind kind = Kind::Line;
  Speaker speaker = Speaker::Player;
  StoryWait wait;
  std::string_view type, op;  // for a call
  StoryHook hook = StoryHook::None;
  uint8_t absentIn = 0;  // languages whose block leaves this step out
};

constexpr StoryStep Say(Speaker who, StoryWait wait, uint8_t absentIn = 0) {
  return {.kind = StoryStep::Kind::Line, .speaker = who, .wait = wait, .absentIn = absentIn};
}
constexpr StoryStep Pause(Speaker who, StoryWait wait, uint8_t absentIn = 0) {
  return {.kind = StoryStep::Kind::Pause, .speaker = who, .wait = wait, .absentIn = absentIn};
}
constexpr StoryStep Hold(StoryWait wait) {
  return {.kind = StoryStep::Kind::Hold, .wait = wait};
}
constexpr StoryStep Call(std::string_view type, std::string_view op) {
  return {.kind = StoryStep::Kind::Call, .type = type, .op = op};
}
constexpr StoryStep Do(StoryHook hook) {
  return {.kind = StoryStep::Kind::Hook, .hook = hook};
}
/// A wait among the closing actions.
constexpr StoryStep After(float seconds) {
  return Hold(Fixed(seconds));
}

}  // namespace hb
