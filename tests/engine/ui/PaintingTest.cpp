/*
 * Renders small JSON scenes offscreen through the GLES backend and checks single pixels and draw
 * call counts. The fixture supplies the window, the backend and a framed sprite; a test then
 * builds its scene with Show and samples colors with Seen. The atlas test instead fills an Atlas
 * of its own and reads its page directly, and the last test only loads a sprite.
 */
#include "CanvasTest.h"
#include "engine/device/desktop/Window.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Atlas.h"
#include "engine/ui/Image.h"

using namespace engine;

namespace {

constexpr Color32 Red{255, 0, 0, 255};
constexpr Color32 Blue{0, 0, 255, 255};
constexpr Color32 Dark{0, 0, 0, 255};
constexpr Size2 PictureSize{108, 192};
/// A blue square in a red frame.
constexpr const char* Framed = R"(<svg width="300" height="300" data-slice="100 100 100 100">
    <rect width="300" height="300" fill="#f00"/><rect x="50" y="50" width="200" height="200" fill="#00f"/></svg>)";

class PaintingTest : public CanvasTest {
protected:
    PaintingTest() {
        devices.display.size = PictureSize;
        GetRenderer().SetBackend(MakeGlesBackend());
        Resources().AddFile("Framed.svg", Framed);
    }
    // The window is a member of this class and the world belongs to the base, so without this the
    // world would outlive the window.
    ~PaintingTest() override { world.reset(); }

    /// In canvas units from the middle.
    static Color32 Seen(float x, float y) {
        // One pixel covers ten units, and rows count downward while y counts up: Seen(85, 600)
        // reads column 54 + 8 = 62 and row 96 - 60 = 36.
        return GetRenderer().Capture().At(PictureSize.x / 2 + FloorToInt(x / 10),
                                          PictureSize.y / 2 - CeilToInt(y / 10));
    }

    Window window{{.size = PictureSize, .offscreen = true}};
};

TEST_F(PaintingTest, SlicedClippedAndFadedImagesAndTextShareOneDrawCall) {
    Show(R"({"RectTransform": {"size": [1000, 400]}, "Image": {"sprite": "Framed"}},
            {"RectTransform": {"position": [0, 600], "size": 200}, "RectClip": {}, "children": [
                {"RectTransform": {"size": 600}, "Image": {"color": "#ff0000"}, "CanvasGroup": {"alpha": 0.5}}]},
            {"RectTransform": {"position": [0, -600]},
             "Text": {"text": "■", "fontSize": 400, "color": "#0000ff", "outline": 80, "outlineColor": "#ff0000"}})");
    EXPECT_EQ(Seen(-475, 0), Red);
    // Sliced corners keep their size, so the frame stays 50 units wide and ends at -450; plain
    // stretching to 1000 would carry red to about -333.
    EXPECT_EQ(Seen(-425, 0), Blue);
    EXPECT_NEAR(Seen(85, 600).r, 128, 1);
    EXPECT_EQ(Seen(115, 600), Dark);
    EXPECT_EQ(Seen(0, -600), Blue);
    EXPECT_EQ(Seen(205, -600), Red);
    EXPECT_EQ(GetRenderer().DrawCalls(), 1);
}

TEST_F(PaintingTest, FillsAndHolesLeaveTheirPartsOut) {
    Show(R"({"HoleOverlay": {"color": "#0000ff", "hole": "A", "secondHole": "B", "radius": 200, "secondRadius": 150}},
            {"name": "A", "position": [0, 600, 0]}, {"name": "B", "position": [250, 600, 0]},
            {"name": "Pie", "RectTransform": {"size": 400},
             "Image": {"color": "#ff0000", "fillAmount": 0.625, "fillDirection": "Clockwise"}})");
    // The holes span -200 to 200 and 100 to 400, so 150 lies in both and must stay open too.
    for (const float x : {-150.0f, 150.0f, 350.0f})
        EXPECT_EQ(Seen(x, 600), Dark) << x;
    EXPECT_EQ(Seen(430, 600), Blue);
    EXPECT_EQ(Seen(100, 100), Red);
    // 0.625 of a turn is 225 degrees clockwise from the top; this point lies at about 198 degrees
    // and the next at about 252.
    EXPECT_EQ(Seen(-50, -150), Red);
    EXPECT_EQ(Seen(-150, -50), Blue);

    Get<Image>("Pie").SetFillDirection(FillDirection::Left);
    // Filling leftward covers 250 of the 400 units, so the edge is at 200 - 250 = -50.
    EXPECT_EQ(Seen(-30, 100), Red);
    EXPECT_EQ(Seen(-70, 100), Blue);
}

TEST_F(PaintingTest, WhatAnOpaqueScreenCoversIsNotDrawn) {
    Instantiate(R"({"Camera": {}, "children": [{"Canvas": {"mode": "Camera", "camera": "/"}, "Image": {}}]})");
    Show(R"({"Image": {"gray": true, "color": "shadow"}}, {"name": "Cover", "Image": {"sprite": "Framed"}})");
    EXPECT_EQ(GetRenderer().DrawCalls(), 1);
    Get<Image>("Cover").SetAlpha(0.9f);
    RunFrames();
    EXPECT_EQ(GetRenderer().DrawCalls(), 3);
}

TEST_F(PaintingTest, AFullAtlasKeepsWhatIsStillShown) {
    const Asset<Sprite> sprite = Resources().Require<Sprite>("Framed");
    Atlas atlas;
    for (int frame = 1; frame < 24; ++frame) {
        atlas.BeginFrame(frame);
        const Texture* page = atlas.SpriteRegion(sprite, Size2(30)).texture;
        EXPECT_EQ(page, atlas.WhiteRegion().texture);
        // A new height each frame, 201 to 223, piles up 4876 rows of entries, while the small
        // sprite is asked for every frame and must stay on its page.
        atlas.SpriteRegion(sprite, {1000, 200 + frame});
    }
    atlas.BeginFrame(24);
    const AtlasRegion& region = atlas.SpriteRegion(sprite, Size2(30));
    EXPECT_EQ(region.texture, atlas.SpriteRegion(sprite, {1000, 223}).texture);
    const Size2 middle = region.uv.Center() * Vec2(region.texture->Size());
    EXPECT_EQ(region.texture->Pixels().At(middle.x, middle.y), Blue);
    // At 30 pixels the frame is 5 wide: blue reaches 10 from the middle, red 15.
    EXPECT_EQ(region.texture->Pixels().At(middle.x + 13, middle.y), Red);
}

TEST_F(PaintingTest, AFaultySpriteIsNamed) {
    Resources().AddFile("Wide.svg", R"(<svg width="10" height="10" data-slice="8 0 8 0"/>)");
    EXPECT_THAT([] { Resources().Load<Sprite>("Wide"); },
                testing::ThrowsMessage<ContentError>(testing::HasSubstr("Wide.svg")));
}

} // namespace
