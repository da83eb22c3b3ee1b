/*
 * Checks the rules that decide where tapes go and which colours new trays get. The rules are plain
 * functions over small values, so most tests are tables of cases whose name is printed when one
 * fails. Routing picks trays and queue slots, reservations keep promised room in a shared book,
 * and the colour rules weigh costs against the trays still due. No world is needed.
 */
#include "game/trays/TapeReservation.h"
#include "game/trays/rules/Layout.h"
#include "game/trays/rules/Routing.h"
#include "game/trays/rules/TrayColors.h"

#include <gmock/gmock.h>

namespace peelbox {
namespace {

using enum TapeColorName;
using std::nullopt;
using testing::ElementsAre;
using testing::FloatEq;
using testing::Pointwise;
using Trays = std::vector<TrayState>;
using Colors = std::vector<TapeColorName>;

// A colour that is listed twice counts twice, so Counts({Red, Red}) promises two red tapes.
PerColor Counts(const Colors& colors) {
    PerColor counts;
    for (const TapeColorName color : colors)
        ++counts[color];
    return counts;
}

TEST(TrayRouting, TapesTakeTheFullestTrayAndScissorsTheEmptiest) {
    // A tray is given as its colour, its number of tapes out of 3, and whether it is ready, which
    // it is unless told otherwise. No colour means locked. The answers are indices into the row.
    const struct {
        const char* name;
        Trays trays;
        std::optional<int> forRedTape;
        std::optional<int> forScissors;
    } cases[] = {
        {"by count", {{Red, 2}, {Red, 1}, {Blue, 0}}, 0, 2},
        {"equals go right", {{Red, 1}, {Red, 1}, {Blue, 2}}, 1, 1},
        {"a full one is passed over", {{Red, 2}, {Red, 3}}, 0, 0},
        {"so is one that is not ready", {{Red, 1}, {Red, 2, false}, {Blue, 0, false}}, 0, 0},
        {"locked or full", {{nullopt, 0}, {Red, 3}}, nullopt, nullopt},
    };
    for (const auto& test : cases) {
        EXPECT_EQ(ChooseTrayForTape(test.trays, Red), test.forRedTape) << test.name;
        EXPECT_EQ(ChooseTrayForScissors(test.trays), test.forScissors) << test.name;
    }
}

TEST(TrayRouting, OnePassOfQueueMovesNeverOverfillsATray) {
    const std::vector<std::optional<TapeColorName>> queue{Red, nullopt, Blue, Red, Red, Red, Red};
    // Each planned move counts at once: slot 0 fills the first tray, and slots 3 to 5 fill the
    // second, so the red tape in slot 6 stays. Blue stays too, as its tray is not ready.
    EXPECT_THAT(PlanQueueMoves(queue, Trays{{Red, 2}, {Red, 0}, {Blue, 0, false}}),
                ElementsAre(QueueMove{0, 0}, QueueMove{3, 1}, QueueMove{4, 1}, QueueMove{5, 1}));
}

TEST(TrayRouting, RoomIsWhatPromisesLeave) {
    // Red has one place left and Blue two; Green is not ready and offers none. Promised tapes use
    // up the places of their own colour first, and only the rest take slots: of two promised reds,
    // one fits the tray and the other takes the single free slot.
    const Trays trays{{Red, 2}, {Blue, 1}, {Green, 0, false}};
    const struct {
        const char* name;
        int freeSlots;
        PromisedRoom promised;
        TapeColorName color;
        std::optional<TapePlace> place;
    } cases[] = {
        {"a tray needs no slot", 0, {}, Red, TapePlace::Tray},
        {"its last place is promised", 1, {Counts({Red})}, Red, TapePlace::Queue},
        {"and so is the last slot", 1, {Counts({Red, Red})}, Yellow, nullopt},
        {"promises that trays cover take no slot", 1, {Counts({Red, Blue, Blue})}, Yellow, TapePlace::Queue},
        {"a tray that is still dropping has no room", 0, {}, Green, nullopt},
        {"swept tapes keep their slots", 2, {.slots = 2}, Yellow, nullopt},
        {"but no tray's place", 2, {.slots = 2}, Blue, TapePlace::Tray},
    };
    for (const auto& test : cases)
        EXPECT_EQ(FindRoomForTape(trays, test.freeSlots, test.promised, test.color), test.place) << test.name;
}

TEST(TapeReservation, GivesBackItsOwnCounterExactlyOnce) {
    const auto book = std::make_shared<ReservationBook>();
    {
        TapeReservation kept(book, Red, TapePlace::Tray);
        TapeReservation other(book, Blue, TapePlace::Queue);
        EXPECT_EQ(book->tapes, Counts({Red, Blue}));

        // The assignment first gives back the red tape that kept held, then takes over the blue
        // one. The emptied source must not give blue back again when it is destroyed.
        kept = std::move(other);
        EXPECT_EQ(book->tapes, Counts({Blue}));
        EXPECT_EQ(std::pair(book->peelingIntoTray, book->peelingIntoQueue), std::pair(0, 1));
        kept.Release();
        EXPECT_FALSE(kept);
        // Never released by hand: the end of the scope has to give it back.
        const TapeReservation cancelled(book, Green, TapePlace::Tray);
    }
    EXPECT_EQ(book->tapes, PerColor());
    EXPECT_EQ(std::pair(book->peelingIntoTray, book->peelingIntoQueue), std::pair(0, 0));
}

TEST(TrayColors, CountsOnlyWholeTrays) {
    // Two blue, five red and two green tapes. Three make a tray, so only red fills one, and its
    // two spare tapes count for nothing.
    const Colors tapes{Blue, Red, Blue, Red, Red, Red, Red, Green, Green};
    EXPECT_EQ(CountTraysPerColor(tapes), Counts({Red}));
    EXPECT_THAT(CostsByTapeCount(tapes),
                ElementsAre(TrayColorCost{Blue, 2}, TrayColorCost{Green, 2}, TrayColorCost{Red, 5}));
    // Green has tapes but no tray left, so it is dropped.
    EXPECT_THAT(ColorsWithTraysLeft(tapes, Counts({Red, Blue})), ElementsAre(Blue, Red));
}

TEST(TrayColors, StuckPointIsTheLatestReachedOrElseTheLast) {
    // Each point holds a percentage, a lower and an upper cost, and a priority that is 0 unless
    // given. Of the two points at 50 the second is expected; 10 lies before them all and gets the
    // last one.
    const std::vector<LevelProgress> points{{20, 0, 1}, {50, 3, 9}, {50, 4, 4, 1}, {100, 7, 7}};
    const std::pair<int, int> percentToPoint[] = {{20, 0}, {49, 0}, {50, 2}, {100, 2}, {10, 3}};
    for (const auto& [percent, index] : percentToPoint)
        EXPECT_EQ(StuckPointAt(points, percent), points[index]) << percent;
    EXPECT_EQ(StuckPointAt({}, 50), nullopt);
}

TEST(TrayColors, NewTrayTakesTheCheapestColorThatTheBandAllows) {
    // Green is the cheapest but is missing from the trays left, so Red at 1 is the usual answer.
    // No cost lies from 4 to 7, which makes that band empty; with a priority its upper end no
    // longer holds, and Purple at 8 fits.
    const std::vector<TrayColorCost> costs{{Green, 0}, {Red, 1}, {Yellow, 3}, {Blue, 3}, {Purple, 8}};
    const Colors all{Red, Yellow, Blue, Purple};
    const struct {
        const char* name;
        std::optional<LevelProgress> band;
        Colors excluded;
        Colors inPlay;
        std::optional<TapeColorName> color;
    } cases[] = {
        {"green has no tray left", nullopt, {}, all, Red},
        {"excluded", nullopt, {Red}, all, Yellow},
        {"the band's ends count", LevelProgress{0, 3, 3}, {}, all, Yellow},
        {"an empty band is ignored", LevelProgress{0, 4, 7}, {}, all, Red},
        {"a priority lifts its upper end", LevelProgress{0, 4, 7, 1}, {}, all, Purple},
        {"in play first, within the band", LevelProgress{0, 3, 3}, {}, {Red, Blue}, Blue},
        {"but the band before that", LevelProgress{0, 3, 3}, {}, {Red}, Yellow},
        {"nothing in play", nullopt, {}, {}, Red},
        {"nothing left", nullopt, all, all, nullopt},
    };
    for (const auto& test : cases) {
        const auto choice = ChooseTrayColor(costs, Counts(all), test.band, test.excluded, test.inPlay);
        EXPECT_EQ(choice ? std::optional(choice->color) : nullopt, test.color) << test.name;
    }
    // The number is a lower limit on the cost: 2 passes over Red at 1 and takes Yellow at 3, while
    // 9 is more than even Purple costs.
    EXPECT_EQ(ChooseUnlockedTrayColor(costs, all, 2), Yellow);
    EXPECT_EQ(ChooseUnlockedTrayColor(costs, all, 9), nullopt);
}

TEST(TrayLayout, OnlyAShortRowClosesRanks) {
    const struct {
        int trays;
        int level;
        std::vector<float> xs;
    } cases[] = {{1, 1, {0}}, {2, 1, {}}, {0, 2, {}}, {2, 2, {-0.62f, 0.62f}}, {3, 2, {-1.24f, 0, 1.24f}}, {4, 2, {}}};
    for (const auto& test : cases)
        EXPECT_THAT(GetNewTrayTargetXs(test.trays, test.level), Pointwise(FloatEq(), test.xs)) << test.trays;
}

} // namespace
} // namespace peelbox
