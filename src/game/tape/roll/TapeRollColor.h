#pragma once

#include "engine/assets/Asset.h"
#include "engine/scene/Component.h"
#include "game/data/TapeColorName.h"

#include <vector>

namespace engine {
struct Material;
class MeshRenderer;
} // namespace engine

namespace peelbox {

class TapeManager;
class TapeView;

/// On the root of a roll, whose first child is the part that is drawn and spins about its local Y.
class TapeRollColor : public engine::Component {
public:
    TapeColorName ColorId() const { return _colorID; }
    /// The tape that this roll is made of.
    const engine::Handle<TapeView>& Tape() const { return _tape; }
    /// Takes on the tape's colour, and shows it on `renderer` when there is one.
    void ApplyRollVisuals(TapeView& tape, engine::MeshRenderer* renderer);
    /// For when the game's data gives none.
    float RollScaleInDuration() const { return _rollScaleInDuration; }

    bool HasOwner() const { return _ownerManager != nullptr; }
    void SetOwner(TapeManager* owner);
    /// Hands the finished roll to its owner.
    void NotifyPeelComplete();

private:
    /// In the order of the colours.
    std::vector<engine::Asset<engine::Material>> _marColors;
    TapeColorName _colorID = TapeColorName::Red;
    float _rollScaleInDuration = 0;
    engine::Handle<TapeView> _tape;
    engine::Handle<TapeManager> _ownerManager;

    ENGINE_FIELDS(TapeRollColor, Component, _marColors, _colorID, _rollScaleInDuration)
};

/// The roll's drawn part: its first child's, or else the first anywhere in it. Null when it has none.
engine::MeshRenderer* GetRollRenderer(const engine::Node& roll);

} // namespace peelbox
