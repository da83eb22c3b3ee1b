/*
 * Edits raw triangle data and wraps it in meshes whose bounds and version follow it. MeshData's
 * methods change or check the lists without throwing for a bad shape; Mesh passes its geometry
 * through FinishEdit, after construction and after an edit, which checks it and renews what is
 * derived from it. Loading takes a mesh out of a pack or builds one from shapes.
 */
#include "engine/render/Mesh.h"

#include "engine/assets/ResourceStore.h"
#include "engine/render/MeshPack.h"
#include "engine/render/Shapes.h"

#include <glm/matrix.hpp>

#include <algorithm>

namespace engine {

void MeshData::Clear() {
    ForEachVertexList([this](auto list, const auto&) { (this->*list).clear(); });
    for (std::vector<std::uint32_t>& indices : submeshes)
        indices.clear();
}

void MeshData::Transform(const Mat4& matrix) {
    const glm::mat3 normalMatrix = NormalMatrix(matrix);
    // A negative determinant turns the triangles inside out, which the tangents' w and the index
    // order below make up for.
    const bool mirrors = glm::determinant(glm::mat3(matrix)) < 0;
    for (Vec3& position : positions)
        position = TransformPoint(matrix, position);
    for (Vec3& offset : blendPositions)
        offset = TransformVector(matrix, offset);
    for (std::size_t i = 0; i < normals.size(); ++i) {
        const Vec3 turned = Normalized(normalMatrix * normals[i]);
        // The blend normal is an offset, so the fully blended normal is turned and the turned base
        // taken off again. This needs the old normal, which is therefore replaced last.
        if (i < blendNormals.size())
            blendNormals[i] = Normalized(normalMatrix * (normals[i] + blendNormals[i])) - turned;
        normals[i] = turned;
    }
    for (Vec4& tangent : tangents)
        tangent = Vec4(Normalized(TransformVector(matrix, tangent)), mirrors ? -tangent.w : tangent.w);
    for (std::vector<std::uint32_t>& indices : submeshes) {
        // Swapping two corners reverses the winding: 0, 1, 2 becomes 0, 2, 1.
        for (std::size_t i = 0; mirrors && i + 2 < indices.size(); i += 3)
            std::swap(indices[i + 1], indices[i + 2]);
    }
}

void MeshData::Append(const MeshData& other, int firstSubmesh) {
    // Taken before the visit below, which lengthens the positions first.
    const std::size_t count = positions.size();
    const std::size_t total = count + other.positions.size();
    ForEachVertexList([&](auto list, const auto& fallback) {
        auto& own = this->*list;
        const auto& added = other.*list;
        if (own.empty() && added.empty())
            return;
        // Pads a list that only one side has. With three vertices without colors and two added
        // with them, this gives three whites, the insert makes five, and the last resize adds
        // nothing; the other way round, the last resize adds the whites.
        own.resize(count, fallback);
        own.insert(own.end(), added.begin(), added.end());
        own.resize(total, fallback);
    });
    submeshes.resize(std::max(submeshes.size(), firstSubmesh + other.submeshes.size()));
    for (std::size_t i = 0; i < other.submeshes.size(); ++i) {
        // The added vertices lie behind the old ones: after three of those, index 0 becomes 3.
        for (const std::uint32_t index : other.submeshes[i])
            submeshes[firstSubmesh + i].push_back(static_cast<std::uint32_t>(count + index));
    }
}

bool MeshData::IsConsistent() const {
    bool fits = true;
    ForEachVertexList([&](auto list, const auto&) {
        fits = fits && ((this->*list).empty() || (this->*list).size() == positions.size());
    });
    return fits && std::ranges::all_of(submeshes, [this](const std::vector<std::uint32_t>& indices) {
               // The empty case is tested first because the maximum of an empty range is
               // undefined.
               return indices.size() % 3 == 0 && (indices.empty() || std::ranges::max(indices) < positions.size());
           });
}

glm::mat3 NormalMatrix(const Mat4& matrix) {
    const Vec3 x = matrix[0];
    const Vec3 y = matrix[1];
    const Vec3 z = matrix[2];
    // Cofactors are the inverse transpose times the determinant, and need no division by it.
    // Scaling by (2, 1, 0) leaves only the third column, (0, 0, 2), which becomes (0, 0, 1) below.
    const glm::mat3 cofactors(glm::cross(y, z), glm::cross(z, x), glm::cross(x, y));
    const float length = std::max({glm::length(cofactors[0]), glm::length(cofactors[1]), glm::length(cofactors[2])});
    // The dot product is the determinant; its sign undoes the flip that the cofactors bring when
    // the matrix mirrors. If they are all zero, as when two axes are flattened, normals stay as
    // they are.
    return length > 0 ? cofactors / std::copysign(length, glm::dot(x, cofactors[0])) : glm::mat3(1);
}

Mesh::Mesh(std::string name, MeshData geometry) : _name(std::move(name)), _geometry(std::move(geometry)) {
    FinishEdit();
}

Asset<Mesh> Mesh::Load(ResourceStore& store, std::string_view path) {
    if (const std::size_t mark = path.find('#'); mark != std::string_view::npos) {
        const Asset<MeshPack> pack = store.Load<MeshPack>(path.substr(0, mark));
        // The deleter frees nothing, but its copy of the pack pointer keeps the mesh's memory
        // alive.
        const Asset<Mesh> mesh = pack ? pack->Find(path.substr(mark + 1)) : nullptr;
        // A count of its own lets the store see when the mesh is unused, although its pack still holds it.
        return mesh ? Asset<Mesh>(mesh.get(), [pack](const Mesh*) {}) : nullptr;
    }
    const std::optional<Document> document = store.ReadDocument(path);
    if (!document)
        return nullptr;
    return std::make_shared<Mesh>(std::string(path.substr(path.rfind('/') + 1)), ReadShapes(document->Root(&store)));
}

void Mesh::FinishEdit() {
    // Raised before the check, so that caches also notice a mesh that was emptied by a failed
    // edit.
    ++_version;
    _bounds = {};
    if (!_geometry.IsConsistent()) {
        _geometry.Clear();
        throw std::invalid_argument("the mesh \"" + _name + "\" has a list of a wrong length or an index out of range");
    }
    for (const Vec3& position : _geometry.positions)
        _bounds.Add(position);
}

void Read(const Data& data, Mesh& mesh) {
    mesh.Edit([&](MeshData& geometry) { geometry = ReadShapes(data); });
}

} // namespace engine
