/*
 * Counts one tray's tapes and tracks those still in flight. A tape takes its place when BookTape
 * books it, not when it lands, so TapeLanded leaves the count alone.
 */
#include "game/trays/ColorTray.h"

#include "engine/core/Lists.h"
#include "game/tape/roll/TapeVisual.h"
#include "game/trays/TrayVisual.h"

namespace peelbox {

void ColorTray::Unlock(TapeColorName color) {
    Lock();
    _color = color;
}

void ColorTray::Lock() {
    _color.reset();
    _currentTapeCount = 0;
    _flyingTapes.clear();
}

bool ColorTray::AddTape() {
    if (!IsFull())
        ++_currentTapeCount;
    // Tells whether there is room for another, so the tape that fills the tray gets false too.
    return !IsFull();
}

TrayState ColorTray::State() const {
    const bool isReady = _visual && !_visual->IsPlayingAppearAnim() && !_visual->IsPlayingCompleteAnim();
    return {_color, _currentTapeCount, isReady};
}

void ColorTray::BookTape(TapeVisual& tape) {
    AddTape();
    _flyingTapes.emplace_back(&tape);
}

void ColorTray::TapeLanded(const TapeVisual& tape) {
    engine::RemoveFirst(_flyingTapes, &tape);
}

void ColorTray::SetVisual(TrayVisual* visual) {
    _visual = visual;
}

} // namespace peelbox
