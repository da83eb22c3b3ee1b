/*
 * Checks the collection page: badges for newly passed levels, the enlarged picture, and where the
 * list stands on different screens. The saved level decides how many cards are unlocked, and cards
 * are addressed by a zero-based index, so level 2 is card 1.
 */
#include "e2e/screens/ScreensTest.h"
#include "engine/ui/Image.h"
#include "engine/ui/input/ScrollView.h"
#include "game/data/DataManager.h"
#include "game/screens/collection/CollectionItemUi.h"
#include "game/screens/collection/CollectionScreen.h"

namespace peelbox {
namespace {

using namespace engine;

class CollectionTest : public ScreensTest {
protected:
    void OpenCollection() {
        Press("Button Collection");
        RunSeconds(1);
    }

    int Badges() const { return static_cast<int>(std::ranges::count(State().texts, "新")); }
    RectTransform& Card(int index) const { return RectOf(FindAllInScene<CollectionItemUi>().at(index)->GetNode()); }
    void TapCard(int index) { game.Tap(ScreenToPicture(devices.display, Card(index).ScreenCenter())); }
    ScrollView& List() const { return *Find<CollectionScreen>().GetNode().FindInChildren<ScrollView>(); }
};

TEST_F(CollectionTest, PassedLevelsAreBadgedOnceAndOpenLarge) {
    StartAtHome(3);
    OpenCollection();
    EXPECT_TRUE(ShowsExactly("2/" + std::to_string(DataManager::Instance().MaxLevel())));
    EXPECT_EQ(Badges(), 2);

    // With level 3 still to be played, card 2 is locked and must not open.
    TapCard(2);
    EXPECT_FALSE(IsOpen("CollectionBig"));
    TapCard(1);
    const auto& model = *World::Current().FindNode("CollectionBig/Model")->Get<Image>();
    // The picture appears a little after the popup does, and must then be fully opaque.
    EXPECT_FALSE(model.IsEnabled());
    RunSeconds(0.5f);
    EXPECT_TRUE(model.IsEnabled());
    EXPECT_EQ(model.DrawnColor().a, 1);
    EXPECT_EQ(model.GetSprite()->Name(), DataManager::Instance().LevelList()[1]->unlockedCollectionIcon.path);
    Press("btnClose");
    WaitForNoScreen();
    RunSeconds(0.5f);
    // Opening card 1 clears its badge and leaves that of card 0.
    EXPECT_EQ(Badges(), 1);

    game.Quit();
    StartAtHome(4);
    OpenCollection();
    // Level 3 is newly passed and has the one badge; seeing the page once is enough to clear the
    // older ones, as the second visit shows.
    EXPECT_EQ(Badges(), 1);
    Press("Button Home");
    OpenCollection();
    EXPECT_EQ(Badges(), 0);
}

TEST_F(CollectionTest, ItScrollsToTheLastPassedLevelAndFillsAnyScreen) {
    StartAtHome(30);
    for (const Size2& size : {Size2(540, 960), Size2(540, 1200), Size2(720, 960)}) {
        devices.display.size = size;
        OpenCollection();
        // Of level 30's 29 passed cards the last is index 28, which must sit within a tenth of the
        // screen's height from the middle.
        EXPECT_NEAR(Card(28).ScreenCenter().y / ScreenSize().y, 0.5f, 0.1f);
        List().SetNormalizedPosition({0, 0});
        // Scrolled to its end, the list must leave the last card's lower edge at the same height
        // on each screen shape.
        const float lastRow = Card(DataManager::Instance().MaxLevel() - 1).WorldCorners()[0].y;
        EXPECT_NEAR(lastRow, 270, 1) << size.x << "x" << size.y;
        Press("Button Home");
    }
}

TEST_F(CollectionTest, AListShorterThanItsViewStaysAtTheTop) {
    StartAtHome(8);
    // Leaves the cards 0 to 8, few enough to fit the view.
    for (int index = DataManager::Instance().MaxLevel() - 1; index >= 9; --index)
        Card(index).GetNode().SetActive(false);
    Press("Button Collection");
    for (int frame = 0; frame < 60; ++frame) {
        RunFrames();
        // Checked on each frame, so that even a brief slide away from the top fails.
        ASSERT_NEAR(List().Content()->AnchoredPosition().y, 0, 1);
    }
}

} // namespace
} // namespace peelbox
