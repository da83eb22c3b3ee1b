#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/tween/Ease.h"
#include "game/data/TapeColorName.h"

#include <memory>
#include <string_view>

namespace engine {
struct Material;
}

namespace peelbox {

class ColorTray;
class QueueSlot;

/// A peeled tape's roll, from the moment the trays take it: it knows where it is bound, and flies there.
class TapeVisual : public engine::Component {
public:
    static constexpr std::string_view TrayLayerName = "Tray";
    static constexpr std::string_view QueueLayerName = "FlyingTape";

    TapeColorName Color() const { return _color; }
    /// Names the roll after its colour, and puts it on the trays' layer.
    void Setup(TapeColorName color);
    /// For the roll and all below it.
    void SetLayer(std::string_view layerName);
    void SetColorMaterial(std::shared_ptr<const engine::Material> material);

    /// At most one of the two targets is set.
    const std::shared_ptr<ColorTray>& TargetTray() const { return _targetTray; }
    const engine::Handle<QueueSlot>& TargetQueueSlot() const { return _targetQueueSlot; }
    /// The place that the roll is bound for.
    engine::Node* TargetTransform() const { return _targetTransform; }
    /// Aims at the tray's next free place, so call it before the tray counts this tape.
    void SetTargetTray(std::shared_ptr<ColorTray> tray);
    void SetTargetQueueSlot(QueueSlot* slot);

    /// A flight lasts 1.45 times `duration`. It ends an earlier one, whose callbacks then never run.
    void FlyToTray(engine::Node* slot, float duration, engine::Action onReachIntermediate, engine::Action onComplete);
    void FlyToQueue(engine::Node* slot, float duration, engine::Action onReachIntermediate, engine::Action onComplete);
    void FlyToTrayImmediately(engine::Node* slot);

private:
    /// In the slot's space.
    struct Landing {
        engine::Vec3 intermediate;
        engine::Vec3 rest;
        float scale;
    };

    void OnWake() override;
    void OnDisable() override;

    void Fly(engine::Node& slot, const Landing& landing, float duration, engine::Action onReachIntermediate,
             engine::Action onComplete);

    /// For a caller that gives none.
    float _flyDuration = 0;
    engine::Ease _flyEase = engine::Ease::OutQuad;
    engine::Ease _scaleEase = engine::Ease::OutQuad;
    engine::Vec3 _trayIntermediateLocalPos{0};
    engine::Vec3 _queueIntermediateLocalPos{0};

    TapeColorName _color{};
    std::shared_ptr<ColorTray> _targetTray;
    engine::Handle<QueueSlot> _targetQueueSlot;
    engine::Handle<engine::Node> _targetTransform;

    ENGINE_FIELDS(TapeVisual, Component, _flyDuration, _flyEase, _scaleEase, _trayIntermediateLocalPos,
                  _queueIntermediateLocalPos)
};

} // namespace peelbox
