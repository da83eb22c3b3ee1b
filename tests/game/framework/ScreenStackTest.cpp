/*
 * Checks the stack of screens that Core opens and closes. Screens and their shields are children
 * of one container, and their order there is the order of drawing, so most tests compare the
 * active children from back to front. Opening and closing may play clips, and requests can wait
 * for these or for an empty stack, so Shown lets a second pass before it looks. Several tests also
 * make sure that failed, repeated or interrupted requests leave nothing behind.
 */
#include "engine/assets/Registration.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/input/EventSystem.h"
#include "game/framework/GeneralManager.h"
#include "game/framework/stack/UIScreen.h"
#include "support/WorldTest.h"

namespace peelbox {
namespace {

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

// Empty components whose types are used to open, find and close the screens.
struct ScreenA : Component {};
struct ScreenB : Component {};

// For tests that need a screen to be in motion for a while.
const ScreenOptions Faded{.showAnimation = ScreenAnimation::FadeShow, .hideAnimation = ScreenAnimation::FadeHide};
constexpr const char* Shield = "Screen Shield";

class ScreenStackTest : public WorldTest {
protected:
    // Both templates fill the container, so a screen at rest has the container's own corners.
    ScreenStackTest() {
        for (const char* file : {"Screens/A.json", "Screens/B.json"})
            Resources().AddFile(file, R"({"RectTransform": {"anchor": "fill"}})");
        Core::Set({.screenShieldColor = Black.WithAlpha(0.8f)});
    }

    // Core::Add does not hand back the screen, so it is looked up by type. The result is null when
    // nothing was opened, for a missing template or a request that waits.
    template <class T>
    static T* Open(const char* name, ScreenOptions options = {}) {
        Core::Add<T>(name, {}, std::move(options));
        return UIScreen::Find<T>();
    }

    static Node& Container() { return Core::GetGeneralManager()->ScreenContainer()->GetNode(); }

