#include "game/tape/TapeManager.h"

#include "engine/assets/Registration.h"
#include "engine/render/Camera.h"
#include "engine/scene/World.h"
#include "game/tape/roll/TapePeelRollAnimator.h"
#include "game/trays/ColorTraySystem.h"

#include <algorithm>

namespace peelbox {

ENGINE_COMPONENT(TapeManager);

void TapeManager::OnStart() {
    _peelAnimator = &GetNode().GetOrAdd<TapePeelRollAnimator>();
    CollectTapesIfEmpty();
    RefreshAllSP();
}

void TapeManager::OnDestroy() {
    for (engine::Node* part : _droppedObjects) {
        if (part)
            part->Destroy();
    }
    AbandonAnimations();
}

void TapeManager::CollectTapesIfEmpty() {
    if (_tapes.empty())
        GetNode().ForEachInChildren<TapeView>(engine::Inactive::Include,
                                              [&](TapeView& tape) { _tapes.emplace_back(&tape); });
}

int TapeManager::GetRemainingTapeCount() const {
    return static_cast<int>(std::ranges::count_if(_tapes, [](const TapeView* tape) { return tape != nullptr; }));
}

void TapeManager::SetTestVibrate(std::string_view times, std::string_view amplitudes) {
    _feedback.VibrationPlayer().SetPattern(times, amplitudes);
}

ColorTraySystem* TapeManager::ResolveTraySystem() {
    return engine::FindInScene<ColorTraySystem>(engine::Inactive::Include);
}

} // namespace peelbox
