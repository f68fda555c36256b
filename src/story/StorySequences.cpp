/*
 * Keeps the script of the story sequences as compile-time data and answers lookups on it. Small
 * arrays of steps hold speakers, waits and calls; kAll joins them to starter and routine names,
 * closing actions and a function that picks the texts out of one language's StoryLines. Nothing is
 * played here. A line step carries neither text nor index, so steps and texts pair up purely by
 * order: adding, removing or moving a Say needs the same change in the texts of each language that
 * speaks the sequence. The data is constant, so lookups need no set-up and share no changing
 * state.
 */
#include "story/StorySequences.hpp"

#include <array>

#include "story/texts/StoryLines.hpp"

namespace hb {

namespace {

using enum Speaker;
using Lines = std::span<const std::string_view>;

// Whose component a closing action calls on, by type name: they belong to the floors' bosses
// and characters, and a scene without one simply skips the call.
constexpr std::string_view kPlayer = "PlayerMove";
// These names are matched as text. Since a missing component is skipped without complaint, a
// misspelt name would simply make the call do nothing.
constexpr std::string_view kDoctor = "Altri_Soggetti";
// Shared by the closings of both employee conversations, floor 3 and floor 7.
constexpr std::string_view kEmployee = "Dipendente_Script";
constexpr std::string_view kFinalBoss = "Final_Boss";
// Used only when the slime boss is dead, by the closing actions of DeadBoss.
constexpr std::string_view kSlimeRoom = "AttivaSlimeETombini";
constexpr std::string_view kIntro = "IntroDialogue";

// Bits 1 to 4 give 2 + 4 + 8 + 16 = 30; bit 0, English, stays clear.
constexpr uint8_t kAllButEnglish = Lang(1) | Lang(2) | Lang(3) | Lang(4);

// ---- the intro's narration: fixed waits, pictures changed between lines -------------------
constexpr StoryStep kIntro_[] = {
    Pause(Narrator, Fixed(3)),
    Say(Narrator, Fixed(3)),
    Say(Narrator, Fixed(5)),
    Say(Narrator, Fixed(4)),
    Call(kIntro, "Anim1"),
    Say(Narrator, Fixed(4)),
    Say(Narrator, Fixed(4)),
    Call(kIntro, "Anim2"),
    Say(Narrator, Fixed(4)),
    Say(Narrator, Fixed(4)),
    // The translations run longer: their last line gets a further four seconds.
    Pause(Narrator, Fixed(4), kAllButEnglish),
};

// ---- the first floors' monologues -----------------------------------------------------------
constexpr StoryStep kStanza[] = {Say(Player, V(1)), Say(Player, V(0.5f)), Say(Player, V(2))};
// V adds to the base wait of the subtitle speed. With a base of 2 s, these lines stay 2.5, 2.5 and
// 3 s, 8 s in all; a Fixed wait would ignore the base.
constexpr StoryStep kZombi1[] = {Say(Player, V(0.5f)), Say(Player, V(0.5f)), Say(Player, V(1))};
// The full reaction of two lines. Its closing sets WomanSeen, which is what sends later visits to
// the single line of kDonna2.
constexpr StoryStep kDonna[] = {Say(Player, V(1.5f)), Say(Player, V(0.5f))};
constexpr StoryStep kDonnaEnd[] = {Do(StoryHook::WomanSeen),
                                   Call("DestroyObjTrigger", "attivacoll")};
// The opening pause is fixed, so these two seconds of silence are the same at each subtitle speed,
// while the line after them follows the speed.
constexpr StoryStep kDonna2[] = {Pause(Player, Fixed(2)), Say(Player, V(1.5f))};

// ---- a weapon taken with a remark: one of five ------------------------------------------------
constexpr StoryStep kArmaOne[] = {Say(Player, V(2.5f))};
// The draw is made among the entries of this array, so the same one-line script is listed five
// times to give five remarks. They share their timing and differ only in text: the first entry
// speaks text 0, the last text 4. A sixth remark needs a sixth entry as well as a sixth text.
constexpr std::span<const StoryStep> kArmaVariants[] = {kArmaOne, kArmaOne, kArmaOne, kArmaOne,
                                                        kArmaOne};

// ---- the slime boss -----------------------------------------------------------------------
constexpr StoryStep kBoss1[] = {Say(Player, Fixed(0.8f)), Say(Player, V(0.5f)),
                                Say(Player, V(0.5f)), Say(Player, V(0.5f))};
// Six lines after a short silence. The negative extras shorten the base wait: with a base of 2 s,
// V(-0.5f) lasts 1.5 s.
constexpr StoryStep kBoss1Dex[] = {
    Pause(Player, V(-0.5f)), Say(Player, V(0.5f)), Say(Player, V(0.5f)), Say(Player, V(-0.5f)),
    Say(Player, V(-0.5f)),   Say(Player, V(0.5f)), Say(Player, V(1))};
// DeadBoss freezes the player, so the release has to be in the closing actions. They run even in
// the languages where the sequence is silent, so the player gets his controls back there too.
constexpr StoryStep kBoss1DexEnd[] = {Do(StoryHook::ReleasePlayer), Call(kSlimeRoom, "Sound"),
                                      Call(kSlimeRoom, "RiattivaTombini")};

// ---- the octopus boss -----------------------------------------------------------------------
constexpr StoryStep kOctoStart[] = {Pause(Player, V(-0.5f)), Say(Player, Fixed(0.8f)),
                                    Say(Player, V(0.5f)), Say(Player, V(0.5f)),
                                    Say(Player, V(0.5f))};
// The opening pause empties the player's slot and gives half a second less than the base wait
// before the first line, which has a fixed length of one second.
constexpr StoryStep kOctoEnd[] = {Pause(Player, V(-0.5f)), Say(Player, Fixed(1)),
                                  Say(Player, V(0.5f)), Say(Player, V(0.5f)), Say(Player, V(0.5f))};
// Shared by both octopus and both plant sequences. An entry that sets freezes needs a
// ReleasePlayer in its closing, because the end of the steps does not itself imply one.
constexpr StoryStep kRelease[] = {Do(StoryHook::ReleasePlayer)};

// ---- after a horde ------------------------------------------------------------------------
constexpr StoryStep kOrda[] = {Say(Player, V(-0.5f)), Say(Player, V(-0.5f)), Say(Player, V(1.5f))};
// Has the same waits as kOrda, but its first step is a silence instead of a line. With a base of 2
// s both take 1.5 + 1.5 + 3.5 = 6.5 s, yet this one needs two texts and kOrda three.
constexpr StoryStep kOrda8_2[] = {Pause(Player, V(-0.5f)), Say(Player, V(-0.5f)),
                                  Say(Player, V(1.5f))};

// ---- zones that start a monologue ----------------------------------------------------------
constexpr StoryStep kEquip[] = {Say(Player, V(-0.5f)), Say(Player, V(-0.5f)), Say(Player, V(1))};
// Waits differ from kEquip although both have three lines, so the two zones cannot share one array
// the way the two horde endings share kOrda.
constexpr StoryStep kSerra[] = {Say(Player, V(1.5f)), Say(Player, V(0.5f)), Say(Player, V(1.5f))};

// ---- the plant boss -----------------------------------------------------------------------
constexpr StoryStep kPianta[] = {Say(Player, V(1.5f)), Say(Player, V(1)), Say(Player, V(1.5f)),
                                 Say(Player, V(1.5f))};
// Only two lines, both with the long extra; the player is held during them and let go by kRelease.
constexpr StoryStep kPiantaD[] = {Say(Player, V(1.5f)), Say(Player, V(1.5f))};

// ---- the final boss -----------------------------------------------------------------------
constexpr StoryStep kPrimoI[] = {
    Say(Player, V(0.5f)),    Say(BossRobot, V(0.5f)), Say(BossRobot, V(0.5f)),
    Say(BossRobot, V(0.5f)), Say(BossRobot, V(0.5f)), Say(Player, V(0.5f)),
    Say(Player, V(0.5f)),    Say(Player, V(1.5f)),    Say(Player, V(1.5f)),
    Say(Player, V(1.5f)),    Say(Player, V(1.5f)),    Say(BossRobot, V(0.5f)),
    Say(BossRobot, V(0.5f)), Say(BossRobot, V(0.5f)),
};
// The boss acts only once all fourteen lines are over, since closing actions follow the steps.
constexpr StoryStep kPrimoIEnd[] = {Call(kFinalBoss, "AvviaImpatto")};

// The Director out of his wrecked robot tells the player why, then walks off to his ship.
constexpr StoryStep kFinalEnd[] = {
    Say(Boss, V()),       Say(Player, V(1.5f)), Say(Boss, V(1.5f)), Say(Boss, V(1.5f)),
    Say(Boss, V()),       Say(Boss, V(1.5f)),   Say(Boss, V(1.5f)), Say(Boss, V(1.5f)),
    Say(Player, V(1.5f)), Say(Boss, V(1.5f)),   Say(Boss, V(1.5f)), Say(Boss, V(1.5f)),
    Say(Player, V(1.5f)), Say(Boss, V(1.5f)),   Say(Boss, V(1.5f)), Say(Player, V(1.5f)),
    Say(Boss, V(0.5f)),   Say(Boss, V(1.5f)),   Say(Boss, V(1.5f)), Say(Player, V(0.5f)),
    Say(Boss, V()),       Say(Boss, V(1.5f)),   Say(Boss, V(1.5f)),
};
// Follows the 23 lines of kFinalEnd. That entry clears the player's slot alone, so the Boss's last
// line is not emptied by the end of the block.
constexpr StoryStep kFinalEndEnd[] = {Call(kFinalBoss, "Riattiva")};
// The player has no line in this sequence, so his slot is emptied by a hook before the Boss
// speaks.
constexpr StoryStep kUltimo[] = {Do(StoryHook::ClearPlayer), Say(Boss, V(0.5f)),
                                 Say(Boss, V(0.5f))};
// The entry that uses this has clearAtEnd = 0, so no slot is emptied at the end and the last words
// are left on screen.
constexpr StoryStep kUltimoEnd[] = {Call(kFinalBoss, "Finish")};
// A separate sequence with its own starter, not a continuation of kUltimo. It has no closing
// actions and keeps the default clearing.
constexpr StoryStep kUltimoPlayer[] = {Say(Player, V(-0.5f)), Say(Player, V(-0.5f))};

// ---- the doctor ---------------------------------------------------------------------------
// The first meeting: he tells what the Director did, then comes along.
constexpr StoryStep kDottore1[] = {
    Pause(Doctor, V(0.5f)), Say(Doctor, V(0.5f)),  Say(Player, V(0.5f)),  Say(Doctor, V(0.5f)),
    Say(Doctor, V(0.5f)),   Say(Player, V(-0.5f)), Say(Doctor, V(0.5f)),  Say(Player, V(0.5f)),
    Say(Player, V(0.5f)),   Say(Doctor, V()),      Say(Player, V(-0.5f)), Pause(Player, V(0.5f)),
    Say(Doctor, V(1)),      Say(Player, V(0.5f)),  Say(Doctor, V(0.5f)),  Say(Player, V()),
    Say(Doctor, V(0.5f)),   Say(Doctor, V(0.5f)),  Say(Doctor, V(1)),     Say(Player, V(-0.5f)),
    Say(Doctor, V(1)),      Say(Player, V(0.5f)),  Say(Doctor, V(1)),     Pause(Doctor, V(2.5f)),
    Say(Doctor, V(0.5f)),   Say(Doctor, V(1)),     Say(Doctor, V(0.5f)),  Say(Doctor, V(1.5f)),
    Say(Player, V(0.5f)),   Say(Doctor, V(0.5f)),  Say(Doctor, V(0.5f)),  Pause(Doctor, V(0.5f)),
    Say(Player, V(0.5f)),   Say(Doctor, V(1)),     Say(Doctor, V(0.5f)),  Say(Player, V(0.5f)),
    Say(Doctor, V(1)),      Say(Player, V(1.5f)),
};
// Shared by the first meeting and the floor 5, 8 and 9 conversations. The short one at the inner
// garden door has no closing, so StopDialogueDoc1 is not called after it.
constexpr StoryStep kDoctorEnd[] = {Call(kDoctor, "StopDialogueDoc1")};

// The doctor hurrying a player who lags behind: one of four short exchanges.
constexpr StoryStep kLag0[] = {Say(Doctor, V(0.5f)), Say(Doctor, V(0.5f)), Say(Doctor, V()),
                               Say(Player, V(-0.5f))};
// Texts 4 and 5 of the eleven, counting from 0, because kLag0 takes the first four.
constexpr StoryStep kLag1[] = {Say(Doctor, V()), Say(Doctor, V())};
// Starts at text 6, after 4 + 2 lines, and takes three.
constexpr StoryStep kLag2[] = {Say(Doctor, V(0.5f)), Say(Doctor, V()), Say(Player, V(-0.5f))};
// Takes the last two texts, 9 and 10.
constexpr StoryStep kLag3[] = {Say(Doctor, V(0.5f)), Say(Doctor, V())};
// The order here fixes where each variant's texts begin: 0, 4, 6 and 9. Reordering the variants,
// or changing the line count of one, shifts the texts of those after it.
constexpr std::span<const StoryStep> kLagVariants[] = {kLag0, kLag1, kLag2, kLag3};

// Floor 5, Room A: the Director's project rooms, his droids, and the hangar ahead.
constexpr StoryStep kDottoreLV5[] = {
    Pause(Doctor, V(0.5f)), Say(Player, V(0.5f)), Say(Doctor, V(1)),    Say(Doctor, V(1)),
    Say(Player, V()),       Say(Doctor, V(0.5f)), Say(Doctor, V(0.5f)), Say(Player, V(0.5f)),
    Say(Doctor, V(1)),      Say(Player, V()),     Say(Doctor, V(0.5f)), Say(Doctor, V(0.5f)),
    Say(Player, V()),       Say(Doctor, V(0.5f)), Say(Doctor, V(1)),
};
// Floor 8, the garden: met again, then the giant plant roars as it wakes (with the sixth line).
constexpr StoryStep kDottoreLV8[] = {
    Pause(Doctor, V(0.5f)),
    Say(Doctor, V(0.5f)),
    Say(Player, V(0.5f)),
    Say(Doctor, V(0.5f)),
    Say(Doctor, V(0.5f)),
    Say(Player, V(0.5f)),
    // The roar starts as the sixth line appears.
    Call(kDoctor, "soundMonster"),
    Say(Doctor, V(0.5f)),
    Say(Player, V()),
    Say(Doctor, V(1)),
    Say(Doctor, V(1)),
    Say(Player, V(0.5f)),
    Say(Doctor, V(0.5f)),
    Say(Player, V(0.5f)),
};
// Floor 8: the doctor reaches the door of the inner garden, where the plant is.
constexpr StoryStep kDottoreLV82[] = {Pause(Doctor, V(0.5f)), Say(Doctor, V(0.5f)),
                                      Say(Player, V(0.5f)), Say(Doctor, V(0.5f))};
// Floor 9: the doctor and the floor-3 technician stay to hold the way out; the player goes on.
constexpr StoryStep kDottoreLV9[] = {
    Say(Employee, V(0.5f)), Say(Player, V(1)),      Say(Employee, V(1)),    Say(Doctor, V(0.5f)),
    Say(Player, V(1)),      Say(Employee, V(0.5f)), Say(Player, V(0.5f)),   Say(Doctor, V(1)),
    Say(Employee, V(1)),    Say(Player, V(0.5f)),   Say(Doctor, V(1)),      Say(Doctor, V(1)),
    Say(Doctor, V(1)),      Say(Player, V(0.5f)),   Say(Employee, V(0.5f)), Say(Doctor, V(1)),
    Say(Doctor, V(1)),      Say(Player, V(0.5f)),   Say(Employee, V(0.5f)), Say(Player, V(1)),
};

// ---- the employee -------------------------------------------------------------------------
// Floor 3: the technician, scared, then grateful; a silence after what she saw (none in German).
constexpr StoryStep kDipLV3[] = {
    Say(Employee, V(0.5f)), Say(Player, V(0.2f)),   Say(Employee, V(0.7f)),
    Say(Player, V(0.2f)),   Say(Employee, V(1)),    Say(Employee, V(0.7f)),
    Say(Player, V(0.2f)),   Say(Employee, V(0.7f)), Say(Employee, V(0.7f)),
    Say(Employee, V(1)),    Say(Employee, V(1.2f)), Pause(Employee, V(0.5f), Lang(4)),
    Say(Player, V(0.2f)),   Say(Employee, V(1)),    Say(Employee, V(0.7f)),
    Say(Player, V(0.5f)),   Say(Employee, V(0.7f)), Say(Employee, V(0.5f)),
    Say(Employee, V(0.7f)), Say(Player, V(0.2f)),   Say(Employee, V(0.7f)),
    Say(Employee, V(1)),    Say(Employee, V(1)),    Say(Player, V(0.5f)),
    Say(Employee, V(1.2f)),
};
// Floor 7: the gardener; the player's greeting stays a while before he answers.
constexpr StoryStep kDipLV7[] = {
    Say(Player, V(-1)),     Hold(V(0.5f)),          Say(Employee, V(-0.5f)), Say(Employee, V(1)),
    Say(Player, V(-0.5f)),  Say(Employee, V(0.5f)), Say(Employee, V(1)),     Say(Employee, V(1.5f)),
    Say(Player, V(0.5f)),   Say(Employee, V(1)),    Say(Employee, V(1)),     Say(Employee, V(1)),
    Say(Player, V()),       Say(Employee, V(1)),    Say(Employee, V(1)),     Say(Player, V(-0.5f)),
    Say(Employee, V()),     Say(Employee, V(1)),    Say(Player, V()),        Say(Employee, V(1)),
    Say(Employee, V(0.5f)), Say(Player, V(1.5f)),
};
// The employee walks off; five seconds later the camera and the controls come back.
constexpr StoryStep kEmployeeEnd[] = {Call(kEmployee, "StartDip1"), After(5),
                                      Call(kEmployee, "Restart"), Do(StoryHook::SetIdle)};

// Turns a member of StoryLines into a plain function at compile time. Each member gives a separate
// function with the same signature, so its address fits the `lines` pointer and kAll can stay
// constexpr.
template <auto Member>
Lines LinesOf(const StoryLines& l) {
  // The result is a view and copies no text, so it must not outlive the texts behind it.
  return l.*Member;
}

// Player is the first speaker, value 0, so the bit is 1 << 0 = 1.
constexpr uint8_t kPlayerSlot = SpeakerBit(Player);

// Each entry has either steps or variants, not both, and names its fields in the order
// StorySequence declares them, as the language requires. Fields left out take their defaults: idle
// remarks go off at the start and return at the end, and the used slots are emptied. Setting both
// idle flags to false, as ArmaRandom does, leaves the remarks as they were. The two employee
// entries set only idleAtEnd to false, because SetIdle in kEmployeeEnd brings the remarks back
// later, after the five-second wait and Restart.
constexpr StorySequence kAll[] = {
    {.starter = "IntroD",
     .routine = "Intro",
     .idleOff = false,
     .steps = kIntro_,
     .lines = LinesOf<&StoryLines::Intro>},
    {.starter = "StanzaInsanguinata",
     .routine = "TestoStanzaInsanguinata",
     .steps = kStanza,
     .lines = LinesOf<&StoryLines::TestoStanzaInsanguinata>},
    {.starter = "primoZombi",
     .routine = "Zombi1",
     .steps = kZombi1,
     .lines = LinesOf<&StoryLines::Zombi1>},
    {.starter = "DonnaMorta",
     .routine = "DonnaMortaT",
     .steps = kDonna,
     .closing = kDonnaEnd,
     .lines = LinesOf<&StoryLines::DonnaMortaT>},
    {.starter = "DonnaMorta2",
     .routine = "DonnaMortaT2",
     .steps = kDonna2,
     .lines = LinesOf<&StoryLines::DonnaMortaT2>},
    {.starter = "ArmaRandom",
     .routine = "ArmaText",
     .idleOff = false,
     .variants = kArmaVariants,
     .lines = LinesOf<&StoryLines::ArmaText>,
     .idleAtEnd = false},
    {.starter = "PrimoBoss",
     .routine = "Boss1",
     .idleOff = false,
     .steps = kBoss1,
     .lines = LinesOf<&StoryLines::Boss1>,
     .idleAtEnd = false},
    {.starter = "DeadBoss",
     .routine = "Boss1Dex",
     .idleOff = false,
     .freezes = true,
     .steps = kBoss1Dex,
     .closing = kBoss1DexEnd,
     .lines = LinesOf<&StoryLines::Boss1Dex>,
     .silentIn = Lang(3) | Lang(4),
     .idleAtEnd = false},
    {.starter = "OctoBoss1",
     .routine = "OctoBossone",
     .idleOff = false,
     .freezes = true,
     .steps = kOctoStart,
     .closing = kRelease,
     .lines = LinesOf<&StoryLines::OctoBossone>},
    {.starter = "OctoBossEnd",
     .routine = "OctoEnd",
     .idleOff = false,
     .steps = kOctoEnd,
     .closing = kRelease,
     .lines = LinesOf<&StoryLines::OctoEnd>},
    {.starter = "OradaEnd", .routine = "Orda", .steps = kOrda, .lines = LinesOf<&StoryLines::Orda>},
    {.starter = "OradaEndLeve8",
     .routine = "OrdaLvl8",
     .steps = kOrda,
     .lines = LinesOf<&StoryLines::OrdaLvl8>},
    {.starter = "OradaEndLeve8_2",
     .routine = "OrdaLvl8_2",
     .steps = kOrda8_2,
     .lines = LinesOf<&StoryLines::OrdaLvl8_2>},
    {.starter = "Equipaggiati",
     .routine = "Equip",
     .steps = kEquip,
     .lines = LinesOf<&StoryLines::Equip>},
    {.starter = "Serra",
     .routine = "SerraD",
     .steps = kSerra,
     .lines = LinesOf<&StoryLines::SerraD>},
    {.starter = "PiantaGigante",
     .routine = "Pianta",
     .freezes = true,
     .steps = kPianta,
     .closing = kRelease,
     .lines = LinesOf<&StoryLines::Pianta>},
    {.starter = "PiantaDeath",
     .routine = "PiantaD",
     .freezes = true,
     .steps = kPiantaD,
     .closing = kRelease,
     .lines = LinesOf<&StoryLines::PiantaD>},
    {.starter = "FinalBossPrimoImpatto",
     .routine = "PrimoI",
     .steps = kPrimoI,
     .closing = kPrimoIEnd,
     .lines = LinesOf<&StoryLines::PrimoI>},
    {.starter = "FinalBossEnd",
     .routine = "FinalBossEENd",
     .steps = kFinalEnd,
     .closing = kFinalEndEnd,
     .lines = LinesOf<&StoryLines::FinalBossEENd>,
     .clearAtEnd = kPlayerSlot},
    {.starter = "UltimoDialogo",
     .routine = "Ultimo",
     .steps = kUltimo,
     .closing = kUltimoEnd,
     .lines = LinesOf<&StoryLines::Ultimo>,
     .clearAtEnd = 0},
    {.starter = "UltimoDialogoPlayer",
     .routine = "UltimoPlayer",
     .steps = kUltimoPlayer,
     .lines = LinesOf<&StoryLines::UltimoPlayer>},
    {.starter = "PrimoDialogoDoc",
     .routine = "Dottore1",
     .steps = kDottore1,
     .closing = kDoctorEnd,
     .lines = LinesOf<&StoryLines::Dottore1>},
    {.starter = "DocDialogoFermo",
     .routine = "Dottore2",
     .variants = kLagVariants,
     .lines = LinesOf<&StoryLines::Dottore2>},
    {.starter = "LV5DialogoDoc",
     .routine = "DottoreLV5",
     .steps = kDottoreLV5,
     .closing = kDoctorEnd,
     .lines = LinesOf<&StoryLines::DottoreLV5>},
    {.starter = "DialogoDocLV8",
     .routine = "DottoreLV8",
     .steps = kDottoreLV8,
     .closing = kDoctorEnd,
     .lines = LinesOf<&StoryLines::DottoreLV8>},
    {.starter = "DialogoDocLV82",
     .routine = "DottoreLV82",
     .steps = kDottoreLV82,
     .lines = LinesOf<&StoryLines::DottoreLV82>},
    {.starter = "DialogoDocLV9",
     .routine = "DottoreLV9",
     .steps = kDottoreLV9,
     .closing = kDoctorEnd,
     .lines = LinesOf<&StoryLines::DottoreLV9>},
    {.starter = "Dipendente1LV3",
     .routine = "DipLV3",
     .steps = kDipLV3,
     .closing = kEmployeeEnd,
     .lines = LinesOf<&StoryLines::DipLV3>,
     .idleAtEnd = false},
    {.starter = "Dipendente2V7",
     .routine = "DipLV7",
     .steps = kDipLV7,
     .closing = kEmployeeEnd,
     .lines = LinesOf<&StoryLines::DipLV7>,
     .idleAtEnd = false},
};

}  // namespace

// The span looks at a constant array with static storage, so it and pointers to its entries stay
// valid for the whole run.
std::span<const StorySequence> StorySequences::All() {
  return kAll;
}

// Scans the table for an exact, case-sensitive match. Starters are unique, so the order of the
// entries does not affect the result.
const StorySequence* StorySequences::ByStarter(std::string_view starter) {
  // Iterating by reference matters: the address returned must be that of the table entry, not of a
  // loop copy.
  for (const StorySequence& s : kAll)
    if (s.starter == starter) return &s;
  // An unknown name gives null, so callers have to check before using the result.
  return nullptr;
}

// The same scan over the routine names, which are also unique. No starter doubles as a routine
// name, so passing the wrong kind of name gives null, not another sequence.
const StorySequence* StorySequences::ByRoutine(std::string_view routine) {
  for (const StorySequence& s : kAll)
    if (s.routine == routine) return &s;
  return nullptr;
}

// Gives the number of texts a language must supply for the sequence. It takes a language index,
// not a mask, and turns it into a bit with Lang. Closing actions are not counted, so a Say placed
// among them would be missed here.
int StorySequences::LineCount(const StorySequence& s, int language) {
  // For DeadBoss, silentIn is 8 + 16 = 24. Language 3 has bit 8, which is set, so the result is 0;
  // language 2 has bit 4, which is not, so its six lines are counted.
  if (s.silentIn & Lang(language)) return 0;
  // Captures the language so that the same count serves a plain sequence and each variant.
  auto count = [language](std::span<const StoryStep> steps) {
    int n = 0;
    for (const StoryStep& step : steps)
      if (step.kind == StoryStep::Kind::Line && !(step.absentIn & Lang(language))) ++n;
    // No Say in these tables carries a language mask; only pauses do. The counts therefore differ
    // between languages only through silentIn.
    return n;
  };
  // An empty variants span marks a plain sequence; one without steps as well would count as 0.
  if (s.variants.empty()) return count(s.steps);
  int n = 0;
  // Only one variant is spoken at a time, but the texts of all of them lie in one array, so the
  // counts are added up. DocDialogoFermo gives 4 + 2 + 3 + 2 = 11 and ArmaRandom gives 5 × 1 = 5.
  for (std::span<const StoryStep> v : s.variants) n += count(v);
  return n;
}

}  // namespace hb
