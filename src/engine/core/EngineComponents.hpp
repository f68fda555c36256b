#pragma once

namespace hb {

/// Registers every component type of the engine (sprites, physics, audio, cameras...).
/// Safe to call more than once.
void RegisterEngineComponents();

}  // namespace hb
