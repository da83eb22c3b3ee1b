/*
 * Checks how canvas content is placed: anchors, nested layouts, line breaking, text sizes and
 * animated properties. Show builds an overlay from JSON and runs a frame, so rectangles are
 * settled before Edges reads them as left, bottom, right and top. Coordinates count from the
 * bottom left of a screen 1080 wide. After a later change a test has to run frames or rebuild the
 * layout itself, unless the value is worked out on reading.
 */
#include "CanvasTest.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiTweens.h"
#include "engine/ui/input/EventSystem.h"
#include "engine/ui/text/Text.h"

using namespace engine;

namespace {

using LayoutTest = CanvasTest;

TEST_F(LayoutTest, RectanglesFollowTheirAnchorsWhenTheWindowChanges) {
    // The insets leave x from 10 to 1080 - 30 = 1050. The coin's centre is 100 left of that edge,
    // at 950, and its size of 128 comes from the sprite. It is inactive and sits under a node
    // without a RectTransform, yet must be placed like the rest.
    Show(
        R"({"name": "Bar", "RectTransform": {"anchor": "top-stretch", "pivot": "top", "height": 200, "inset": [10, 0, 30, 0]},
             "children": [{"children": [{"name": "Coin", "active": false, "Image": {"sprite": "ui/icons/coin"},
                                         "RectTransform": {"anchor": "right", "position": [-100, 0]}}]}]},
            {"name": "Safe", "SafeArea": {}})");
    EXPECT_THAT(Edges("Bar"), IsNear(Vec4(10, 1720, 1050, 1920)));
    EXPECT_THAT(Edges("Coin"), IsNear(Vec4(886, 1756, 1014, 1884)));

    // At 3:4 a unit is three quarters of a pixel.
    devices.display.size = {720, 960};
    // Given by two opposite corners, not by a corner and a size, in a screen that is now 1080 by
    // 1440.
    devices.display.safeArea = Rect{{0, 30}, {1080, 1350}};
    RunFrames();
    EXPECT_THAT(Edges("Bar"), IsNear(Vec4(7.5f, 1290, 1057.5f, 1440)));
    EXPECT_THAT(Edges("Coin"), IsNear(Vec4(934.5f, 1317, 1030.5f, 1413)));
    EXPECT_THAT(Edges("Safe"), IsNear(Vec4(0, 30, 1080, 1350)));
}

TEST_F(LayoutTest, WorldAndAnchoredPositionAgreeAndSurviveANewParent) {
    Node& canvas = Show(R"({"name": "Panel", "RectTransform": {"size": 400}, "children": [
                               {"name": "Dot", "RectTransform": {"anchor": "bottom-left", "size": 20}}]})");
    Node& dot = Named("Dot");
    // The panel is centred and 400 wide and high, so its lower left corner is at (340, 760) and
    // the dot (10, 20) away from it. Growing to 600 moves that corner to (240, 660) and takes the
    // dot along.
    dot.SetPosition({350, 780, 0});
    EXPECT_THAT(RectOf(dot).AnchoredPosition(), IsNear(Vec2(10, 20)));
    RectOf(Named("Panel")).SetSize({600, 600});
    EXPECT_THAT(dot.Position(), IsNear(Vec3(250, 680, 0)));

    // Shifts the dot to (350, 680). Under the canvas, whose corner is the origin, world and
    // anchored position are then the same.
    Named("Panel").SetLocalPosition({100, 0, 0});
    dot.SetParent(&canvas, Keep::WorldPose);
    EXPECT_THAT(RectOf(dot).AnchoredPosition(), IsNear(Vec2(350, 680)));
    // Keeps the anchored numbers and lets the place on the screen change.
    dot.SetParent(&Named("Panel"), Keep::LocalPose);
    EXPECT_THAT(RectOf(dot).AnchoredPosition(), IsNear(Vec2(350, 680)));
}

TEST_F(LayoutTest, NestedLayoutsFitTheirItemsInOnePass) {
    Show(R"({"name": "List", "RectTransform": {"anchor": "top-stretch", "pivot": "top"},
             "VerticalLayout": {"spacing": 10, "padding": 40, "stretch": true, "fitHeight": true}, "children": [
        {"name": "Ground", "Image": {}, "IgnoreLayout": {}},
        {"name": "Grid", "GridLayout": {"cellSize": [400, 100], "spacing": 20, "fitHeight": true}, "children": [
            {"name": "A", "Image": {}}, {"name": "B", "Image": {}}, {"name": "C", "Image": {}}]},
        {"name": "Row", "RectTransform": {"height": 50}, "HorizontalLayout": {"spacing": 100, "share": true}, "children": [
            {"RectTransform": {"height": 30}}, {"name": "Right", "RectTransform": {"height": 30}}]}]})");
    // The list's height is 40 + 220 + 10 + 50 + 40 = 360. Ground takes no part in that sum but
    // fills the result.
    EXPECT_THAT(Edges("Ground"), IsNear(Vec4(0, 1560, 1080, 1920)));
    // Of the 1000 units inside the padding two columns take 820, and a third would not fit. The
    // remaining 180 are split evenly, so C starts the second row at 40 + 90 = 130.
    EXPECT_THAT(Edges("C"), IsNear(Vec4(130, 1660, 530, 1760)));
    // Two equal shares of the width without the gap: (1000 - 100) / 2 = 450.
    EXPECT_THAT(Edges("Right"), IsNear(Vec4(590, 1610, 1040, 1640)));

    Named("A").SetActive(false);
    // Applies the change at once, without a frame. With A gone the grid has one row, and the list
    // shrinks by 120.
    RebuildLayout(Named("List"));
    EXPECT_THAT(Edges("C"), IsNear(Vec4(550, 1780, 950, 1880)));
    EXPECT_THAT(Edges("Ground"), IsNear(Vec4(0, 1680, 1080, 1920)));
}

