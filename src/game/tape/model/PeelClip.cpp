/*
 * Cuts a tape's mesh at the peel boundary on the CPU, one triangle at a time. Each triangle is
 * read into whole vertices, clipped against one value of the length coordinate, and appended to
 * the target as a fan. Reading, blending and writing share one list of attributes, so an attribute
 * added there goes through all three steps. A separate check tells whether a mesh can still serve
 * for collision.
 */
#include "game/tape/model/PeelClip.h"

#include <algorithm>

namespace peelbox {

using namespace engine;

namespace {

// Slack in the length coordinate, so that rounding does not hide a corner lying on the boundary.
constexpr float BoundaryTolerance = 1e-5f;
// A squared distance: positions less than about 0.0003 apart count as one.
constexpr float SamePointSquared = 1e-7f;

/// Calls `visit(list, attribute)` for each attribute that a clip carries over.
template <class Visitor>
void ForEachAttribute(Visitor visit) {
    visit(&MeshData::positions, &PeelVertex::position);
    visit(&MeshData::normals, &PeelVertex::normal);
    visit(&MeshData::tangents, &PeelVertex::tangent);
    visit(&MeshData::colors, &PeelVertex::color);
    visit(&MeshData::uv0, &PeelVertex::uv0);
    visit(&MeshData::uv2, &PeelVertex::uv2);
}

void AppendFan(const PeelPolygon& polygon, const MeshData& source, MeshData& target, std::size_t submesh) {
    const auto first = static_cast<std::uint32_t>(target.positions.size());
    ForEachAttribute([&](auto list, auto attribute) {
        // The same test as in `Create`: a list that the source lacks stays empty in the target
        // instead of being filled with defaults.
        if ((source.*list).size() != source.positions.size())
            return;
        for (std::uint32_t i = 0; i < polygon.count; ++i)
            (target.*list).push_back(polygon.corners[i].*attribute);
    });
    std::vector<std::uint32_t>& indices = target.submeshes[submesh];
    // Four corners give (0, 1, 2) and (0, 2, 3). The count is unsigned, so `i < polygon.count - 1`
    // would wrap round for an empty polygon.
    for (std::uint32_t i = 1; i + 1 < polygon.count; ++i)
        indices.insert(indices.end(), {first, first + i, first + i + 1});
}

} // namespace

PeelVertex PeelVertex::Create(const MeshData& mesh, std::uint32_t index) {
    PeelVertex vertex;
    ForEachAttribute([&](auto list, auto attribute) {
        if ((mesh.*list).size() == mesh.positions.size())
            vertex.*attribute = (mesh.*list)[index];
    });
    return vertex;
}

PeelVertex PeelVertex::LerpToBoundary(const PeelVertex& a, const PeelVertex& b, float boundary) {
    const float span = b.Longitudinal() - a.Longitudinal();
    // With `a` at 0.2, `b` at 0.6 and the boundary at 0.3, `t` is 0.25. Ends at practically the
    // same length would divide by almost zero, so `a` is taken.
    const float t = std::abs(span) > 1e-6f ? (boundary - a.Longitudinal()) / span : 0;
    PeelVertex vertex;
    ForEachAttribute([&](auto, auto attribute) { vertex.*attribute = Lerp(a.*attribute, b.*attribute, t); });
    // A blend of two unit vectors that differ is shorter than 1.
    vertex.normal = Normalized(vertex.normal);
    return vertex;
}

bool PeelVertex::IsVisible(float clipValue, bool fromEnd) const {
    return fromEnd ? Longitudinal() <= clipValue + BoundaryTolerance : Longitudinal() >= clipValue - BoundaryTolerance;
}

PeelPolygon ClipTriangleByPeel(const PeelVertex& a, const PeelVertex& b, const PeelVertex& c, float clipValue,
                               bool fromEnd) {
    PeelPolygon result;
    // Adds the cut point where an edge crosses the boundary, then the edge's end if visible. At
    // clip value 0.5, counted from the start, corners at 0, 1, 1 leave four corners and corners at
    // 0, 0, 1 leave three.
    const auto followEdge = [&](const PeelVertex& from, const PeelVertex& to) {
        const bool endsVisible = to.IsVisible(clipValue, fromEnd);
        if (from.IsVisible(clipValue, fromEnd) != endsVisible)
            result.corners[result.count++] = PeelVertex::LerpToBoundary(from, to, clipValue);
        if (endsVisible)
            result.corners[result.count++] = to;
    };
    followEdge(a, b);
    followEdge(b, c);
    followEdge(c, a);
    return result;
}

void BuildRuntimePeelMesh(const MeshData& source, MeshData& target, float progress01, bool fromEnd) {
    target.Clear();
    target.submeshes.resize(source.submeshes.size());
    // At progress 0.3 a peel from the start keeps lengths from 0.3 up, one from the end keeps
    // those up to 0.7.
    const float clipValue = fromEnd ? 1 - Clamp01(progress01) : Clamp01(progress01);
    for (std::size_t submesh = 0; submesh < source.submeshes.size(); ++submesh) {
        const std::vector<std::uint32_t>& indices = source.submeshes[submesh];
        const auto corner = [&](std::size_t i) { return PeelVertex::Create(source, indices[i]); };
        for (std::size_t i = 0; i + 2 < indices.size(); i += 3)
            AppendFan(ClipTriangleByPeel(corner(i), corner(i + 1), corner(i + 2), clipValue, fromEnd), source, target,
                      submesh);
    }
}

bool IsValidCollisionMesh(const MeshData& mesh) {
    std::size_t indexCount = 0;
    for (const std::vector<std::uint32_t>& indices : mesh.submeshes)
        indexCount += indices.size();
    if (indexCount < 3 || mesh.positions.size() < 3)
        return false;

    const auto apart = [](const Vec3& a, const Vec3& b) { return LengthSquared(a - b) > SamePointSquared; };
    const Vec3& first = mesh.positions.front();
    const auto second = std::ranges::find_if(mesh.positions, [&](const Vec3& p) { return apart(p, first); });
    // If all positions coincide, `second` is the end iterator, and the first test keeps it from
    // being dereferenced.
    return second != mesh.positions.end() &&
           std::ranges::any_of(mesh.positions, [&](const Vec3& p) { return apart(p, first) && apart(p, *second); });
}

} // namespace peelbox
