/*
 * Turns a checked level into a scene template in JSON and a pack of the meshes that it names.
 * Parts become nodes first and tapes after them; building each of these nodes also puts its mesh
 * into the shared pack, and each tape adds the length of its path to a running total. The
 * manager's record is written only then, because its peeling speed comes from that total, and the
 * pack is encoded last. Indices in the level become names in the output, so parts, tapes and
 * layers refer to each other by name or by a number counted from 1.
 */
#include "engine/core/Data.h"
#include "engine/render/MeshPack.h"
#include "game/data/TapeColorName.h"
#include "leveltool/output/Baker.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <map>

namespace peelbox::leveltool {
namespace {

using engine::Json;

/// The game multiplies a model's scale by this, and models are baked at the size they are shown.
constexpr double GameScaleFactor = 0.6;
/// How long a tape of the level's average length takes, less the frames that its corners cost.
constexpr float PeelSeconds = 0.45f;
/// Far enough beyond the roll's radius to reach a tape that lies a layer lower.
constexpr float TriggerReach = 0.05f;
/// The gift's template fits in a ball of this radius.
constexpr float GiftRadius = 3;
// Caps the gift at a radius of 0.32 * 3 = 0.96, however much room there is.
constexpr float LargestGiftScale = 0.32f;

// Rounds to five decimals in double, so that 0.6f is written as 0.6 and not as 0.60000002384.
// Adding 0.0 turns a negative zero into a plain one: -0.000001 rounds to -0 and comes out as 0.
double Number(float value) {
    return std::round(static_cast<double>(value) * 1e5) / 1e5 + 0.0;
}

Json Vector(Vec3 vector) {
    return {Number(vector.x), Number(vector.y), Number(vector.z)};
}

Json Euler(const Quat& rotation) {
    return Vector(engine::ToEuler(rotation));
}

/// Shares the vertices that are the same, and moves `origin` to zero.
engine::MeshData ToMesh(const Surface& surface, Vec3 origin, bool isTape) {
    engine::MeshData mesh;
    // This reference stays good because no second submesh is added below.
    std::vector<std::uint32_t>& indices = mesh.submeshes.emplace_back();
    // The key is position, normal, colour and uv, compared exactly. `along` is not in it, so of
    // vertices that agree in these eleven values the first one's is kept.
    std::map<std::array<float, 11>, std::uint32_t> known;
    for (const Triangle& triangle : surface) {
        for (const auto& [position, normal, colour, uv, along] : triangle) {
            // The size is read before the insertion, so a new vertex gets the next free index,
            // which is also its place in the lists below. A square of two triangles has six
            // corners but stores four vertices, with indices such as 0 1 2 0 2 3.
            const auto [entry, isNew] = known.try_emplace({position.x, position.y, position.z, normal.x, normal.y,
                                                           normal.z, colour.r, colour.g, colour.b, uv.x, uv.y},
                                                          static_cast<std::uint32_t>(known.size()));
            indices.push_back(entry->second);
            if (!isNew)
                continue;
            mesh.positions.push_back(position - origin);
            mesh.normals.push_back(normal);
            mesh.uv0.push_back(uv);
            // Tapes carry their `along` in the second texture channel and no colours; parts carry
            // colours and no second channel. Each list that is filled stays as long as the
            // positions.
            if (isTape)
                mesh.uv2.emplace_back(0, along);
            else
                mesh.colors.push_back({colour.r, colour.g, colour.b, 1});
        }
    }
    return mesh;
}

// `direction` is 1 for a path as laid and -1 for one listed backwards: the headings still point
// the old way there, and turning them round makes each waypoint face the way of travel. The
// board's normal serves as up in both cases.
Json Waypoints(const std::vector<Waypoint>& path, float direction) {
    Json list = Json::array();
    for (const Waypoint& point : path) {
        const Quat rotation = engine::LookRotation(point.heading * direction, point.normal);
        list.push_back(
            {{"position", Vector(point.position)},
             {"rotation", {Number(rotation.x), Number(rotation.y), Number(rotation.z), Number(rotation.w)}}});
    }
    return list;
}

// Looks up the names in the order of the indices, each of which must be valid for `items`. No
// indices give an empty list rather than null.
template <class Item>
Json Names(const std::vector<Item>& items, const std::vector<size_t>& indices) {
    Json names = Json::array();
    for (const size_t index : indices)
        names.push_back(items[index].name);
    return names;
}

// Serves for one call of `Bake`, since the pack and the path total build up as nodes are made and
// are not reset. It keeps references to the level and its parts, so the level must outlive it.
class ModelBaker {
public:
    explicit ModelBaker(const Level& level)
        : _level(level), _parts(level.model.parts), _name(fmt::format("Level_{}", level.source.number)) {}

