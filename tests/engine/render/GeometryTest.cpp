/*
 * Checks the data behind a picture before anything is drawn: shapes, meshes, packs, materials,
 * camera conversions and bitmaps. JSON or SVG written in the test runs through the real readers,
 * and the results are compared with values worked out by hand or by a second route. The plain
 * tests need no world, while those on RenderDataTest add files to the world's resources, or a node
 * to its scene, and read them back.
 */
#include "engine/render/Bitmap.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshPack.h"
#include "engine/render/Shapes.h"
#include "support/WorldTest.h"

using namespace engine;
using testing::HasSubstr;
using testing::ThrowsMessage;

namespace {

using RenderDataTest = WorldTest;

// Reads through a Document, so that a bad description ends in the ContentError that the fault test
// looks for.
MeshData Shapes(std::string_view json) {
    return ReadShapes(Document("Test.json", json).Root());
}

/// Right only for a closed surface whose fronts all face outward.
float Volume(const MeshData& mesh) {
    // Each triangle spans a tetrahedron of signed volume with the origin, and over a closed
    // surface the parts outside the solid cancel out.
    float volume = 0;
    for (const std::vector<std::uint32_t>& indices : mesh.submeshes) {
        for (std::size_t i = 0; i < indices.size(); i += 3) {
            // A face whose plane holds the origin adds nothing, so its absence would not show. The
            // shift moves shapes that are built at the origin away from it; a closed surface has
            // the same volume wherever it lies.
            const auto corner = [&](int n) { return mesh.positions[indices[i + n]] + Vec3(1, 2, 3); };
            volume += glm::dot(corner(0), glm::cross(corner(1), corner(2))) / 6;
        }
    }
    return volume;
}

TEST(ShapesTest, SolidsAreClosedAndFaceOutward) {
    // The L-shaped outline covers 2 * 2 - 1 = 3 and the tube (4 - 1) * Pi. Rounding the edges
    // takes about 0.2 from the 8 of the bevelled box. The box with a negative scale must still
    // give plus 2, so mirroring has to turn its triangles round. The last case adds 1 and 8 across
    // two submeshes.
    const std::pair<const char*, float> cases[] = {
        {R"({"shape": "box", "size": [1, 2, 3]})", 6},
        {R"({"shape": "box", "size": 2, "bevel": 0.2})", 7.8f},
        {R"({"shape": "box", "size": 1, "scale": [-2, 1, 1], "rotation": [10, 20, 30]})", 2},
        {R"({"shape": "sphere", "radius": 1, "segments": 64})", 4 * Pi / 3},
        {R"({"shape": "cylinder", "radius": 1, "height": 2, "bevel": 0.05, "segments": 64})", 2 * Pi},
        {R"({"shape": "tube", "radius": 2, "innerRadius": 1, "height": 1, "bevel": 0.05, "segments": 64})", 3 * Pi},
        {R"({"shape": "extrusion", "outline": [[0, 0], [0, 2], [1, 2], [1, 1], [2, 1], [2, 0]], "depth": 1})", 3},
        {R"({"shape": "plate", "size": [4, 2], "depth": 1, "bevel": 0.05, "cornerRadius": 0.5})", 7.77f},
        {R"([{"shape": "box", "size": 1}, {"shape": "box", "size": 2, "submesh": 1, "color": "#ff0000"}])", 9},
    };
    for (const auto& [json, volume] : cases) {
        const MeshData mesh = Shapes(json);
        EXPECT_TRUE(mesh.IsConsistent()) << json;
        // The tolerance is relative, because round shapes are polygons: 64 sides inside a circle
        // lose about 0.16 percent of its area.
        EXPECT_NEAR(Volume(mesh), volume, volume * 0.01f) << json;
    }
}

TEST(ShapesTest, AFaultNamesItsPlace) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({"shape": "cone"})", "expected one of"},
        {R"({"shape": "box", "size": 1, "radius": 1})", "radius"},
        {R"({"shape": "sphere", "radius": 1, "segments": 0})", "segments"},
        {R"({"shape": "lathe", "profile": []})", "profile"},
        {R"({"shape": "quad", "submesh": -1})", "submesh"},
    };
    // Both the type and the text count: the message has to contain the offending key or, for an
    // unknown shape, the list of choices.
    for (const auto& fault : cases)
        EXPECT_THAT([&] { Shapes(fault.first); }, ThrowsMessage<ContentError>(HasSubstr(fault.second)));
}

TEST(MeshTest, AnInconsistentEditEmptiesTheMesh) {
    Mesh mesh("Lid", MakeQuad(Vec2(1)));
    // A quad has the vertices 0 to 3, so index 4 points past the end. The caller gets the
    // exception, and the mesh ends up empty instead of half edited.
    EXPECT_THROW(mesh.Edit([](MeshData& data) { data.submeshes[0][0] = 4; }), std::invalid_argument);
    EXPECT_EQ(mesh.VertexCount(), 0);
}

