#pragma once

#include "engine/core/Math.h"

#include <optional>

namespace peelbox {

class TapeManager;
class TapeView;

/// A picture pixel where a tap would now pick this tape and no other, as near the tape's middle as there is one.
std::optional<engine::Vec2> FindTapPoint(const TapeManager& model, const TapeView& tape);

} // namespace peelbox
