/*
 * Reads shapes from content data and turns them into one mesh. `ReadShapes` takes a shape or a
 * list and appends what `ReadShape` makes of each one. That in turn has `ReadSolid` build the
 * geometry, then applies colour, texture coordinates and pose, and last the blend shape. A group
 * goes back into `ReadShapes`, so its own colour and pose act on top of those of its parts.
 */
#include "engine/core/Fields.h"
#include "engine/core/Lists.h"
#include "engine/render/Shapes.h"

#include <algorithm>

namespace engine {
namespace {

constexpr std::string_view SharedKeys[] = {"shape",   "position", "rotation", "scale", "color",
                                           "submesh", "uvScale",  "uvOffset", "blend"};

// Takes the shared keys and the shape's own, and fails at the first other one, so that a misspelt
// field is not passed over in silence.
void AllowKeys(const Data& data, std::initializer_list<std::string_view> own) {
    for (const Data::Member& member : data.Members()) {
        if (!Contains(SharedKeys, member.key) && !Contains(own, member.key))
            member.value.Fail("unknown field");
    }
}

// Both limits are allowed. `fallback` must lie within them: the failure is reported at the key,
// which has to be there.
int ReadWithin(const Data& data, std::string_view key, int fallback, int low, int high) {
    const int number = data.Get(key, fallback);
    if (number < low || number > high)
        data.At(key).Fail("expected a number from " + std::to_string(low) + " to " + std::to_string(high));
    return number;
}

std::vector<Vec2> ReadPoints(const Data& data, std::size_t least) {
    auto points = data.As<std::vector<Vec2>>();
    if (points.size() < least)
        data.Fail("expected at least " + std::to_string(least) + " points");
    return points;
}

MeshData ReadExtrusion(const Data& data, std::span<const Vec2> outline) {
    return MakeExtrusion(RoundCorners(outline, data.Get("cornerRadius", 0.0f)), data.At("depth").As<float>(),
                         data.Get("bevel", 0.0f));
}

MeshData ReadSolid(const Data& data) {
    const std::string_view shape = data.At("shape").AsString();
    const auto number = [&](std::string_view key) { return data.At(key).As<float>(); };
    const float bevel = data.Get("bevel", 0.0f);
    // This is read before the shape is known. Where a shape takes no segments, `AllowKeys` refuses
    // the key afterwards.
    const int segments = ReadWithin(data, "segments", 24, 3, 256);
    if (shape == "box") {
        AllowKeys(data, {"size", "bevel"});
        return MakeBox(data.At("size").As<Vec3>(), bevel);
    }
    if (shape == "cylinder") {
        AllowKeys(data, {"radius", "height", "bevel", "segments"});
        return MakeCylinder(number("radius"), number("height"), bevel, segments);
    }
    if (shape == "tube") {
        AllowKeys(data, {"radius", "innerRadius", "height", "bevel", "segments"});
        return MakeTube(number("radius"), number("innerRadius"), number("height"), bevel, segments);
    }
    if (shape == "sphere") {
        AllowKeys(data, {"radius", "segments"});
        return MakeSphere(number("radius"), segments);
    }
    if (shape == "quad") {
        AllowKeys(data, {"size"});
        return MakeQuad(data.Get("size", Vec2(1)));
    }
    if (shape == "lathe") {
        AllowKeys(data, {"profile", "segments"});
        return MakeLathe(ReadPoints(data.At("profile"), 2), segments);
    }
    if (shape == "extrusion") {
        AllowKeys(data, {"outline", "depth", "bevel", "cornerRadius"});
        return ReadExtrusion(data, ReadPoints(data.At("outline"), 3));
    }
    if (shape == "plate") {
        AllowKeys(data, {"size", "depth", "bevel", "cornerRadius"});
        // The corners run counter-clockwise from the lower left: a size of [2, 1] gives (-1,
        // -0.5), (1, -0.5), (1, 0.5) and (-1, 0.5).
        const Vec2 half = data.At("size").As<Vec2>() * 0.5f;
        return ReadExtrusion(data, std::array{-half, Vec2(half.x, -half.y), half, Vec2(-half.x, half.y)});
    }
    if (shape == "group") {
        AllowKeys(data, {"parts"});
        return ReadShapes(data.At("parts"));
    }
    data.At("shape").Fail("expected one of: box cylinder tube sphere quad lathe extrusion plate group");
}

/// What `pose` leaves out is as in `fallback`.
Mat4 ReadPose(const Data& pose, const Data& fallback) {
    // A shape's own pose is read with itself as the fallback, which leaves the defaults. A blend
    // pose falls back to the shape's: with "position" [0, 1, 0] and a blend of only "scale", the
    // shape grows where it stands.
    const auto read = [&](std::string_view key, auto value) { return pose.Get(key, fallback.Get(key, value)); };
    return ComposeMatrix(read("position", Vec3(0)), read("rotation", Quat()), read("scale", Vec3(1)));
}

// Stores the way from `mesh` to `target` for each vertex, so both must have the same vertices in
// the same order. The differences are added to those already there, which keeps what the parts of
// a group have brought along.
void SetBlendShape(MeshData& mesh, const MeshData& target) {
    mesh.blendPositions.resize(mesh.positions.size());
    mesh.blendNormals.resize(mesh.positions.size());
    for (std::size_t i = 0; i < mesh.positions.size(); ++i) {
        mesh.blendPositions[i] += target.positions[i] - mesh.positions[i];
        mesh.blendNormals[i] += target.normals[i] - mesh.normals[i];
    }
}

MeshData ReadShape(const Data& data) {
    MeshData mesh = ReadSolid(data);
    if (const std::optional<Data> color = data.Find("color")) {
        mesh.colors.resize(mesh.positions.size());
        // The tint multiplies, so colours that a group's parts already have are shaded and not
        // replaced.
        std::ranges::for_each(mesh.colors, [tint = color->As<Color>()](Color& own) { own = own * tint; });
    }
    const Vec2 uvScale = data.Get("uvScale", Vec2(1));
    const Vec2 uvOffset = data.Get("uvOffset", Vec2(0));
    for (Vec2& uv : mesh.uv0)
        uv = uv * uvScale + uvOffset;

    const std::optional<Data> blend = data.Find("blend");
    // The copy is taken before the mesh is posed, because the blend pose replaces the shape's pose
    // and is not applied after it.
    MeshData target = blend ? mesh : MeshData();
    mesh.Transform(ReadPose(data, data));
    if (blend) {
        blend->AllowOnly({"position", "rotation", "scale"});
        target.Transform(ReadPose(*blend, data));
        SetBlendShape(mesh, target);
    }
    return mesh;
}

} // namespace

MeshData ReadShapes(const Data& data) {
    MeshData mesh;
    // A single shape is treated as a list of one. Its submesh is read here and not in `ReadShape`,
    // since it only matters when the part is joined to the rest.
    for (const Data& part : data.IsArray() ? data.Items() : std::vector{data})
        mesh.Append(ReadShape(part), ReadWithin(part, "submesh", 0, 0, 15));
    return mesh;
}

} // namespace engine
