/*
 * Checks that the level tool accepts a sound level and names what is wrong with a broken one. One
 * small box, written as text, is parsed, built and checked; the broken levels are single edits of
 * it, and their complaint is compared. Further tests look at the relations found between tapes and
 * parts, at the tapes laid from a seed, and at the mesh of a cut ring.
 */
#include "leveltool/tapes/Checker.h"

#include "leveltool/tapes/Taper.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace peelbox::leveltool {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// B crosses A on the front, and the lid covers C.
constexpr std::string_view Sound = R"(name Box
topic Tests
box Body 4 3 3 split 2 1 1
box Lid 4 .5 3 at 0 1.75 0
tape A red at 0 0 -1.5 along 1 0 0 length 2.4
tape B blue at .6 0 -1.5 along 0 1 0 length 1.6
tape C red at 0 1.5 0 along 1 0 0 length 2 before Lid
tape D blue at 2 1.5 0 along 0 1 0 length 1.8
tape E red at 0 0 1.5 along 1 0 0 length 2
tape F blue at 0 -1.5 0 along 1 0 0 length 2
)";

// Replaces the first match, which must exist, or appends when there is nothing to replace. The
// sound level has ten lines and ends with a line break, so appended text forms the eleventh.
std::string Edited(std::string_view from, std::string_view to) {
    std::string text(Sound);
    return from.empty() ? text.append(to) : text.replace(text.find(from), from.size(), to);
}

// Gives every complaint of the checker, or the message of the error that stopped the parsing or
// building. A sound level gives an empty text.
std::string Problems(std::string_view text) {
    try {
        return fmt::format("{}", fmt::join(CheckLevel(BuildLevel(ParseLevel(text))), "\n"));
    } catch (const LevelError& error) {
        return error.what();
    }
}

// An unknown name gives the number of tapes, which is no valid index, so callers must name a tape
// of the level.
size_t Index(const Level& level, std::string_view tape) {
    return std::ranges::find(level.tapes, tape, &Tape::name) - level.tapes.begin();
}

TEST(CheckerTest, RelationsFollowFromTheGeometry) {
    const Level level = BuildLevel(ParseLevel(Sound));
    EXPECT_THAT(CheckLevel(level), IsEmpty());
    const auto tape = [&](std::string_view name) -> const Tape& { return level.tapes[Index(level, name)]; };

    EXPECT_THAT(tape("A").above, ElementsAre(Index(level, "B")));
    EXPECT_GT(tape("B").layer, tape("A").layer);
    // The body is split at x 0, and A reaches from -1.2 to 1.2, so it holds both halves.
    EXPECT_THAT(tape("A").holds, ElementsAre(0, 1));
    EXPECT_THAT(tape("C").blockers, ElementsAre(level.model.IndexOf("Lid")));
    // D runs up the side from y 0.6 to 2.4, but the lid's top is at 2, so its last 0.4 bends over
    // the edge.
    EXPECT_TRUE(tape("D").ribbon.TurnsCorner());
    EXPECT_NEAR(tape("D").ribbon.Length(), 1.8f * level.model.scale, 0.02f);

    Progress progress(level);
    // A lies under B and C under the lid, which leaves B, D, E and F. Peeling D lets the lid go,
    // and that frees C.
    EXPECT_EQ(progress.FreeTapes().size(), 4);
    progress.Peel(Index(level, "D"));
    EXPECT_THAT(progress.FreeTapes(), testing::Contains(Index(level, "C")));
}

TEST(CheckerTest, RefusesBrokenLevelsAndSaysWhy) {
    struct Case {
        std::string_view from;
        std::string_view to;
        std::string_view complaint;
    };
    // The body ends at x -2: Knob, from -3 to -2, touches it but has no tape, while Moon ends at
    // -3.5. E at a length of 4.2 reaches 2.1 to each side, just past the corner at 2. The line
    // break in two of the searches keeps them off A, whose length also starts with 2.
    const Case cases[] = {
        {"F blue", "F red", "4 red tapes, which is not a multiple of 3"},
        {"tape F", "tape A", "tape A: the name is taken"},
        {"box Lid", "box GiftLid", "tape C: there is no part \"Lid\""},
        {"", "box Giftwrap 1 at -2.5 0 0", "part Giftwrap: the game would take it for the gift"},
        {"", "box Knob 1 at -2.5 0 0", "part Knob: has no tape"},
        {"", "box Moon 1 at -4 0 0", "part Moon: floats apart"},
        {"at 0 0 1.5", "at 0 0 2.5", "tape E: has its middle away from the board"},
        {"at 0 0 1.5", "at 0 -1.45 1.5", "tape E: has an edge in the air"},
        {"1.5 along 1 0 0 length 2\n", "1.5 along 1 0 0 length 4.2\n", "tape E: ends on an edge"},
        {"at .6 0 -1.5", "at .6 .7 -1.5", "tape B: touches A without going right across it"},
        {"1.5 along 1 0 0 length 2\n", "1.5 along 1 0 0 length 2 before Patch\nbox Patch 1 at .5 0 1.02\n",
         "tape E: shows through Patch"},
        {"", "width .2", "too small for a finger"},
        {"", "tutorial", "the tutorial needs a part Center_3"},
        {"", "stuck 10 5 2", "its minimum above its maximum"},
        {"topic Tests", "", "needs a name and a topic"},
        {"4 .5 3", "4 -.5 3", "line 4: expected a number above 0, not \"-.5\""},
        {"F blue", "F mauve", "line 10: expected a tape colour"},
        {"", "print front unicorn 1", "line 11: expected rect, oval"},
        {"", "box Thin 1 hollow .6", "line 11: the walls leave no cavity"},
    };
    for (const auto& [from, to, complaint] : cases)
        EXPECT_THAT(Problems(Edited(from, to)), HasSubstr(std::string(complaint))) << to;
}

TEST(CheckerTest, RefusesACycleAndListsThatDisagree) {
    Level level = BuildLevel(ParseLevel(Sound));
    // B already lies over A, so now each waits for the other. Only one of B's lists is changed,
    // which is why the two tapes also disagree.
    level.tapes[Index(level, "B")].above.push_back(Index(level, "A"));
    EXPECT_THAT(CheckLevel(level), testing::IsSupersetOf({"tape A: never comes free",
                                                          "tape B: it and A disagree on which lies over which"}));
}

TEST(TaperTest, TheSameSeedLaysTheSameSoundTapes) {
    const auto taped = [](std::string_view seed) {
        // The six tapes written by hand are still in this text, but the result has nine: the laid
        // tapes take their place.
        const std::string bare = Edited("", "taping 9 colours 3 seed " + std::string(seed));
        return WithTapes(bare, TapeModel(ParseLevel(bare)));
    };
    const std::string text = taped("1");
    EXPECT_EQ(ParseLevel(text).tapes.size(), 9);
    EXPECT_EQ(Problems(text), "");
    EXPECT_EQ(taped("1"), text);
    EXPECT_NE(ParseLevel(taped("2")).tapes[0].middle, ParseLevel(text).tapes[0].middle);
}

TEST(ModelTest, ACutThroughARingLeavesItsHoleOpen) {
    const Model model = BuildModel(ParseLevel("ring Hoop 4 1 hole 2 split 2 1 1"));
    // The hole is 2 wide, so its wall is 1 from the centre. A triangle that closed the hole at the
    // cut would come nearer than 0.9.
    for (const Triangle& triangle : model.parts[0].Skin())
        ASSERT_GT(DistanceTo(triangle, Vec3(0)), 0.9f * model.scale);
}

} // namespace
} // namespace peelbox::leveltool
