#pragma once

#include "game/tape/model/TapeView.h"

#include <span>

namespace peelbox {

/// On a model's root: once built, it draws the tapes of each colour together, and a tape that is to move leaves its
/// batch for good. Until `RebuildAll` it does nothing.
class TapeBatchRenderer : public engine::Component {
public:
    /// The length of the shader's arrays.
    static constexpr int MaxTapesPerGroup = 64;
    static constexpr std::string_view BatchShaderName = "Tape/TapeBatchShader";

    /// Replaces any earlier build. Tapes that are inactive or have no mesh stay on their own.
    void RebuildAll(const TapeList& tapes);
    void DetachTape(TapeView* tape);
    bool IsDetached(const TapeView* tape) const;
    /// Lets every tape draw itself again.
    void CleanupAll();

private:
    struct BatchGroup {
        /// A tape's position here is its slot in the shader's arrays.
        TapeList tapes;
        engine::Handle<engine::MeshRenderer> meshRenderer;
    };

    void OnLateUpdate() override;
    void OnDestroy() override { CleanupAll(); }

    void BuildGroup(std::span<const engine::Handle<TapeView>> tapes);
    static void CleanupGroup(const BatchGroup& group);
    void SyncPerTapeData(const BatchGroup& group) const;

    std::vector<BatchGroup> _groups;
    TapeList _detachedTapes;
    /// Null while nothing is built.
    engine::Handle<engine::Node> _batchRoot;
    int _colliderCleanupFrames = 0;

    ENGINE_FIELDS(TapeBatchRenderer, Component)
};

} // namespace peelbox