    /// What is drawn once everything has come to rest, from the back to the front.
    std::vector<std::string> Shown() {
        RunSeconds(1);
        std::vector<std::string> names;
        for (const Node* child : Container().Children()) {
            if (child->IsActive())
                names.push_back(child->Name());
        }
        return names;
    }
};

TEST_F(ScreenStackTest, AScreenHidesTheOneBeneathAndSharesItsShield) {
    auto* first = Open<ScreenA>("A");
    EXPECT_THAT(Shown(), ElementsAre(Shield, "A"));
    // The screen has nothing to hit at this point, so the touch lands on the shield behind it.
    EXPECT_EQ(Events().TopHitAt({10, 10}), &Container().Child(0));
    // Held through the whole test: the same shield serves both screens and only changes its alpha.
    const Image& shield = *Container().Child(0).Get<Image>();

    Open<ScreenB>("B", {.shieldAlpha = 0.5f});
    EXPECT_THAT(Shown(), ElementsAre(Shield, "B"));
    // The screen's own value replaces the 0.8 of the settings, which returns once B is closed.
    EXPECT_FLOAT_EQ(shield.Alpha(), 0.5f);

    Core::Close();
    EXPECT_THAT(Shown(), ElementsAre(Shield, "A"));
    EXPECT_FLOAT_EQ(shield.Alpha(), 0.8f);

    // Destroyed without telling Core. The stack must notice, and the shield must go too.
    first->GetNode().Destroy();
    EXPECT_THAT(Shown(), IsEmpty());
    EXPECT_TRUE(Core::IsNoMoreScreen());
}

TEST_F(ScreenStackTest, OptionsKeepOrReplaceTheTopScreenAndShieldsDoNotPileUp) {
    Open<ScreenA>("A");
    for (int round = 0; round < 3; ++round) {
        Open<ScreenB>("B", {.hideTopScreen = false});
        EXPECT_THAT(Shown(), ElementsAre(Shield, "A", Shield, "B"));
        Core::Close();
        EXPECT_THAT(Shown(), ElementsAre(Shield, "A"));
    }
    // These are A and two shields. The second shield is kept inactive and used again, where a new
    // one each round would make five children.
    EXPECT_EQ(Container().ChildCount(), 3);

    Open<ScreenB>("B", {.destroyTopScreen = true});
    EXPECT_THAT(Shown(), ElementsAre(Shield, "B"));
    EXPECT_EQ(UIScreen::Find<ScreenA>(), nullptr);
}

TEST_F(ScreenStackTest, AnOpenScreenIsSetUpAgainInPlace) {
    const auto* first = Open<ScreenA>("A");
    const ScreenA* second = nullptr;
    // The screen is open already, so the callback runs on the existing instance and no copy is
    // made.
    Core::Add<ScreenA>("A", [&](ScreenA& screen) { second = &screen; });
    EXPECT_EQ(second, first);
    EXPECT_THAT(Shown(), ElementsAre(Shield, "A"));
}

TEST_F(ScreenStackTest, RequestsWaitForClipsAndForAnEmptyStack) {
    auto* first = Open<ScreenA>("A", Faded);
    // Unseen through the frames before its clip, or it would flash.
    for (int frame = 0; frame < 3; ++frame) {
        RunFrames();
        EXPECT_EQ(first->GetNode().Get<CanvasGroup>()->Alpha(), 0);
    }
    // A is still open, so the request waits and there is no screen to find yet.
    EXPECT_EQ(Open<ScreenB>("B", {.waitUntilNoScreen = true}), nullptr);
    EXPECT_THAT(Shown(), ElementsAre(Shield, "A"));
    EXPECT_EQ(first->GetNode().Get<CanvasGroup>()->Alpha(), 1);

    bool closed = false;
    Core::Close(first, [&] { closed = true; });
    // The callback has to wait for the hiding clip to end.
    EXPECT_FALSE(closed);
    // Closing A emptied the stack, which lets the waiting B in.
    EXPECT_THAT(Shown(), ElementsAre(Shield, "B"));
    EXPECT_TRUE(closed);
    EXPECT_EQ(Core::PendingScreensCount(), 0);
}

TEST_F(ScreenStackTest, EveryShowClipEndsAtRest) {
    for (const char* clip : {"BottomShow", "TopShow", "LeftShow", "RightShow", "FadeShow", "RotateShow", "ScaleShow"}) {
        // Swaps the last four letters, so "BottomShow" gives "BottomHide".
        const std::string hide = std::string(clip, std::strlen(clip) - 4) + "Hide";
        // hide lives until the end of the round, so its text is still there when the screen
        // closes.
        const Node& screen = Open<ScreenA>("A", {.showAnimation = clip, .hideAnimation = hide.c_str()})->GetNode();
        RunSeconds(1);
        EXPECT_EQ(screen.Get<CanvasGroup>()->Alpha(), 1) << clip;
        // A clip that stops slightly moved, turned or scaled would show up in the corners.
        EXPECT_EQ(screen.Get<RectTransform>()->WorldCorners(), RectOf(Container()).WorldCorners()) << clip;
        Core::Close();
        EXPECT_THAT(Shown(), IsEmpty()) << clip;
    }
    // Also catches a misspelt clip name, which would otherwise leave the screen at rest and pass
    // the checks above.
    EXPECT_EQ(CountLogLines("not found"), 0);
}

TEST_F(ScreenStackTest, CloseIfExistsReachesAHiddenScreenAndNothingOutsideTheStack) {
    // Has the type of a stack screen but lies outside the container, so closing by type or by
    // pointer must not destroy it.
    const Handle<ScreenA> page = &CreateNode("Page").Add<ScreenA>();
    Open<ScreenA>("A", Faded);
    RunSeconds(1);
    Open<ScreenB>("B");

    UIScreen::CloseIfExists<ScreenA>();
    // The second call comes right after the first, with A already on its way out, and must not
    // close anything else.
    UIScreen::CloseIfExists<ScreenA>();
    bool calledBack = false;
    Core::Close(page, [&] { calledBack = true; });
    EXPECT_THAT(Shown(), ElementsAre(Shield, "B"));
    // The callback runs even though there was nothing to close.
    EXPECT_TRUE(calledBack);
    EXPECT_TRUE(page);

    Core::Close();
    // A was closed while hidden, so closing B must not bring it back.
    EXPECT_THAT(Shown(), IsEmpty());
    EXPECT_TRUE(Core::IsNoMoreScreen());
}

TEST_F(ScreenStackTest, AMissingOrFaultyTemplateLeavesTheStackAsItWas) {
    Resources().AddFile("Screens/Faulty.json", R"({"NoSuchComponent": {}})");
    Open<ScreenB>("Missing");
    // Not even a shield may be left over from the failed request.
    EXPECT_THAT(Shown(), IsEmpty());
    EXPECT_TRUE(Core::IsNoMoreScreen());

    Open<ScreenA>("A");
    Open<ScreenB>("Missing");
    Open<ScreenB>("Faulty", {.hideTopScreen = false});
    // A is still shown, so a failed request must not hide the screen beneath before its own
    // template is known to work.
    EXPECT_THAT(Shown(), ElementsAre(Shield, "A"));
    EXPECT_EQ(CountLogLines("Screen prefab not found: Missing"), 2);
    EXPECT_EQ(TakeErrors("NoSuchComponent"), 1);
}

TEST_F(ScreenStackTest, AClipThatClearingCutsShortDoesNotCountForTheNext) {
    Open<ScreenA>("A", Faded);
    // Cuts A's clip short. Its end must neither block the opening of B nor be taken for the end of
    // B's clip.
    Core::CloseAll();
    EXPECT_TRUE(Core::IsNoMoreScreen());

    ASSERT_NE(Open<ScreenB>("B", Faded), nullptr);
    RunFrames(8);
    // After eight frames B's fade is still running, so clearing interrupts a clip a second time.
    EXPECT_TRUE(Core::GetScreenManager()->IsAnyScreenAnimating());
    Core::CloseAll();
    EXPECT_THAT(Shown(), IsEmpty());
    EXPECT_TRUE(Core::IsNoMoreScreen());
}

TEST_F(ScreenStackTest, AReferenceOpensTheTemplateItNamesOverAShield) {
    // This file holds only a reference, so the component comes from the template of A while the
    // screen is named after the file that was asked for.
    Resources().AddFile("Screens/Other.json", R"({"screenPrefab": "Screens/A"})");
    ASSERT_NE(Open<ScreenA>("Other"), nullptr);
    ASSERT_THAT(Shown(), ElementsAre(Shield, "Other"));
    const Node& shield = Container().Child(0);
    const Node& screen = Container().Child(1);
    EXPECT_TRUE(ScreenManager::IsShield(shield) && !ScreenManager::IsScreen(shield));
    EXPECT_TRUE(ScreenManager::IsScreen(screen) && !ScreenManager::IsShield(screen));
    EXPECT_EQ(ScreenManager::FindChildIndex(Container(), screen), 1);
    // The screen is a sibling of the shield and not its child, which gives -1.
    EXPECT_EQ(ScreenManager::FindChildIndex(shield, screen), -1);
}

TEST_F(ScreenStackTest, ListenersHearOfTheStackUntilTheyAreRemoved) {
    const Node* owner = &CreateNode("Owner");
    std::vector<std::string> heard;
    // The two listeners are told apart by their parameters: one hears the names of screens, the
    // other their number.
    Core::AddListener(owner, [&](const std::string& name, const std::string&, bool) { heard.push_back(name); });
    Core::AddListener(owner, [&](int count) { heard.push_back(std::to_string(count)); });
    Open<ScreenA>("A");
    // Removes both listeners of the owner, so B goes unheard. For A the number came before the
    // name.
    Core::RemoveListener(owner);
    Open<ScreenB>("B");
    EXPECT_THAT(Shown(), ElementsAre(Shield, "B"));
    EXPECT_THAT(heard, ElementsAre("1", "A"));
}

TEST_F(ScreenStackTest, ALostManagerIsMadeAgain) {
    Core::GetScreenManager()->GetNode().Destroy();
    // Lets the destruction take effect, so that the next request finds no manager and has to make
    // one.
    RunFrames();
    Open<ScreenA>("A");
    EXPECT_THAT(Shown(), ElementsAre(Shield, "A"));
}

} // namespace
} // namespace peelbox