    std::vector<BakedFile> Bake();

private:
    Json Renderer(const std::string& name, engine::MeshData mesh, std::string_view material);
    Json PartNode(size_t index);
    Json TapeNode(const Tape& tape);
    Json GiftNode(const GiftPlace& place) const;
    Json TutorialNode() const;
    Json TutorialAnchor() const;
    Json Manager() const;
    Json Registry() const;

    const Level& _level;
    const std::vector<Part>& _parts;
    std::string _name;
    engine::MeshPack _pack;
    // Summed by `TapeNode` and read by `Manager`, which therefore has to run after the last tape.
    float _totalPathLength = 0;
};

std::vector<BakedFile> ModelBaker::Bake() {
    Json children = Json::array();
    for (size_t part = 0; part < _parts.size(); ++part)
        children.push_back(PartNode(part));
    Json tapes = Json::array();
    for (const Tape& tape : _level.tapes)
        tapes.push_back(TapeNode(tape));
    children.push_back({{"name", "Tape_GlobalRoot"}, {"layer", "Tape"}, {"children", tapes}});
    if (_level.gift)
        children.push_back(GiftNode(*_level.gift));
    if (_level.source.hasTutorial)
        children.push_back(TutorialNode());

    // `Manager` may be called only now that every tape's path has been added to the total.
    Json root = {{"name", _name},
                 {"TapeManager", Manager()},
                 {"TapeLayerManager", Registry()},
                 {"TapePeelRollAnimator", {{"stuckRollTriggerRadius", Number(RollRadius + TriggerReach)}}},
                 {"children", children}};
    if (_level.source.hasTutorial)
        root["TutGamePlayController"] = TutorialAnchor();
    // The pack's path without its extension must match the one that `Renderer` and the colliders
    // write before the "#".
    return {{"level_gd/" + _name + std::string(engine::MeshPack::Extension), _pack.Encode()},
            {"level_gd/" + _name + ".json", root.dump()}};
}

// Stores the mesh under `name` and returns a reference of the form "pack#mesh". Parts and tapes
// share one pack, so a name should be used once across both.
Json ModelBaker::Renderer(const std::string& name, engine::MeshData mesh, std::string_view material) {
    _pack.Add(name, std::move(mesh));
    return {{"mesh", fmt::format("level_gd/{}#{}", _name, name)}, {"materials", {material}}};
}

Json ModelBaker::PartNode(size_t index) {
    const Part& part = _parts[index];
    // A part swells and falls about its own middle.
    const Vec3 middle = part.bounds.Center();
    // The node stands at the middle and the same middle is taken off the vertices, which leaves
    // the part where it was: with bounds from 0 to 2, a vertex at 2 is stored as 1 on a node at 1.
    // The collider names the renderer's mesh, so it is stored once.
    Json node = {{"name", part.name},
                 {"layer", "ModelParts"},
                 {"position", Vector(middle)},
                 {"MeshRenderer", Renderer(part.name, ToMesh(part.Skin(), middle, false), "materials/Carton")},
                 {"MeshCollider", {{"mesh", fmt::format("level_gd/{}#{}", _name, part.name)}}}};
    if (!_level.partsOver[index].empty())
        node["ObjectCartonView"] = {{"overlappingObjects", Names(_parts, _level.partsOver[index])}};
    return node;
}

Json ModelBaker::TapeNode(const Tape& tape) {
    const Board board = _level.BoardOf(tape);
    const std::vector<Waypoint> path = RollPath(board, tape.ribbon, tape.layer);
    // Adds up the straight steps between neighbouring waypoints; a path of fewer than two points
    // adds nothing.
    for (size_t i = 1; i < path.size(); ++i)
        _totalPathLength += glm::distance(path[i - 1].position, path[i].position);
    // Both ways visit the same points, so a tape can be peeled from either end.
    const Json ways = {{"peelWaypoints", Waypoints(path, 1)},
                       {"peelWaypointsReversed", Waypoints({path.rbegin(), path.rend()}, -1)}};
    // The index lists point into two different arrays: `above` and `below` into the tapes, the
    // others into the parts.
    const Json view = {{"colorId", engine::EnumName(static_cast<TapeColorName>(tape.colour))},
                       {"relatedCartongs", Names(_parts, tape.holds)},
                       {"path", ways},
                       {"higherOverlappingTapes", Names(_level.tapes, tape.above)},
                       {"lowerOverlappedTapes", Names(_level.tapes, tape.below)},
                       {"overlappedBlockers", Names(_parts, tape.blockers)},
                       {"visibilityOccluders", Names(_parts, tape.cover.occluders)},
                       {"tapeWidth", Number(tape.ribbon.width)},
                       {"authoredPathColliderThickness", Number(2 * TriggerReach)},
                       {"autoApplyMaterialPropertiesOnEnable", true}};
    // The skin stays in the model's own coordinates, with no origin taken off, which is why the
    // tape's node has no position.
    const Surface skin = RibbonSkin(board, tape.ribbon, tape.layer);
    return {{"name", tape.name},
            {"MeshRenderer", Renderer(tape.name, ToMesh(skin, {}, true), "materials/Tape")},
            {"TapeView", view}};
}

Json ModelBaker::GiftNode(const GiftPlace& place) const {
    // Shrinks the template's ball to the free radius: 0.6 gives a scale of 0.2, while 1.5 would
    // give 0.5 and is held at 0.32.
    const float scale = std::min(place.radius / GiftRadius, LargestGiftScale);
    const Json box = {{"name", "Box"}, {"template", "props/Gift"}, {"scale", Number(scale)}};
    return {{"name", "Gift"}, {"position", Vector(place.centre)}, {"children", Json::array({box})}};
}

/// Markers for the tutorial's hand: one on each of its three tapes, and one on the part that is held.
Json ModelBaker::TutorialNode() const {
    Json markers = Json::array();
    for (const Vec3& point : LessonPoints(_level))
        markers.push_back({{"name", fmt::format("Click_{}", markers.size())}, {"position", Vector(point)}});
    return {{"name", "Tutorial"}, {"children", markers}};
}

Json ModelBaker::TutorialAnchor() const {
    // These names must follow the numbering in `TutorialNode`, which counts its markers from 0.
    return {{"posClick", {"Click_0", "Click_1", "Click_2", "Click_3"}},
            {"tapes", Names(_level.tapes, LessonTapes(_level))}};
}

Json ModelBaker::Manager() const {
    // `objects` gets one entry for each part in the level's order, so that a part's index finds
    // its entry when the tapes are handed out below. A tape that holds two parts is listed under
    // both. The entry's id is the index plus 1 and must equal the id that `Registry` gives the
    // same part.
    Json tapes = Json::array();
    Json objects = Json::array();
    for (const Part& part : _parts)
        objects.push_back(
            {{"obj", part.name}, {"layerEntryId", objects.size() + 1}, {"visible", true}, {"tapes", Json::array()}});
    for (const Tape& tape : _level.tapes) {
        tapes.push_back(tape.name);
        for (const size_t part : tape.holds)
            objects[part]["tapes"].push_back(tape.name);
    }
    // The scale of 1 / 0.6 cancels the game's own factor. The speed is the average path length
    // over the peeling time: 10 tapes of 27 units in all average 2.7, and 2.7 / 0.45 gives 6 units
    // a second. It needs at least one tape, as it divides by their number.
    return {{"offsetRotation", Euler(glm::quat_cast(_level.StartRotation()))},
            {"offsetScale", 1 / GameScaleFactor},
            {"tapes", tapes},
            {"spSampleCountPerColor", 3},
            {"objects", objects},
            {"enableRuntimeClickPeel", true},
            {"clickRayDistance", 200},
            {"tapeClickMask", {"Tape", "ModelParts"}},
            {"peelUnitsPerSecond", Number(_totalPathLength / static_cast<float>(tapes.size()) / PeelSeconds)}};
}

// Numbers the parts from 1 in the level's order, in step with the `layerEntryId` that `Manager`
// writes.
Json ModelBaker::Registry() const {
    Json layers = Json::array();
    for (const Part& part : _parts)
        layers.push_back({{"id", layers.size() + 1}, {"layerTransform", part.name}, {"visible", true}});
    return {{"layers", layers}};
}

} // namespace

std::vector<BakedFile> BakeModel(const Level& level) {
    return ModelBaker(level).Bake();
}

} // namespace peelbox::leveltool
