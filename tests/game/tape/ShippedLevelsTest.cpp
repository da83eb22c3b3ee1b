// The baked levels as the game sees them, measured with its own colliders and not with the level tool's.

#include "engine/collision/Queries.h"
#include "engine/core/Lists.h"
#include "engine/render/MeshRenderer.h"
#include "game/data/content/LevelLoaderPrefab.h"
#include "game/data/sheets/SheetContainer.h"
#include "game/tape/TapeManager.h"
#include "game/tape/model/TapeView.h"
#include "support/Near.h"
#include "support/TestFolders.h"
#include "support/WorldTest.h"

#include <algorithm>
#include <filesystem>
#include <map>

namespace peelbox {
namespace {

using namespace engine;

// The farthest a tape vertex may lie from the origin of its mesh.
constexpr float LargestRadius = 3.3f;
constexpr float RollRadius = 0.255f;

// The count also serves as the number of the last level, so the files must stand for levels 1 to N
// without gaps.
int CountLevelSources() {
    const auto isLevel = [](const auto& file) { return file.path().extension() == ".level"; };
    return static_cast<int>(
        std::ranges::count_if(std::filesystem::directory_iterator(AssetFolder() + "/levels"), isLevel));
}

// The node must carry a MeshRenderer that has a mesh.
const MeshData& MeshOf(const Node& node) {
    return node.Get<MeshRenderer>()->GetMesh()->Geometry();
}

/// Whether a ray from outside the model, face on or at a slant, meets the tape before anything else.
bool CanBeTapped(const TapeView& tape) {
    const std::vector<PeelWaypoint>& path = tape.Path().peelWaypoints;
    for (std::size_t i = 1; i < path.size(); ++i) {
        // Tries the middle of the stretch first, then spots near its two ends, as one uncovered
        // spot is enough.
        for (const float share : {0.5f, 0.15f, 0.85f}) {
            const Quat facing = Slerp(path[i - 1].rotation, path[i].rotation, share);
            // Waypoints run along the centre of the roll, so the tape's surface lies one radius
            // below them.
            const Vec3 spot = Lerp(path[i - 1].position, path[i].position, share) - facing * Up * RollRadius;
            // One direction straight out and four leaning, each by about 39 degrees, since tan 39°
            // is roughly 0.8.
            for (const Vec3& slant : {Vec3(0), Right, -Right, Forward, -Forward}) {
                const Vec3 outward = facing * Normalized(Up + slant * 0.8f);
                // Starting ten units out puts the ray well beyond a model whose tapes end within
                // 3.3 units, so whatever covers the spot is met first.
                const std::optional<Hit> hit = CastRay({spot + outward * 10.0f, -outward});
                if (hit && &hit->collider->GetNode() == &tape.GetNode())
                    return true;
            }
        }
    }
    return false;
}

// Runs once per level, with the level number as the parameter. Each run gets a fresh copy of the
// level, which it may take apart.
class ShippedLevelTest : public WorldTest, public testing::WithParamInterface<int> {
protected:
    void CheckColoursAndRows() const;
    void CheckTape(const TapeView& tape) const;
    void CheckGift() const;
    void PeelLayerByLayer() const;

