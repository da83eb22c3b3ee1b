/*
 * Sets the manager up, tears it down and finds the objects that it works with. On start the tape
 * list must be filled before `RefreshAllSP`, which works out the costs from it. The lookups of the
 * game manager and the trays ask the running instance first, and search the scene, inactive nodes
 * included, only when that yields nothing.
 */
#include "game/tape/TapeManager.h"

#include "engine/assets/Registration.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/scene/World.h"
#include "game/level/GameManager.h"
#include "game/level/touch/TapeTouchController.h"
#include "game/screens/tutorial/TutGamePlayView.h"
#include "game/tape/batch/CartonBatchRenderer.h"
#include "game/tape/roll/TapePeelRollAnimator.h"
#include "game/trays/ColorTraySystem.h"

#include <algorithm>

namespace peelbox {

ENGINE_COMPONENT(TapeManager);

void TapeManager::OnStart() {
    _peelAnimator = &GetNode().GetOrAdd<TapePeelRollAnimator>();
    CollectTapesIfEmpty();
    CheckTapTouchController();
    RefreshAllSP();
}

void TapeManager::OnDestroy() {
    for (engine::Node* part : _droppedObjects) {
        if (part)
            part->Destroy();
    }
    AbandonAnimations();
}

void TapeManager::CheckTapTouchController() {
    GetNode().GetOrAdd<TapeTouchController>();
}

void TapeManager::CollectTapesIfEmpty() {
    // Inactive tapes are listed too, and so count as remaining.
    if (_tapes.empty())
        GetNode().ForEachInChildren<TapeView>(engine::Inactive::Include,
                                              [&](TapeView& tape) { _tapes.emplace_back(&tape); });
}

int TapeManager::GetRemainingTapeCount() const {
    // A vanished tape leaves a null entry until the next `PruneVanished`, so the size of the list
    // would be too high: three entries with one null give 2.
    return static_cast<int>(std::ranges::count_if(_tapes, [](const TapeView* tape) { return tape != nullptr; }));
}

CartonBatchRenderer* TapeManager::CartonBatch() const {
    return GetNode().Get<CartonBatchRenderer>();
}

void TapeManager::SetTestVibrate(std::string_view times, std::string_view amplitudes) {
    _feedback.VibrationPlayer().SetPattern(times, amplitudes);
}

GameManager* TapeManager::ResolveGameManager() {
    if (GameManager* game = GameManager::TryGetInstance())
        return game;
    auto* found = engine::FindInScene<GameManager>(engine::Inactive::Include);
    if (found)
        engine::LogInfo("[TapeManager.ResolveGameManager] Fallback resolved GameManager: {}", found->Name());
    return found;
}

ColorTraySystem* TapeManager::ResolveTraySystem() {
    GameManager* game = GameManager::TryGetInstance();
    ColorTraySystem* trays = game ? game->GetColorTraySystem() : nullptr;
    // The search also covers a game manager that is there but has no tray system yet.
    return trays ? trays : engine::FindInScene<ColorTraySystem>(engine::Inactive::Include);
}

TutGamePlayView* TapeManager::RunningTutorial() {
    TutGamePlayView* tutorial = TutGamePlayView::TryGetInstance();
    // An instance that is not teaching counts as no tutorial at all.
    return tutorial && tutorial->IsTutorial() ? tutorial : nullptr;
}

} // namespace peelbox
