#pragma once

#include "engine/render/Mesh.h"

#include <span>

// Simple solids, centred on the origin, with normals, texture coordinates and one submesh. Round ones stand along Y;
// flat ones face the camera, along -Z. `bevel` is the radius to which edges are rounded.
//
// In content a mesh is one shape, or a list of shapes that are combined:
//
//   {"shape": "box", "size": [2, 1, 1], "bevel": 0.1}
//   {"shape": "cylinder", "radius": 0.5, "height": 1, "bevel": 0.05, "segments": 24}
//   {"shape": "tube", "radius": 0.5, "innerRadius": 0.3, "height": 1, "bevel": 0.02, "segments": 24}
//   {"shape": "sphere", "radius": 0.5, "segments": 24}
//   {"shape": "quad", "size": [1, 1]}
//   {"shape": "lathe", "profile": [[0, 0], [0.5, 0], [0.2, 1], [0, 1]], "segments": 24}
//   {"shape": "extrusion", "outline": [[0, 0], [1, 0], [0, 1]], "depth": 0.2, "bevel": 0.02, "cornerRadius": 0.1}
//   {"shape": "plate", "size": [2, 1], "depth": 0.2, "bevel": 0.02, "cornerRadius": 0.3}
//   {"shape": "group", "parts": [...]}
//
// Any of them may also have "position", "rotation", "scale", "color", "submesh" (the material's number), "uvScale",
// "uvOffset" and "blend": {"position", "rotation", "scale"}, which is its pose at the blend shape's full weight.
namespace engine {

MeshData MakeQuad(Vec2 size);
MeshData MakeBox(const Vec3& size, float bevel = 0);
MeshData MakeSphere(float radius, int segments = 24);
MeshData MakeCylinder(float radius, float height, float bevel = 0, int segments = 24);
/// On its outer wall, u runs once around and v from top to bottom.
MeshData MakeTube(float radius, float innerRadius, float height, float bevel = 0, int segments = 24);
/// Turns (radius, y) points about Y. The outside is on their right: out along the bottom, up the wall, in on top.
/// Bends of less than 50 degrees are shaded smooth.
MeshData MakeLathe(std::span<const Vec2> profile, int segments = 24);
/// Gives a depth along Z to an outline that runs either way round, and may be concave but does not cross itself.
MeshData MakeExtrusion(std::span<const Vec2> outline, float depth, float bevel = 0);

/// A closed outline with its corners replaced by arcs of `steps` pieces, as large as fit up to `radius`.
std::vector<Vec2> RoundCorners(std::span<const Vec2> outline, float radius, int steps = 5);

/// Reads the format above.
MeshData ReadShapes(const Data& data);

} // namespace engine
