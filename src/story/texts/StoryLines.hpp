#pragma once
#include <array>
#include <string_view>

namespace hb {

/// The lines of the story sequences in one language, one array per sequence, named after the
/// sequence's timed routine. Each array holds the sequence's lines in the order they are
/// spoken; who says each one and how long it stays is the sequence's step table
/// (StorySequences.cpp), the same in every language. A pause takes no line.
struct StoryLines {
  std::array<std::string_view, 7> Intro;  // the narrator over the intro's pictures
  std::array<std::string_view, 3> TestoStanzaInsanguinata;
  std::array<std::string_view, 3> Zombi1;
  std::array<std::string_view, 2> DonnaMortaT;
  std::array<std::string_view, 1> DonnaMortaT2;
  std::array<std::string_view, 5> ArmaText;  // one remark of five, drawn on taking a weapon
  std::array<std::string_view, 4> Boss1;
  std::array<std::string_view, 6> Boss1Dex;  // English, Italian and Spanish only
  std::array<std::string_view, 4> OctoBossone;
  std::array<std::string_view, 4> OctoEnd;
  std::array<std::string_view, 3> Orda;
  std::array<std::string_view, 3> OrdaLvl8;
  std::array<std::string_view, 2> OrdaLvl8_2;
  std::array<std::string_view, 3> Equip;
  std::array<std::string_view, 3> SerraD;
  std::array<std::string_view, 4> Pianta;
  std::array<std::string_view, 2> PiantaD;
  std::array<std::string_view, 14> PrimoI;
  std::array<std::string_view, 23> FinalBossEENd;
  std::array<std::string_view, 2> Ultimo;
  std::array<std::string_view, 2> UltimoPlayer;
  std::array<std::string_view, 34> Dottore1;
  std::array<std::string_view, 11> Dottore2;  // its four variants one after the other: 4, 2, 3, 2
  std::array<std::string_view, 14> DottoreLV5;
  std::array<std::string_view, 12> DottoreLV8;
  std::array<std::string_view, 3> DottoreLV82;
  std::array<std::string_view, 20> DottoreLV9;
  std::array<std::string_view, 24> DipLV3;
  std::array<std::string_view, 21> DipLV7;
};

}  // namespace hb
