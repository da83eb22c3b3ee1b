/*
 * Drives the UI with simulated fingers and keys and checks which button, scroll view, slider or
 * text field reacts. A test shows a scene, calls RecordClicks once its buttons exist, then presses
 * and moves with Drag, releases with Lift, or does both with Tap. Recorded names gather in a
 * shared list that Tap empties first, so a Drag and Lift after it add to that tap's result. Frames
 * run after each simulated step, since input is handled as frames pass.
 */
#include "CanvasTest.h"
#include "engine/scene/Input.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/input/Button.h"
#include "engine/ui/input/EventSystem.h"
#include "engine/ui/input/ScrollView.h"
#include "engine/ui/input/Slider.h"
#include "engine/ui/input/TextInput.h"

using namespace engine;
using testing::ElementsAre;

namespace {

constexpr Vec2 Middle{540, 960};

class PointerTest : public CanvasTest {
protected:
    void RecordClicks() {
        // Only buttons that exist at this moment are connected, so scenes have to be instantiated
        // before the call.
        for (Button* button : FindAllInScene<Button>())
            button->Clicked().Connect(button, [this, button] { clicks.push_back(button->Name()); });
    }

    /// Moves in ten frames, and leaves the finger down.
    void Drag(Vec2 from, Vec2 by) {
        devices.input.Down(from);
        RunFrames();
        for (int step = 1; step <= 10; ++step) {
            devices.input.Move(from + by * (static_cast<float>(step) / 10));
            RunFrames();
        }
    }

    void Lift() {
        devices.input.Up();
        RunFrames();
    }

    /// The button that a tap there clicks; empty for none.
    std::string Tap(Vec2 point) {
        clicks.clear();
        // A zero drag still holds the finger down for eleven frames, so a tap here is a slow one
        // without movement.
        Drag(point, {});
        Lift();
        return clicks.empty() ? "" : clicks.front();
    }

    std::vector<std::string> clicks;
};

TEST_F(PointerTest, ATapGoesToTheTopmostGraphicAndBubblesUp) {
    Show(R"({"name": "Back", "Image": {}, "Button": {}},
            {"name": "Front", "RectTransform": {"size": 200}, "CanvasGroup": {"alpha": 0}, "Button": {},
             "children": [{"name": "Face", "Image": {"color": "clear"}}]})");
    RecordClicks();
    EXPECT_EQ(Tap(Middle), "Front");
    // The offset applies to both axes; 110 is just past the front button's half size of 100.
    EXPECT_EQ(Tap(Middle + 110.0f), "Back");
    // Front has no graphic of its own, so it is not among the hits; it gets the click from its
    // child Face, which is hit although it is invisible.
    EXPECT_THAT(Events().HitsAt(Middle), ElementsAre(&Named("Face"), &Named("Back")));

    Get<CanvasGroup>("Front").SetInteractable(false);
    // A group that is not interactable still blocks: the tap ends at Face and does not fall
    // through to Back. Only refusing touches, further down, opens the way.
    EXPECT_EQ(Tap(Middle), "");
    ASSERT_EQ(ReachableButtons().size(), 1u);
    EXPECT_EQ(Tap(ReachableButtons()[0].point), "Back");
    Get<CanvasGroup>("Front").SetReceivesTouches(false);
    EXPECT_EQ(Tap(Middle), "Back");
}

TEST_F(PointerTest, OrderClipsAndHolesDecideWhatIsHit) {
    Instantiate(R"({"Canvas": {"sortingOrder": 5}, "children": [{"HoleOverlay": {"hole": "Hole", "radius": 300}},
                                                                {"name": "Hole"}]})");
    Show(
        R"({"name": "Raised", "RectTransform": {"size": 100}, "Canvas": {"sortingOrder": 1}, "Image": {}, "Button": {}},
            {"RectTransform": {"size": [1000, 400]}, "RectClip": {"inset": [0, 100, 0, 0]}, "children": [
                {"name": "Clipped", "Image": {}, "Button": {}}]})");
    RecordClicks();
    EXPECT_EQ(Tap(Middle), "Raised");
    EXPECT_EQ(Tap(Middle + Vec2(0, -150)), "Clipped");
    // The clip is 400 high and loses 100 on this side, so it ends at 100 and a tap at 150 misses,
    // though it is inside the hole.
    EXPECT_EQ(Tap(Middle + Vec2(0, 150)), "");
    // Clipped reaches out to 500 here, but the overlay's hole ends at 300, and its canvas sorts
    // above the others.
    EXPECT_EQ(Tap(Middle + Vec2(350, 0)), "");
}

TEST_F(PointerTest, AClickNeedsItsReleaseOnTheButtonWhichMayThenDestroyItself) {
    Show(R"({"name": "Close", "RectTransform": {"size": 200}, "Image": {}, "Button": {}})");
    RecordClicks();
    Get<Button>("Close").Clicked().Connect(nullptr, [this] { Named("Close").Root().Destroy(); });
    Drag(Middle, {300, 0});
    // Without a scroll view to claim the drag, the button stays pressed even with the finger 200
    // units outside it.
    EXPECT_TRUE(Get<Button>("Close").IsPressed());
    Lift();
    EXPECT_TRUE(clicks.empty());

    // A second finger rests on the button while the first one closes it. Its later release meets a
    // destroyed button and must add no click.
    devices.input.Down(Middle, 1);
    EXPECT_EQ(Tap(Middle), "Close");
    devices.input.Up(1);
    RunFrames();
    EXPECT_EQ(clicks.size(), 1u);
}