TEST_F(RenderDataTest, APackKeepsItsMeshesAndRefusesEveryTruncation) {
    // Colour, a second submesh and a blend shape are all set, so that the round trip covers more
    // than bare positions.
    const MeshData lid = Shapes(R"({"shape": "quad", "color": "#102030", "submesh": 1, "blend": {"scale": 2}})");
    MeshPack pack;
    pack.Add("Lid", lid);
    const std::string bytes = pack.Encode();
    Resources().AddFile("packs/One.meshes", bytes);

    // The part before the # is the file's path without its extension, the part after it the mesh's
    // name in the pack. Load answers an unknown name with null.
    EXPECT_EQ(Resources().Require<Mesh>("packs/One#Lid")->Geometry(), lid);
    EXPECT_EQ(Resources().Load<Mesh>("packs/One#Wall"), nullptr);
    // Runs from zero bytes to one byte short of the whole, so a cut at any place has to be
    // noticed.
    for (std::size_t size = 0; size < bytes.size(); ++size)
        EXPECT_THROW(MeshPack::Decode(bytes.substr(0, size), "One"), ContentError);

    // The key names the mesh without keeping it alive. The asset itself is a temporary that ends
    // with this statement, which leaves the mesh unused for the next line.
    const ObjectKey key = Resources().Require<Mesh>("packs/One#Lid")->Key();
    Resources().ReleaseUnused();
    EXPECT_FALSE(key.Exists());
}

TEST_F(RenderDataTest, AMaterialBuildsOnItsBaseAndItsShader) {
    // _A is set in both files, _Gloss in the base alone and _Color in neither, so that each lookup
    // below has to end at a different level.
    Resources().AddFile("m/Base.json", R"({"shader": "Toon", "blend": "Alpha", "properties": {"_Gloss": 1, "_A": 2}})");
    Resources().AddFile("m/Red.json", R"({"base": "m/Base", "properties": {"_A": 3}})");
    const Asset<Material> red = Resources().Require<Material>("m/Red");

    EXPECT_EQ(red->name, "Red");
    EXPECT_EQ(red->blend, Blend::Alpha);
    EXPECT_EQ(red->FindProperty("_A")->vector.x, 3);
    EXPECT_EQ(red->FindProperty("_Gloss")->vector.x, 1);
    EXPECT_EQ(red->FindProperty("_Color")->vector, Vec4(1));
    // The override belongs to the derived material; the base must keep its own 2.
    EXPECT_EQ(Resources().Require<Material>("m/Base")->properties.GetFloat("_A"), 2);
}

TEST_F(RenderDataTest, ACamerasConversionsAgreeWithItsProjection) {
    // A turned and scaled camera, so that a conversion that forgets the node's rotation or scale
    // fails.
    Camera& camera =
        *Instantiate(R"({"position": [1, 2, -9], "rotation": [15, -10, 5], "scale": 3, "Camera": {}})").Get<Camera>();
    const Vec3 point(1.5f, -1, 2);
    for (const bool orthographic : {false, true}) {
        camera.SetOrthographic(orthographic);
        const Vec3 screen = camera.WorldToScreenPoint(point);
        const Vec4 clip = camera.Projection() * camera.WorldToView() * Vec4(point, 1);
        const Ray ray = camera.ScreenPointToRay(screen);

        // Clip coordinates run from -1 to 1 after the division by w. Adding 1 and multiplying by
        // half of 1080 by 1920 gives screen units.
        EXPECT_LT(glm::distance((Vec2(clip) / clip.w + 1.0f) * Vec2(540, 960), Vec2(screen)), 0.01f);
        EXPECT_LT(glm::distance(camera.ScreenToWorldPoint(screen), point), 1e-4f);
        EXPECT_LT(glm::distance(ray.At(glm::distance(ray.origin, point)), point), 1e-4f);
    }
}

TEST(BitmapTest, DrawingsArePremultipliedAtAnySizeAndSurviveAsPng) {
    const char* svg = R"(<svg width="20" height="10"><rect width="10" height="10" fill="#f00" opacity=".5"/></svg>)";
    EXPECT_EQ(SvgSize(svg), Size2(20, 10));
    // The second size has other proportions than the 20 by 10 drawing. Its row 30 must still be
    // painted, so the drawing is stretched to the size, not fitted inside it.
    for (const Size2& size : {Size2(40, 20), Size2(16, 33)}) {
        const Bitmap bitmap = RasterizeSvg(svg, size);
        ASSERT_EQ(bitmap.Size(), size);
        // Half of 255: the red channel is already multiplied by the opacity.
        EXPECT_NEAR(bitmap.At(2, size.y - 3).r, 127, 2);
        EXPECT_EQ(bitmap.At(size.x - 2, 2), Color32{});
        EXPECT_EQ(DecodePng(EncodePng(bitmap)), bitmap);
    }
    EXPECT_THROW(SvgSize("nonsense"), std::runtime_error);
    EXPECT_THROW(DecodePng("nonsense"), std::runtime_error);
    // Two pixels pasted at column 3 would reach column 5 of a bitmap 4 wide.
    EXPECT_THROW(Bitmap({4, 4}).Paste(Bitmap({2, 2}), {3, 0}), std::out_of_range);
}

} // namespace
