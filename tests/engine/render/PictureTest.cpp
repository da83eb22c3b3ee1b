/*
 * Draws small scenes through the GLES backend into an offscreen window and checks the colours of
 * single pixels. Tests place squares with AddSquare, in world units, and read them with Seen,
 * which captures a new picture at each call, so a change shows without running a frame. The
 * fixture's camera looks along positive z from z = -10, so a smaller z is nearer. Some tests add
 * cameras, a target texture or an overlay to the same scene.
 */
#include "engine/assets/Template.h"
#include "engine/device/desktop/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "support/WorldTest.h"

#include <fmt/core.h>

#include <set>

using namespace engine;

namespace {

constexpr Color32 Red{255, 0, 0, 255};
constexpr Color32 Green{0, 255, 0, 255};
constexpr Color32 Blue{0, 0, 255, 255};
// The background that the fixture's camera leaves where nothing is drawn.
constexpr Color32 Dark{0, 0, 0, 255};
constexpr Size2 PictureSize{90, 160};

/// Real pixels, seen by a camera whose view is 9 by 16 units, at ten pixels to a unit.
class PictureTest : public WorldTest {
protected:
    // The window is a member and so exists before this body makes the backend. An orthographic
    // size of 8 is half the view's height: 16 units on 160 pixels.
    PictureTest() {
        devices.display.size = PictureSize;
        GetRenderer().SetBackend(MakeGlesBackend());
        camera = Instantiate(R"({"position": [0, 0, -10], "Camera": {"orthographic": true, "orthographicSize": 8}})")
                     .Get<Camera>();
    }
    // The world belongs to the base class and would otherwise outlive the window, since members
    // are destroyed before bases.
    ~PictureTest() override { world.reset(); }

    /// Two units wide and high.
    MeshRenderer& AddSquare(const Vec3& position, std::string_view color, std::string_view blend = "Opaque") {
        // Doubled braces are fmt's escape for single ones. The blend shape lifts the square by 4
        // at full weight and has no effect until a test sets a weight.
        Node& node = Instantiate(fmt::format(
            R"({{"MeshRenderer": {{"mesh": {{"shape": "quad", "size": 2, "blend": {{"position": [0, 4, 0]}}}},
                "materials": [{{"shader": "Sprite", "blend": "{}", "properties": {{"_Color": "{}"}}}}]}}}})",
            blend, color));
        node.SetLocalPosition(position);
        return *node.Get<MeshRenderer>();
    }

    // The world's y points up and the picture's rows run down, hence the minus. Seen(2.5f, 4)
    // reads column 45 + 25 = 70 and row 80 - 40 = 40. A point on the border between pixels gives
    // the one to its right and below.
    static Color32 Seen(float x, float y) {
        return GetRenderer().Capture().At(PictureSize.x / 2 + FloorToInt(x * 10),
                                          PictureSize.y / 2 - CeilToInt(y * 10));
    }

    Window window{{.size = PictureSize, .offscreen = true}};
    Camera* camera = nullptr;
};

TEST_F(PictureTest, NearerHidesFartherAndGlassBlendsFromBackToFront) {
    // Red spans x from 1 to 3 and green, one unit farther away, from 2 to 4, so at 2.5 they
    // overlap and at 3.5 green stands alone.
    AddSquare({2, 4, 0}, "#ff0000");
    AddSquare({3, 4, 1}, "#00ff00");
    // The nearer glass is added first, so drawing in order of creation would give the wrong blend.
    AddSquare({0, 0, 0}, "#0000ff80", "Alpha");
    AddSquare({0, 0, 1}, "#ff0000", "Alpha");

    EXPECT_EQ(Seen(2.5f, 4), Red);
    EXPECT_EQ(Seen(3.5f, 4), Green);
    EXPECT_EQ(Seen(2.5f, -4), Dark);
    // The blue has an alpha of 128 and lets 127 of the red behind it through.
    EXPECT_EQ(Seen(0, 0), (Color32{127, 0, 128, 255}));
    // The count covers one capture, not the four taken so far.
    EXPECT_EQ(GetRenderer().DrawCalls(), 4);
}

