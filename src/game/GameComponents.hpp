#pragma once

namespace hb {

/// Registers every component type of the game with its execution priority. Safe to call more
/// than once. The priorities are listed in docs/execution-order.md.
void RegisterGameComponents();

}  // namespace hb