    Node& root = *Handle<Node>(LevelLoaderPrefab::InstantiateLevel(GetParam(), nullptr));
    // Must be declared after the root, since members are set up in that order and this one is read
    // from it.
    TapeManager& manager = *root.Get<TapeManager>();
};

void ShippedLevelTest::CheckColoursAndRows() const {
    std::map<TapeColorName, int> counts;
    for (const TapeView* tape : manager.Tapes())
        ++counts[tape->ColorId()];
    EXPECT_GE(counts.size(), 2);
    // Tapes are collected in threes, so a colour with a remainder could not be cleared.
    for (const auto& [color, count] : counts)
        EXPECT_EQ(count % 3, 0) << EnumName(color);

    // Levels count from 1 and rows from 0. A missing row makes at() throw, which fails the test.
    const Asset<LevelItem> row = LoadLooseLevelRows().at(GetParam() - 1);
    EXPECT_EQ(row->level, GetParam());
    for (const SpritePath* picture : {&row->icon, &row->unlockedCollectionIcon, &row->lockedCollectionIcon})
        EXPECT_NE(picture->Load(), nullptr) << picture->path;
}

void ShippedLevelTest::CheckTape(const TapeView& tape) const {
    SCOPED_TRACE(tape.Name());
    // Leaves this function on failure, because the next lines read the first and last waypoints.
    // The caller then goes on with the next tape.
    ASSERT_TRUE(tape.HasValidPeelWaypoints());
    EXPECT_THAT(tape.Path().peelWaypointsReversed.front().position, IsNear(tape.Path().peelWaypoints.back().position));
    // Links must go both ways: a tape lying over this one has to list it as lying below.
    for (const TapeView* higher : tape.HigherOverlappingTapes())
        EXPECT_TRUE(Contains(higher->LowerOverlappedTapes(), &tape));

    const MeshData& mesh = MeshOf(tape.GetNode());
    // The vertex with the smallest second texture coordinate marks where the strip begins. It must
    // be within 0.255 + 0.15 = 0.405 of the first waypoint, so that mesh and path start at the
    // same end.
    const auto start = std::ranges::min_element(mesh.uv2, {}, [](Vec2 uv) { return uv.y; }) - mesh.uv2.begin();
    EXPECT_LT(glm::distance(mesh.positions[start], tape.Path().peelWaypoints.front().position), RollRadius + 0.15f);
    EXPECT_TRUE(std::ranges::all_of(mesh.positions, [](const Vec3& p) { return glm::length(p) < LargestRadius; }));
}

void ShippedLevelTest::CheckGift() const {
    const Node* gift = root.Find("Gift");
    // Levels 5, 10, 15 and so on hold a gift, and the others must not.
    EXPECT_EQ(gift != nullptr, GetParam() % 5 == 0);
    if (!gift)
        return;
    const Bounds box = gift->FindInChildren<MeshRenderer>()->WorldBounds();
    for (const Vec3& side : {Right, -Right, Up, -Up, Forward, -Forward}) {
        const Vec3 face = box.Center() + side * box.Extents();
        // The ray starts ten units outside the face and is ten long, so it stops at the box. A hit
        // means that something lies in front of the gift.
        EXPECT_TRUE(CastRay({face + side * 10.0f, -side}, 10)) << "the gift shows";
    }
}

// Plays the level in rounds. Each round finds the free tapes, checks that they can be tapped, then
// removes them from both the graph and the world, so that the next round's rays meet what a player
// would still see.
void ShippedLevelTest::PeelLayerByLayer() const {
    BlockingGraph graph = manager.BuildGraph().graph;
    // A part stays while a tape holds it or while a part lying over it stays. The lambda receives
    // itself as an argument in order to recurse, and relies on the parts not lying over each other
    // in a circle.
    const auto stands = [&](const auto& self, int part) -> bool {
        return graph.TapesHolding(part) > 0 ||
               std::ranges::any_of(graph.parts[part].partsOver, [&](int over) { return self(self, over); });
    };
    for (int left = Count(graph.tapes); left > 0;) {
        std::vector<int> free;
        for (int tape = 0; tape < Count(graph.tapes); ++tape) {
            if (graph.tapes[tape].present && !graph.IsBlocked(tape))
                free.push_back(tape);
        }
        // Also ends the loop, as without a free tape the number left would never fall.
        ASSERT_FALSE(free.empty()) << left << " tapes never come free";
        // Tested before this round's tapes are hidden, because the free ones must be reachable
        // while all of them are still there.
        for (const int tape : free)
            EXPECT_TRUE(CanBeTapped(*manager.Tapes()[tape])) << graph.tapes[tape].name;
        for (const int tape : free) {
            graph.tapes[tape].present = false;
            manager.Tapes()[tape]->GetNode().SetActive(false);
        }
        // Comes after the tapes are gone, since whether a part stands depends on who still holds
        // it.
        for (int part = 0; part < Count(manager.Objects()); ++part)
            manager.Objects()[part].obj->SetActive(stands(stands, part));
        left -= Count(free);
    }
}

TEST_P(ShippedLevelTest, IsSoundAndEveryTapeCanBeTappedOnceFree) {
    CheckColoursAndRows();
    for (const TapeView* tape : manager.Tapes())
        CheckTape(*tape);
    // A part hangs directly under the root and has at least one tape; without one it would vanish
    // after the first round unless a part over it stood.
    for (const TapeManager::ObjectTapeData& part : manager.Objects())
        EXPECT_TRUE(part.obj->Parent() == &root && !part.tapes.empty()) << part.obj->Name();
    CheckGift();
    // Comes last because it switches off the tapes and parts that the gift check needs in place.
    PeelLayerByLayer();
}

// The end of the range is not included, hence the + 1.
INSTANTIATE_TEST_SUITE_P(Level, ShippedLevelTest, testing::Range(1, CountLevelSources() + 1),
                         testing::PrintToStringParamName());

} // namespace
} // namespace peelbox
