/*
 * Drives popups, buttons, scroll lists and focus routines through simulated touches. Each test
 * builds its nodes from JSON under one shared canvas, feeds touches to the scripted input device
 * and then runs frames, since a touch is handled only when a frame runs. Button clicks add up in
 * the fixture's counter, which the tests compare after letting animations run for a set time.
 */
#include "engine/ui/input/ScrollView.h"
#include "game/framework/widgets/BasePopup.h"
#include "game/framework/widgets/ScrollViewFocusFunctions.h"
#include "game/framework/widgets/UIButton.h"
#include "support/WorldTest.h"

namespace peelbox {
namespace {

using namespace engine;

constexpr Vec2 Middle{540, 960};

// Sits on the canvas, an ancestor of the list, so a drag that the list does not claim can end up
// here. Counting the ends gives one swipe for a whole gesture, however many moves it has.
struct Pages : Component, DragHandler {
    void OnBeginDrag(const PointerEvent&) override {}
    void OnDrag(const PointerEvent&) override {}
    void OnEndDrag(const PointerEvent&) override { ++swipes; }

    int swipes = 0;
};

class WidgetsTest : public WorldTest {
protected:
    Node& Place(std::string_view json) { return Instantiate(json, &canvas); }

    // The first button found in the node or below it is dereferenced unchecked, so the node must
    // contain one.
    UIButton& CountClicksOf(Node& node) {
        UIButton& button = *node.FindInChildren<UIButton>();
        button.OnClick().Connect(&node, [this] { ++clicks; });
        return button;
    }

    /// Through each point, given from the middle of the screen, and then up.
    void Touch(std::initializer_list<Vec2> path = {}, int holdFrames = 1) {
        devices.input.Down(Middle);
        RunFrames(holdFrames);
        for (const Vec2& point : path) {
            devices.input.Move(Middle + point);
            RunFrames();
        }
        devices.input.Up();
        RunFrames();
    }

    // The content is 3000 high in a 1000 high list, which leaves 2000 to scroll. The normalized
    // position is 1 at the top and 0 at the bottom. Without inertia the list stays where the
    // finger leaves it.
    ScrollView& PlaceList() {
        return *Place(R"({"RectTransform": {"size": 1000}, "Image": {},
            "EnhancedScrollRect": {"content": "Content", "inertia": false},
            "children": [{"name": "Content", "RectTransform": {"anchor": "top", "pivot": "top", "size": [1000, 3000]},
                          "children": [{"name": "Item", "RectTransform": {"anchor": "top", "position": [0, -2000]}}]}]})")
                    .Get<ScrollView>();
    }

    Node& canvas = Instantiate(R"({"Canvas": {}})");
    int clicks = 0;
};

TEST_F(WidgetsTest, APopupTakesNoClickWhileItMovesAndMovesWhileTheGameStandsStill) {
    world->SetTimeScale(0);
    Node& popup = Place(R"({"BasePopup": {}, "children": [{"template": "kit/Button"}]})");
    CountClicksOf(popup);
    // This touch falls into the opening movement, so the button must ignore it. Half a second
    // later the same touch counts, although the time scale is still 0.
    Touch();
    EXPECT_EQ(clicks, 0);
    RunSeconds(0.5f);
    Touch();
    EXPECT_EQ(clicks, 1);

    bool hidden = false;
    popup.Get<BasePopup>()->Hide([&] { hidden = true; });
    Touch();
    RunSeconds(0.5f);
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(hidden);
}

TEST_F(WidgetsTest, AHeldButtonRepeatsEverFasterAndSpringsBack) {
    Node& node = Place(R"({"template": "kit/Button", "UIButton": {"isPress": true}})");
    CountClicksOf(node);
    devices.input.Down(Middle);
    // In steps of 0.02 s, the intervals come to 0.1, 0.06 and 0.04 s.
    for (const int expected : {5, 8, 12}) {
        // Starting again from zero makes each count cover its own half second of one unbroken
        // press: 0.5 / 0.1 = 5, 0.5 / 0.06 = 8.3 and 0.5 / 0.04 = 12.5.
        clicks = 0;
        RunSeconds(0.5f);
        EXPECT_NEAR(clicks, expected, 1);
    }
    EXPECT_LT(node.LocalScale().x, 1);
    devices.input.Up();
    RunSeconds(0.3f);
    EXPECT_EQ(node.LocalScale(), Vec3(1));
}

TEST_F(WidgetsTest, ALockedButtonIsGreyAndOnlyReportsTheAttempt) {
    UIButton& button = CountClicksOf(Place(R"({"template": "kit/Button", "UIButton": {"isGray": true}})"));
    int attempts = 0;
    button.OnDisabledClick().Connect(&button, [&] { ++attempts; });
    button.SetInteractable(false);
    RunFrames(3);
    EXPECT_FALSE(button.TargetGraphic()->IsGray()) << "the grey look comes from the game data";

    Instantiate(R"({"template": "Prefabs/DataManager"})");
    // Holding for three frames still yields one reported attempt, not one per frame.
    Touch({}, 3);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(attempts, 1);
    EXPECT_TRUE(button.TargetGraphic()->IsGray());
}

TEST_F(WidgetsTest, FocusCentresAnItemOrAPointOfAListThatHangsFromItsTop) {
    ScrollView& list = PlaceList();
    const RectTransform& item = RectOf(*list.GetNode().FindDescendant("Item"));
    // The item lies 2000 below the content's top. Centring it in the list takes 2000 - 500 = 1500
    // of the 2000 available, so the end of the list does not get in the way.
    FocusOnItem(&list, &item);
    RunSeconds(0.6f);
    EXPECT_NEAR(item.ScreenCenter().y, Middle.y, 0.5f);

    // A point 1000 below the top needs a scroll of 1000 - 500 = 500, and 1 - 500 / 2000 = 0.75.
    StartRoutine(&list, FocusAtPointAsync(&list, {0, -1000}, 4));
    RunSeconds(0.3f);
    EXPECT_NEAR(list.NormalizedPosition().y, 0.75f, 0.001f);
}

TEST_F(WidgetsTest, ADragBelongsToTheListOrThePagesFromItsStart) {
    const Pages& pages = canvas.Add<Pages>();
    const ScrollView& list = PlaceList();
    // The first step is mostly sideways, which gives the gesture to the pages. The long vertical
    // step after it must not move the list.
    Touch({{60, 10}, {70, 300}});
    EXPECT_EQ(pages.swipes, 1);
    EXPECT_FLOAT_EQ(list.NormalizedPosition().y, 1);

    // Now the first step is mostly vertical, so the list keeps the gesture despite the 400
    // sideways that follow.
    Touch({{10, 60}, {400, 300}});
    EXPECT_EQ(pages.swipes, 1);
    EXPECT_LT(list.NormalizedPosition().y, 0.95f);
}

} // namespace
} // namespace peelbox
