#pragma once

namespace hb {

/// The level of the mix a source plays at. Templates give it as its number.
enum class AudioBus {
  Effects = 0,  ///< world and interface sounds
  Music = 1,    ///< music tracks: never spatial, under the effects
};

}  // namespace hb
