#pragma once

#include "engine/core/Handle.h"
#include "game/trays/rules/Routing.h"

namespace peelbox {

class TapeVisual;
class TrayVisual;

/// One tray: three tapes of its colour fill it. Flights and cuts can outlast its place in the row, so it is shared.
class ColorTray {
public:
    static constexpr int MaxTapes = TapesPerTray;

    /// A locked tray.
    ColorTray() = default;
    explicit ColorTray(TapeColorName color) : _color(color) {}

    /// None while locked.
    std::optional<TapeColorName> Color() const { return _color; }
    bool IsLocked() const { return !_color; }
    /// Both empty the tray.
    void Unlock(TapeColorName color);
    void Lock();

    /// A tape counts from when it is routed here, before it lands.
    int CurrentTapeCount() const { return _currentTapeCount; }
    int EmptySlots() const { return MaxTapes - _currentTapeCount; }
    bool IsFull() const { return _currentTapeCount >= MaxTapes; }
    /// Counts one more tape unless the tray is full, and tells whether there is room for another.
    bool AddTape();
    void Reset() { _currentTapeCount = 0; }

    /// It has room for the colour, and a view that neither drops in nor closes.
    bool CanAcceptTape(TapeColorName color) const { return State().Accepts(color); }
    TrayState State() const;

    /// A tape is still flying here.
    bool IsWaitingTape() const { return !_flyingTapes.empty(); }
    /// Counts the tape, which flies until `TapeLanded`.
    void BookTape(TapeVisual& tape);
    void TapeLanded(const TapeVisual& tape);

    /// Null while the tray has no view, as when it has closed and nothing took its place.
    TrayVisual* Visual() const { return _visual; }
    void SetVisual(TrayVisual* visual);
    /// Where the view stands in the row.
    float PosX() const { return _posX; }
    void SetPosX(float x) { _posX = x; }

private:
    std::optional<TapeColorName> _color;
    int _currentTapeCount = 0;
    std::vector<engine::Handle<TapeVisual>> _flyingTapes;
    engine::Handle<TrayVisual> _visual;
    float _posX = 0;
};

} // namespace peelbox
