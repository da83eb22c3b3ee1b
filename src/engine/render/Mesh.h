#pragma once

#include "engine/assets/Asset.h"
#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/core/Object.h"

#include <glm/mat3x3.hpp>

#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Data;
class ResourceStore;

/// Triangles as plain data. Each vertex list but `positions` is empty, or has one entry per position.
/// A triangle's front is where its corners run clockwise, which is where `cross(b - a, c - a)` points.
struct MeshData {
    std::vector<Vec3> positions;
    std::vector<Vec3> normals;
    std::vector<Vec4> tangents;
    std::vector<Color> colors;
    std::vector<Vec2> uv0;
    /// The second channel of texture coordinates.
    std::vector<Vec2> uv2;
    /// The one blend shape: what its full weight adds to each position and normal.
    std::vector<Vec3> blendPositions;
    std::vector<Vec3> blendNormals;
    /// Three indices to a triangle; each list is drawn with the material of the same number.
    std::vector<std::vector<std::uint32_t>> submeshes;

    /// Calls `visit(&MeshData::list, fallback)` for each vertex list, with the value that stands in where it is absent.
    template <class Visitor>
    static void ForEachVertexList(Visitor&& visit) {
        visit(&MeshData::positions, Vec3(0));
        visit(&MeshData::normals, Up);
        visit(&MeshData::tangents, Vec4(1, 0, 0, 1));
        visit(&MeshData::colors, White);
        visit(&MeshData::uv0, Vec2(0));
        visit(&MeshData::uv2, Vec2(0));
        visit(&MeshData::blendPositions, Vec3(0));
        visit(&MeshData::blendNormals, Vec3(0));
    }

    /// Empties every list but keeps its memory, and the number of submeshes.
    void Clear();
    /// Normals and tangents follow, and a mirroring matrix keeps the fronts outside.
    void Transform(const Mat4& matrix);
    /// Adds `other`'s vertices, and its submeshes to those from `firstSubmesh` on.
    void Append(const MeshData& other, int firstSubmesh = 0);
    /// No list is of a wrong length, and no index out of range.
    bool IsConsistent() const;

    bool operator==(const MeshData&) const = default;
};

/// Takes normals along with `matrix`, up to their length; also where it flattens an axis.
glm::mat3 NormalMatrix(const Mat4& matrix);

/// Geometry to draw or to hit. It needs no GL context: the renderer uploads it when it is new or has changed.
class Mesh : public Object {
public:
    /// Throws `std::invalid_argument` unless `geometry` is consistent.
    explicit Mesh(std::string name = {}, MeshData geometry = {});

    /// "pack#name" is a mesh in the `MeshPack` "pack"; any other path is a JSON file of shapes.
    static Asset<Mesh> Load(ResourceStore& store, std::string_view path);

    const std::string& Name() const { return _name; }
    const MeshData& Geometry() const { return _geometry; }
    /// Around the positions, without the blend shape.
    const Bounds& LocalBounds() const { return _bounds; }
    int VertexCount() const { return static_cast<int>(_geometry.positions.size()); }
    int SubmeshCount() const { return static_cast<int>(_geometry.submeshes.size()); }
    bool HasBlendShape() const { return !_geometry.blendPositions.empty(); }
    /// Changes with every edit, for whoever caches something made from the geometry.
    std::uint32_t Version() const { return _version; }

    /// Lets `edit` change the `MeshData` in place. If it leaves it inconsistent, the mesh is emptied and this throws.
    template <class Editor>
    void Edit(Editor&& edit) {
        edit(_geometry);
        FinishEdit();
    }

private:
    void FinishEdit();

    std::string _name;
    MeshData _geometry;
    Bounds _bounds;
    std::uint32_t _version = 0;
};

/// One shape or a list of them; "engine/render/Shapes.h" has the format.
void Read(const Data& data, Mesh& mesh);

} // namespace engine
