#include "solver/Players.h"

#include "engine/core/Lists.h"
#include "engine/core/Random.h"

namespace peelbox::solver {

using engine::Count;
using engine::Random;

namespace {

constexpr int Restarts = 25;
constexpr int RetriesPerStart = 60;
/// A retry takes back up to this many moves.
constexpr int LongestRetreat = 30;
/// How often the search tries a move that looks bad, so that no order is out of its reach.
constexpr float Whim = 0.04f;

std::vector<int> TapesThatFitATray(const Referee& referee, const Position& position) {
    std::vector<int> tapes = position.freeTapes;
    std::erase_if(tapes, [&](int tape) { return !ChooseTrayForTape(position.trays, referee.ColorOf(tape)); });
    return tapes;
}

/// Plays on sensibly until it wins or is stuck, takes some moves back, and tries again. A loss is nearly always the
/// fault of the last few moves, among which a search of every order would drown.
class Search {
public:
    Search(Referee& referee, const Position& start, std::span<const int> shunned)
        : _referee(referee), _start(start), _shunned(shunned) {}

    std::optional<std::vector<int>> Run() {
        for (int restart = 0; restart < Restarts; ++restart) {
            Line line{.positions = {_start}};
            for (int retry = 0; retry < RetriesPerStart; ++retry) {
                Line attempt = line;
                attempt.TakeBack(_dice.Range(1, LongestRetreat + 1));
                PlayOut(attempt);
                if (attempt.positions.back().IsWon())
                    return attempt.moves;
                if (attempt.moves.size() >= line.moves.size())
                    line = std::move(attempt);
            }
        }
        return std::nullopt;
    }

private:
    /// Moves, with the position before each and after the last.
    struct Line {
        std::vector<int> moves;
        std::vector<Position> positions;

        void TakeBack(int count) {
            moves.resize(std::max(Count(moves) - count, 0));
            positions.resize(moves.size() + 1);
        }
    };

    void PlayOut(Line& line) {
        while (line.positions.back().CanMove()) {
            Position next = line.positions.back();
            const std::vector<int> tapes = GoodMoves(next, line.moves.empty() ? _shunned : std::span<const int>());
            if (tapes.empty())
                return;
            line.moves.push_back(_dice.Pick(tapes));
            _referee.Peel(next, line.moves.back());
            line.positions.push_back(std::move(next));
        }
    }

    std::vector<int> GoodMoves(const Position& position, std::span<const int> shunned) {
        const auto allowed = [&](std::vector<int> tapes) {
            std::erase_if(tapes, [&](int tape) { return engine::Contains(shunned, tape); });
            return tapes;
        };
        std::vector<int> tapes;
        if (_dice.Value() >= Whim) {
            tapes = allowed(TapesThatFitATray(_referee, position));
            if (tapes.empty())
                tapes = allowed(_referee.TapesWorthQueueing(position));
        }
        return tapes.empty() ? allowed(position.freeTapes) : tapes;
    }

    Referee& _referee;
    const Position& _start;
    std::span<const int> _shunned;
    Random _dice;
};

} // namespace

std::optional<std::vector<int>> FindWinningOrder(Referee& referee, const Position& start,
                                                 std::span<const int> shunned) {
    return Search(referee, start, shunned).Run();
}

int CasualWinRate(const Puzzle& puzzle, int plays) {
    Referee referee(puzzle);
    const Position start = referee.Start();
    Random dice;
    int wins = 0;
    for (int play = 0; play < plays; ++play) {
        Position position = start;
        while (position.CanMove()) {
            const std::vector<int> fitting = TapesThatFitATray(referee, position);
            referee.Peel(position, dice.Pick(fitting.empty() ? std::as_const(position.freeTapes) : fitting));
        }
        wins += position.IsWon() ? 1 : 0;
    }
    // Rounded down, so that 100 means every play.
    return wins * 100 / plays;
}

} // namespace peelbox::solver
