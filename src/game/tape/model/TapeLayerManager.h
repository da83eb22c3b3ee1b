#pragma once

#include "engine/core/Geometry.h"
#include "game/tape/model/TapeView.h"

#include <map>
#include <optional>
#include <string_view>

namespace peelbox {

/// The registry of a model's carton parts, on its root. In play it only sees to it that there is a `TapeManager`; the
/// rest serves whoever edits a model.
class TapeLayerManager : public engine::Component {
public:
    /// The root's child that holds the tapes which belong to no single part.
    static constexpr std::string_view GlobalRootName = "Tape_GlobalRoot";

    struct LayerEntry {
        /// From 1.
        int id = 0;
        /// A direct child of the root.
        engine::Handle<engine::Node> layerTransform;
        bool visible = true;

        ENGINE_RECORD(LayerEntry, id, layerTransform, visible)
    };

    enum class SymmetryPlane { None, XY, XZ, YZ, Custom };
    ENGINE_NESTED_ENUM(SymmetryPlane, None, XY, XZ, YZ, Custom)

    const std::vector<LayerEntry>& Layers() const { return _layers; }
    const LayerEntry* FindByTransform(const engine::Node* part) const;
    /// One entry for each child but the global root; a child that has one keeps it.
    void RebuildFromChildren();
    void ApplyVisibility();

    /// Those under the parts, then those under the global root; inactive ones too.
    std::vector<TapeView*> GetAllTapes() const;
    std::vector<TapeView*> GetTapesForCartong(int cartongInstanceId) const;
    std::vector<TapeView*> GetTapesForCartong(const LayerEntry& entry) const;
    std::vector<TapeView*> GetMultiCartongTapes() const;
    /// By the parts' instance ids.
    std::map<int, std::vector<TapeView*>> BuildCartongToTapesMap() const;
    engine::Node* FindCartongByInstanceId(int instanceId) const;
    std::string GetCartongName(int instanceId) const;
    engine::Node& GetOrCreateGlobalRoot();
    bool HasGlobalRoot() const;

    engine::Vec3 GetSymmetryCenter() const;
    engine::Vec3 GetSymmetryNormalWorld() const;
    engine::Vec3 GetSymmetryRotationAxis() const;
    engine::Vec3 GetSymmetryPlanePoint() const;
    /// In the world; nothing without a renderer.
    std::optional<engine::Bounds> TryGetTotalRendererBounds() const;
    float GetAutoPairMaxDistance() const;
    static engine::Vec3 GetLayerRepresentativePoint(const engine::Node* part);
    /// The mirror image of a part, which is itself when it lies on the plane. Null when none is near and unmistakable.
    const LayerEntry* TryFindSymmetricLayer(const LayerEntry& source) const;
    engine::Node* TryFindSymmetricLayer(const engine::Node* sourceLayer) const;

private:
    void OnWake() override { EnsureTapeManagerComponent(); }

    void EnsureTapeManagerComponent();
    std::vector<TapeView*> TapesTouching(const engine::Node* part) const;
    engine::Vec3 SymmetryPivot() const;
    const LayerEntry* FindLayerNear(const engine::Vec3& point, const LayerEntry& except) const;

    /// The furthest that a pair may be off, in `GetAutoPairMaxDistance`s, and as a share of the runner-up's distance.
    float _symmetryAutoPairMaxDistMul = 0;
    float _symmetryAutoPairUniquenessRatio = 0;
    bool _symmetryEnabled = false;
    SymmetryPlane _symmetryPlane = SymmetryPlane::None;
    float _symmetryPlaneOffset = 0;
    /// Degrees.
    float _symmetryPlaneRotation = 0;
    engine::Vec3 _customSurfaceNormal{0};
    engine::Vec3 _customPivotPoint{0};
    std::vector<LayerEntry> _layers;

    ENGINE_FIELDS(TapeLayerManager, Component, _symmetryAutoPairMaxDistMul, _symmetryAutoPairUniquenessRatio,
                  _symmetryEnabled, _symmetryPlane, _symmetryPlaneOffset, _symmetryPlaneRotation, _customSurfaceNormal,
                  _customPivotPoint, _layers)
};

} // namespace peelbox
