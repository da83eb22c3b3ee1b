#pragma once

#include "game/trays/rules/Routing.h"

#include <memory>

namespace peelbox {

/// What one level's reservations add up to. Each level has a new one, so a reservation that outlives its level is
/// harmless.
struct ReservationBook {
    PerColor tapes;
    /// By the kind of place that was found at the tap.
    int peelingIntoTray = 0;
    int peelingIntoQueue = 0;
};

/// Room in the tray area for one tape, held from the tap until the tape is routed or its peel is cancelled. While it is
/// held, routing a tape of that colour cannot fail. It gives back exactly what it took, wherever the tape ends up.
class [[nodiscard]] TapeReservation {
public:
    /// Holds nothing.
    TapeReservation() = default;
    TapeReservation(std::shared_ptr<ReservationBook> book, TapeColorName color, TapePlace place);
    TapeReservation(TapeReservation&&) noexcept = default;
    TapeReservation& operator=(TapeReservation&& other) noexcept;
    ~TapeReservation() { Release(); }

    explicit operator bool() const { return _book != nullptr; }

    /// Call it right before routing the tape: the room is then free for the routing to take.
    void Release() noexcept;

private:
    void Count(int change);

    std::shared_ptr<ReservationBook> _book;
    TapeColorName _color = TapeColorName::Red;
    TapePlace _place = TapePlace::Tray;
};

} // namespace peelbox
