#pragma once

#include <string>

namespace hb::tools {

/// One finished sound file and what the sound index records about it.
struct GeneratedSound {
  std::string name;
  double seconds = 0.0;
  bool loop = false;
  bool overridden = false;  ///< copied from assets/art instead of synthesised
  double peak = 0.0;        ///< largest absolute sample, 0..1
  double lufs = 0.0;        ///< integrated loudness of the file (Loudness), synthesised sounds only
  std::string category;     ///< what kind of sound it is (its loudness window in the game's mix)
};

}  // namespace hb::tools
