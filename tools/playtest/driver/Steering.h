#pragma once

#include "engine/core/Math.h"

#include <optional>

namespace peelbox {

class Playtest;
class TapeManager;
class TapeView;

/// Drags the model round until a tap would pick this tape, and answers where; nothing when it shows from no side.
std::optional<engine::Vec2> BringIntoView(Playtest& game, const TapeManager& model, const TapeView& tape);

/// A short drag across the model, too quick to count as a tap.
void Nudge(Playtest& game);

} // namespace peelbox
