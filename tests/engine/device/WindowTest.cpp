/*
 * Checks the arithmetic between window and picture, and how turns of the wheel become a two-finger
 * gesture. Sizes outside the allowed shapes get bars, and positions are mapped from the window to
 * the virtual screen inside them.
 */
#include "engine/device/desktop/Window.h"

#include "engine/device/desktop/WheelPinch.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(WindowTest, ReadsOnlySensibleSizes) {
    EXPECT_EQ(ParseWindowSize("540x960"), Size2(540, 960));
    for (const char* text : {"", "540", "540x", "540x960x2", "0x0", "-540x960", "540x99999", "widexhigh"})
        EXPECT_EQ(ParseWindowSize(text), std::nullopt) << text;
}

TEST(WindowTest, LetterboxesWhatIsTooWideOrTooTall) {
    EXPECT_EQ(LetterboxedSize({540, 960}), Size2(540, 960));
    // The picture is at most 3:4 wide, 1080 * 3 / 4 = 810, and at most 3:7 tall, 270 * 7 / 3 =
    // 630.
    EXPECT_EQ(LetterboxedSize({1920, 1080}), Size2(810, 1080));
    EXPECT_EQ(LetterboxedSize({270, 1000}), Size2(270, 630));
}

TEST(WindowTest, MapsThePictureBetweenTheBarsToTheVirtualScreen) {
    const Window window({.size = Size2(800, 400), .offscreen = true});
    EXPECT_EQ(window.ScreenSize(), Vec2(1080, 1440));
    // A height of 400 gives a picture 300 wide with bars of 250, so it spans 250 to 550. The y
    // axis is flipped.
    EXPECT_EQ(window.ToScreen({250 / 800.0f, 1}), Vec2(0, 0));
    EXPECT_EQ(window.ToScreen({550 / 800.0f, 0}), Vec2(1080, 1440));
}

TEST(WheelPinchTest, LandsMovesAndLiftsTwoFingers) {
    for (const float notches : {2.0f, -2.0f}) {
        WheelPinch pinch;
        std::vector<InputEvent> events;
        pinch.Turn(notches);
        for (int frame = 0; frame < 60; ++frame)
            pinch.Step({540, 960}, events);

        ASSERT_GT(events.size(), 4u);
        const std::size_t last = events.size() - 1;
        EXPECT_EQ(events[1].kind, InputEvent::Kind::FingerDown);
        EXPECT_EQ(events[last - 1].kind, InputEvent::Kind::FingerUp);
        const float before = glm::distance(events[0].position, events[1].position);
        const float after = glm::distance(events[last - 1].position, events[last].position);
        // Dividing by the notches makes both directions positive: fingers spread for 2 and close
        // for -2, by more than 100 either way.
        EXPECT_GT((after - before) / notches, 50);
    }
}

} // namespace
} // namespace engine
