/*
 * Keeps a level's tally of held tape room by pairing one count up at construction with one count
 * down at release. The shared book pointer doubles as the held flag, so a move also hands over the
 * duty to count down.
 */
#include "game/trays/TapeReservation.h"

#include <utility>

namespace peelbox {

TapeReservation::TapeReservation(std::shared_ptr<ReservationBook> book, TapeColorName color, TapePlace place)
    : _book(std::move(book)), _color(color), _place(place) {
    Count(+1);
}

TapeReservation& TapeReservation::operator=(TapeReservation&& other) noexcept {
    if (this != &other) {
        // Its own room goes back first, while the old book and colour are still here to count
        // against.
        Release();
        _book = std::move(other._book);
        _color = other._color;
        _place = other._place;
    }
    return *this;
}

void TapeReservation::Release() noexcept {
    if (_book)
        Count(-1);
    _book.reset();
}

void TapeReservation::Count(int change) {
    _book->tapes[_color] += change;
    (_place == TapePlace::Tray ? _book->peelingIntoTray : _book->peelingIntoQueue) += change;
}

} // namespace peelbox
