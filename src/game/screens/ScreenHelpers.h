#pragma once

#include "game/level/Showing.h"

#include <string_view>

namespace engine {
class Component;
class RectTransform;
class Text;
} // namespace engine

// What many screens do. Whatever content left unbound is skipped.
namespace peelbox {

void ShowText(engine::Text* label, std::string_view text);
void ShowNumber(engine::Text* label, int number);
void ShowPercent(engine::Text* label, int percent);

/// Gives the rectangle of `item`'s node the anchors, pivot, size and place of `place`, one under the same parent.
void MoveOnto(engine::Component* item, const engine::RectTransform* place);

/// Fades the music out and plays a jingle.
void PlayInPlaceOfMusic(std::string_view soundId);
/// The player is at or beyond the level that a remote setting names; one of 0 or less is never reached.
bool HasReachedLevel(std::string_view remoteKey);
/// The screen's height over its width: 1 at 9:16, and more for a taller one.
float ScreenTallness();

} // namespace peelbox
