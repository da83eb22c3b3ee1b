#pragma once

#include "leveltool/Basics.h"

#include <optional>
#include <string_view>

namespace peelbox::leveltool {

constexpr int TapeColourCount = 8;

/// A board or ink colour by name, or as "#rrggbb".
std::optional<Vec3> FindTint(std::string_view word);

/// Tape colours are the values of TapeColorName, from 1.
std::optional<int> FindTapeColour(std::string_view word);
std::string_view TapeColourWord(int colour);
/// The main colour of that tape's texture.
Vec3 TapeTint(int colour);

} // namespace peelbox::leveltool