TEST_F(LayoutTest, LinesBreakBetweenWordsAndCharactersButNotBeforePunctuation) {
    const Asset<Font> font = Resources().Require<Font>(Font::DefaultPath);
    // Gives the number of characters in each line; the width counts in units of one full-width
    // character.
    const auto lengths = [&](std::string_view text, float width) {
        TextLayout layout;
        EXPECT_TRUE(layout.SetText(text, *font, 0).empty());
        layout.Break(width);
        std::vector<int> letters;
        for (const TextLayout::Line& line : layout.Lines())
            letters.push_back(line.end - line.begin);
        return letters;
    };
    using testing::ElementsAre;
    EXPECT_THAT(lengths("撕下胶带吧", 3), ElementsAre(3, 2));
    // The exclamation mark may not begin a line, so it takes the character before it down with it.
    EXPECT_THAT(lengths("撕下吧！好", 3), ElementsAre(2, 3));
    // Four and five letters out of ten characters: the space at the break belongs to neither line.
    EXPECT_THAT(lengths("peel tapes", 3), ElementsAre(4, 5));
    EXPECT_THAT(lengths("a\n\nb", 9), ElementsAre(1, 0, 1));
    // Nothing fits into a width of 0, but each line still takes one character, so that breaking
    // comes to an end.
    EXPECT_THAT(lengths("∞★", 0), ElementsAre(1, 1));
}

TEST_F(LayoutTest, TextShrinksOrSizesItsRectangleAndReportsMissingCharacters) {
    Show(
        R"({"name": "Tight", "RectTransform": {"size": [200, 100]}, "Text": {"text": "撕下胶带", "fontSize": 80, "shrink": true}},
            {"name": "Fitted", "RectTransform": {}, "Text": {"text": "撕下胶带", "fontSize": 80, "fitWidth": true}},
            {"CanvasGroup": {"alpha": 0}, "Text": {"text": "faded"}},
            {"RectTransform": {"position": [2000, 0]}, "Text": {"text": "outside"}})");
    EXPECT_NEAR(Get<Text>("Tight").DrawnFontSize(), 48, 2);
    // Four full-width characters at size 80.
    EXPECT_FLOAT_EQ(RectOf(Named("Fitted")).Size().x, 320);
    // Text that is fully faded or lies off the screen does not count as visible.
    EXPECT_THAT(VisibleTexts(), testing::ElementsAre("撕下胶带", "撕下胶带"));

    // No glyph exists for the second character. It is reported once over three frames, and the
    // shorter text returns to its full size instead of staying shrunk.
    Get<Text>("Tight").SetText("撕\U0010FFFD");
    RunFrames(3);
    EXPECT_EQ(Get<Text>("Tight").DrawnFontSize(), 80);
    EXPECT_EQ(TakeErrors("U+10FFFD"), 1);
}

TEST_F(LayoutTest, ClipsAndTweensDriveCanvasProperties) {
    Show(R"({"name": "Box", "RectTransform": {"anchor": "top"}, "Image": {}, "CanvasGroup": {},
             "ClipPlayer": {"clips": {"Fade": {"tracks": {"alpha": [[0, 1], [0.1, 0.25]], "width": [[0, 0], [0.1, 40]]}}}}})");
    Get<ClipPlayer>("Box").Play("Fade");
    TweenAnchoredPosition(nullptr, RectOf(Named("Box")), Axis::Y, -120, 0.1f);
    // Twice the length of clip and tween, so the checks also show that the end values stay.
    RunSeconds(0.2f);
    EXPECT_EQ(Get<CanvasGroup>("Box").Alpha(), 0.25f);
    // The clip's alpha goes to the CanvasGroup and leaves the image on the same node alone.
    EXPECT_EQ(Get<Graphic>("Box").Alpha(), 1);
    EXPECT_THAT(Edges("Box"), IsNear(Vec4(520, 1750, 560, 1850)));
}

} // namespace