TEST_F(PictureTest, BacksAreCulledButMirroredFrontsAreNot) {
    Node& square = AddSquare({}, "#ff0000").GetNode();
    // A negative scale reverses the winding on the screen, and culling has to allow for that. The
    // half turn afterwards, with the mirroring still in place, shows the real back.
    square.SetLocalScale({-1, 1, 1});
    EXPECT_EQ(Seen(0, 0), Red);
    square.SetLocalEulerAngles({0, 180, 0});
    EXPECT_EQ(Seen(0, 0), Dark);
}

TEST_F(PictureTest, FollowsPropertiesBlendWeightEditsAndDestruction) {
    MeshRenderer& square = AddSquare({}, "#ff0000");
    square.Properties().SetColor("_Color", ToColor(Blue));
    // Half the weight lifts the square by 2, so it covers y from 1 to 3 and leaves the centre.
    square.SetBlendShapeWeight(50);
    EXPECT_EQ(Seen(0, 2), Blue);
    EXPECT_EQ(Seen(0, 0), Dark);

    // A copy, so that the edit below does not change the mesh that the square was created with.
    // The blend weight stays on the renderer across SetMesh.
    const auto mesh = std::make_shared<Mesh>("Own", square.GetMesh()->Geometry());
    square.SetMesh(mesh);
    EXPECT_EQ(Seen(0, 2), Blue);
    // The renderer is not told of the edit; it has to notice the changed mesh itself.
    mesh->Edit([](MeshData& data) { data.Transform(ComposeMatrix({3, 0, 0}, {}, Vec3(1))); });
    EXPECT_EQ(Seen(3, 2), Blue);

    square.GetNode().Destroy();
    EXPECT_EQ(Seen(3, 2), Dark);
}

TEST_F(PictureTest, ALaterCameraDrawsItsOwnLayerOnTop) {
    // Leaves the default layer to this camera, so that it does not draw the square on Top as well.
    camera->SetCullingMask(LayerMask::Of(Layer{}));
    Instantiate(R"({"position": [0, 0, -10], "Camera": {"orthographic": true, "orthographicSize": 8, "depth": 1,
                    "clearFlags": "Depth", "cullingMask": ["Top"]}})");
    AddSquare({0, 0, 0}, "#ff0000");
    // Farther away than the red square, yet drawn over it, because the second camera clears the
    // depth and keeps the colours.
    AddSquare({1, 0, 5}, "#00ff00").GetNode().SetLayer(LayerNamed("Top"));

    EXPECT_EQ(Seen(-0.5f, 0), Red);
    EXPECT_EQ(Seen(0.5f, 0), Green);
    EXPECT_EQ(GetRenderer().DrawCalls(), 2);
}

TEST_F(PictureTest, EdgesAreSmoothedUnlessTheCameraForbidsIt) {
    AddSquare({}, "#ffffff").GetNode().SetLocalEulerAngles({0, 0, 10});
    // Counts the different values of red, which in a picture of black, white and grey is the
    // number of shades.
    const auto shades = [] {
        const Bitmap picture = GetRenderer().Capture();
        std::set<int> found;
        for (int i = 0; i < PictureSize.x * PictureSize.y; ++i)
            found.insert(picture.Pixels()[i].r);
        return found.size();
    };
    // Five shades fit four samples to a pixel, of which none, one, two, three or four are covered.
    EXPECT_EQ(shades(), 5u);
    camera->SetAllowMultisampling(false);
    EXPECT_EQ(shades(), 2u);
}