TEST_F(PointerTest, ButtonsInTheWorldCountAsUi) {
    Instantiate(
        R"({"tag": "MainCamera", "position": [0, 0, -10], "Camera": {"orthographic": true, "orthographicSize": 9.6}})");
    Instantiate(R"({"name": "Sign", "position": [2, 0, 0], "scale": 0.01, "RectTransform": {"size": 100},
                    "Canvas": {"mode": "World"}, "Image": {}, "Button": {}})");
    RecordClicks();
    EXPECT_EQ(Tap(Middle), "");
    // The camera shows 19.2 world units on 1920 pixels, 100 pixels each. The sign is one unit wide
    // around x = 2, so it covers 150 to 250 pixels right of the middle.
    Drag(Middle + Vec2(240, 0), {});
    EXPECT_TRUE(GetInput().Fingers()[0].startedOverUi);
    Lift();
    EXPECT_THAT(clicks, ElementsAre("Sign"));
}

TEST_F(PointerTest, NestedViewsShareDragsByDirectionAndADragCancelsTheClick) {
    Show(
        R"({"name": "Pages", "ScrollView": {"content": "Strip", "horizontal": true, "vertical": false, "inertia": false},
             "children": [{"name": "Strip", "RectTransform": {"size": [3000, 1920]}, "children": [
        {"name": "List", "RectTransform": {"size": 1000}, "RectClip": {}, "ScrollView": {"content": "Rows", "passCrossDrags": true},
         "children": [{"name": "Rows", "RectTransform": {"anchor": "top-stretch", "pivot": "top", "height": 3000},
                       "Image": {}, "Button": {}}]}]}]})");
    RecordClicks();
    const auto& list = Get<ScrollView>("List");
    Drag(Middle, {0, 400});
    EXPECT_FALSE(Get<Button>("Rows").IsPressed());
    // The rows can travel 3000 - 1000 = 2000 units, so dragging by 400 moves the position from 1
    // to 1 - 0.2 = 0.8.
    EXPECT_NEAR(list.NormalizedPosition().y, 0.8f, 1e-3f);
    Lift();
    RunSeconds(4);
    EXPECT_LT(list.NormalizedPosition().y, 0.5f);
    EXPECT_EQ(list.Velocity(), Vec2(0));

    const Vec2 rested = list.NormalizedPosition();
    Drag(Middle, {-300, 30});
    Lift();
    // The mostly horizontal drag passes from the list to the pages, which drop its vertical 30
    // and, having no inertia, rest exactly at -300.
    EXPECT_THAT(RectOf(Named("Strip")).AnchoredPosition(), IsNear(Vec2(-300, 0)));
    EXPECT_EQ(list.NormalizedPosition(), rested);
    EXPECT_TRUE(clicks.empty());

    Get<ScrollView>("List").SetNormalizedPosition({0, 1});
    Drag(Middle, {0, -400});
    // Pulling past the top overshoots the valid range, and the list must spring back to 1 after
    // the release.
    EXPECT_GT(list.NormalizedPosition().y, 1.05f);
    Lift();
    RunSeconds(2);
    EXPECT_NEAR(list.NormalizedPosition().y, 1, 1e-3f);
    EXPECT_EQ(Tap(Middle), "Rows");
}

TEST_F(PointerTest, ASliderFollowsTheFingerAndNotifiesWhileHidden) {
    Show(R"({"template": "kit/Slider", "RectTransform": {"size": [488, 64]}})");
    auto& slider = Get<Slider>("Slider");
    std::vector<float> values;
    slider.ValueChanged().Connect(nullptr, [&](float value) { values.push_back(value); });
    Drag(Middle + Vec2(30, 0), {100, 0});
    Lift();
    EXPECT_NEAR(slider.Value(), 0.75f, 1e-4f);
    // The finger grabs the knob 30 units off its middle and keeps that distance, so the knob ends
    // at 540 + 100 = 640 and not under the finger at 670.
    EXPECT_NEAR(Named("Knob").Position().x, 640, 0.01f);
    Tap(Middle - Vec2(240, 0));
    EXPECT_EQ(slider.Value(), 0);

    values.clear();
    Named("Slider").SetActive(false);
    slider.SetValue(7);
    slider.SetValue(1);
    // 7 is clamped to 1 and reported; setting 1 again changes nothing and stays silent.
    EXPECT_THAT(values, ElementsAre(1));
}

TEST_F(PointerTest, AnInputTakesTypingOnlyWhileItHasTheKeyboard) {
    Show(
        R"({"name": "Field", "RectTransform": {"size": 300}, "Image": {}, "TextInput": {"label": "Label", "maxLength": 3},
             "children": [{"name": "Label", "Text": {}}]})");
    const auto type = [&](const std::string& text) {
        devices.input.Type(text);
        RunFrames();
    };
    type("x");
    Tap(Middle);
    type("1\U0010FFFD关卡9");
    // The private-use character is dropped without using up the limit, and 9 would be the fourth
    // character. The limit counts characters, not bytes, of which this text has seven.
    EXPECT_THAT(VisibleTexts(), ElementsAre("1关卡"));

    devices.input.PressKey("Backspace");
    RunFrames();
    Tap({10, 10});
    // There is room for one more character after the backspace, so only the lost keyboard can keep
    // this one out.
    type("x");
    EXPECT_EQ(Get<TextInput>("Field").GetText(), "1关");
}

} // namespace