TEST_F(PictureTest, ATargetTextureShowsItsCamerasViewTheRightWayUp) {
    // Stands at x = 100, out of the main camera's sight. Its view is 2 units high, and the red
    // square fills the upper half, so a picture turned upside down would swap the two colours
    // below.
    const Camera& other = *Instantiate(R"({"position": [100, 0, -10], "Camera": {"orthographic": true, "depth": 5,
        "orthographicSize": 1, "targetSize": 20, "backgroundColor": "#0000ff"}})")
                               .Get<Camera>();
    AddSquare({100, 1, 0}, "#ff0000");
    AddSquare({}, "#ffffff").Properties().SetTexture("_MainTex", other.TargetTexture());

    EXPECT_EQ(Seen(0, 0.5f), Red);
    EXPECT_EQ(Seen(0, -0.5f), Blue);
}

TEST_F(PictureTest, AnOverlayBatchIsTexturedScissoredAndSeesUpdates) {
    Texture texture(Bitmap({1, 8}, Red));
    const Color32 white = ToColor32(White);
    // The second pair is the texture coordinate: v is 0 at the top of the screen and 1 at the
    // bottom.
    const BatchVertex corners[] = {{{0, 0, 0}, {0, 1}, white},
                                   {{0, 1920, 0}, {0, 0}, white},
                                   {{1080, 1920, 0}, {1, 0}, white},
                                   {{1080, 0, 0}, {1, 1}, white}};
    const std::uint32_t indices[] = {0, 1, 2, 0, 2, 3};
    // Collecting is also raised for cameras. Without the test for a null camera the batch would be
    // added to their lists too.
    GetRenderer().Collecting().Connect(&texture, [&](DrawList& list) {
        if (!list.GetCamera())
            list.Add(
                {.vertices = corners, .indices = indices, .texture = &texture, .scissor = Rect{{0, 0}, {540, 1920}}});
    });
    AddSquare({-2, 0, -5}, "#0000ff");

    EXPECT_EQ(Seen(-2, 0), Red);
    EXPECT_EQ(Seen(2, 0), Dark);
    // Two of eight rows are the top quarter of the screen, y from 4 to 8.
    texture.Update(Bitmap({1, 2}, Green), {0, 0});
    EXPECT_EQ(Seen(-2, 7), Green);
    EXPECT_EQ(Seen(-2, -7), Red);
}

TEST_F(PictureTest, AFaultyShaderIsReportedOnceAndTheRestIsDrawn) {
    Resources().AddFile("shaders/Broken.glsl", "void main() { nonsense }");
    // Comes before the good square, so a failure that ended the pass would hide that one. Two
    // frames and a capture must still give a single report.
    Instantiate(R"({"MeshRenderer": {"mesh": {"shape": "quad"}, "materials": [{"shader": "Broken"}]}})");
    AddSquare({0, 4, 0}, "#00ff00");
    RunFrames(2);

    EXPECT_EQ(Seen(0, 4), Green);
    EXPECT_EQ(TakeErrors("The shader Broken does not compile"), 1);
}

TEST_F(PictureTest, TheSampleSceneShowsEachShapeWhereItsCameraSaysItIs) {
    // Leaves the scene's own camera as Camera::Main, on which the projection below relies.
    camera->SetEnabled(false);
    const Node& scene = Resources().Require<Template>("Scenes/Sample")->Instantiate();
    const Bitmap picture = GetRenderer().Capture();
    for (const MeshRenderer* shape : scene.FindAllInChildren<MeshRenderer>()) {
        const Vec2 at = Camera::Main()->WorldToViewportPoint(shape->WorldBounds().Center() + Up * 0.55f);
        // Viewport y runs upward and bitmap rows run downward, hence 1 - at.y. The corner pixel
        // serves as the background colour.
        const Size2 pixel(Vec2(at.x, 1 - at.y) * Vec2(PictureSize));
        EXPECT_NE(picture.At(pixel.x, pixel.y), picture.At(0, 0)) << shape->Name();
    }
}

} // namespace
