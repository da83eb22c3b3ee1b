/*
 * Reads the current world into plain values. TakeSnapshot fills in what any scene has, then
 * AddProfile and AddLevel add their parts where the services and managers they need exist, and
 * otherwise leave the defaults. The other public functions answer single questions and can be
 * called without a whole snapshot. All of them look at the world through global lookups, so
 * TakeSnapshot needs a world to be running.
 */
#include "playtest/driver/Snapshot.h"

#include "engine/assets/SceneLoader.h"
#include "engine/render/Renderer.h"
#include "engine/scene/World.h"
#include "engine/ui/input/Button.h"
#include "engine/ui/input/EventSystem.h"
#include "game/data/profile/UserInfo.h"
#include "game/data/profile/UserLevelInfo.h"
#include "game/framework/stack/ScreenManager.h"
#include "game/level/GameManager.h"
#include "game/level/GameStateManager.h"
#include "game/level/touch/CustomTouchController.h"
#include "game/level/touch/ModelPartHighlighter.h"
#include "game/tape/TapeManager.h"
#include "game/tape/roll/TapeVisual.h"
#include "game/trays/ColorTraySystem.h"
#include "game/trays/LevelState.h"
#include "game/trays/QueueSlot.h"
#include "playtest/driver/Playtest.h"
#include "playtest/driver/TapPoints.h"

namespace peelbox {

using namespace engine;

namespace {

// A resource with no entry counts as 0, and a fraction is cut off: 4.9 is held as 4.
int Held(const UserInfo& user, ID id) {
    const ResourceData* entry = user.Resources().Find(ToInt(id));
    return entry ? TruncateToInt(entry->value) : 0;
}

void AddProfile(Snapshot& snapshot) {
    const auto* user = World::Current().FindService<UserInfo>();
    const auto* progress = World::Current().FindService<UserLevelInfo>();
    // Both services are needed. If one is absent, `hasProfile` stays false, and WriteSnapshot
    // leaves the profile's fields out instead of showing zeros.
    if (!user || !progress)
        return;
    snapshot.hasProfile = true;
    snapshot.level = progress->Level();
    snapshot.realLevel = progress->RealLevel();
    snapshot.coins = Held(*user, ID::Coin);
    snapshot.energy = Held(*user, ID::Energy);
    snapshot.hammer = Held(*user, ID::Hammer);
    snapshot.scissor = Held(*user, ID::Scissor);
    snapshot.broom = Held(*user, ID::Broom);
}

// No colour gives an empty string, the mark for "none" that the snapshot's fields use.
std::string ColorName(std::optional<TapeColorName> color) {
    return std::string(color ? EnumName(*color) : "");
}

void AddTrays(const ColorTraySystem& trays, Snapshot& snapshot) {
    for (const ColorTraySystem::Tray& tray : trays.ActiveTrays()) {
        // A tray without a visual is left out, so places in this list need not match those in
        // ActiveTrays.
        if (tray->Visual())
            snapshot.trays.push_back(
                {ColorName(tray->Color()), tray->CurrentTapeCount(), tray->IsLocked(), tray->PosX()});
    }
    for (const QueueSlot* slot : trays.QueueSlots()) {
        // Hidden slots are skipped, but a locked one that shows is listed with its lock.
        if (slot && !slot->IsHidden()) {
            const TapeVisual* tape = slot->OccupyingTape();
            snapshot.queue.push_back({tape ? ColorName(tape->Color()) : "", slot->IsLocked()});
        }
    }
}

void AddTapes(const TapeManager& model, Snapshot& snapshot) {
    for (const TapeView* tape : model.Tapes()) {
        // The model's list can hold null entries. A listed tape may still lack a tap point, when
        // FindTapPoint finds none.
        if (tape) {
            snapshot.tapes.push_back(
                {tape->Name(), ColorName(tape->ColorId()), tape->IsBlocked(), FindTapPoint(model, *tape)});
        }
    }
}

void AddLevel(Snapshot& snapshot) {
    GameManager* game = GameManager::TryGetInstance();
    const GameStateManager* states = GameStateManager::TryGetInstance();
    // Leaves `gameState` empty, which tells the reader that no level is there. Past this point the
    // counters, the trays and the model are each looked up separately, and one that is missing
    // does not keep the others out.
    if (!game || !states)
        return;
    snapshot.busy = IsBusy();
    snapshot.gameState = EnumName(states->CurrentState());
    if (const LevelState* counters = game->GetLevelState()) {
        snapshot.completedTapes = counters->CompletedTapes();
        snapshot.totalTapes = counters->TotalTapes();
    }
    if (const ColorTraySystem* trays = game->GetColorTraySystem())
        AddTrays(*trays, snapshot);
    if (const TapeManager* model = game->GetTapeManager())
        AddTapes(*model, snapshot);
}

} // namespace

// The result holds copies of names and numbers and no handles into the scene, so it can be kept
// and compared after the world has moved on or ended.
Snapshot TakeSnapshot() {
    Snapshot snapshot{
        .scene = Scenes().ActiveScene(),
        .screens = OpenScreens(),
        .buttons = ButtonsInReach(),
        .texts = VisibleTexts(),
        .drawCalls = GetRenderer().DrawCalls(),
        .nodes = World::Current().NodeCount(),
    };
    AddProfile(snapshot);
    AddLevel(snapshot);
    return snapshot;
}

// Two things count as busy: the tray system, with its booster animations, and any tape that is
// animating. Where trays are absent, switched off or idle, the tapes still decide; without a
// GameManager the answer is false.
bool IsBusy() {
    GameManager* game = GameManager::TryGetInstance();
    const ColorTraySystem* trays = game ? game->GetColorTraySystem() : nullptr;
    // The gift hides the trays wherever their animations have got to.
    if (trays && trays->IsActiveAndEnabled() && (trays->IsBusy() || trays->IsPlayingBoosterAnim()))
        return true;
    const TapeManager* model = game ? game->GetTapeManager() : nullptr;
    return model &&
           std::ranges::any_of(model->Tapes(), [model](const TapeView* tape) { return model->IsTapeAnimating(tape); });
}

bool IsModelAtRest() {
    const CustomTouchController* touch = CustomTouchController::TryGetInstance();
    // Outside play the model stays as it is, wherever it was heading.
    if (!touch || !IsGameState(GameStateEnum::Playing))
        return true;
    // The highlighter may be missing, and then the touch controller alone decides.
    return touch->IsAtRest() && !(touch->PartHighlighter() && touch->PartHighlighter()->IsRecentering());
}

std::vector<std::string> OpenScreens() {
    std::vector<std::string> names;
    // Inactive nodes are searched too, so the stack is found even while its node is switched off.
    // Without a stack the list is empty.
    if (const auto* stack = FindInScene<ScreenManager>(Inactive::Include)) {
        for (const Handle<Component>& screen : stack->Screens()) {
            // A handle in the stack can be empty, and it must be tested before the name is read.
            if (screen)
                names.push_back(screen->Name());
        }
    }
    return names;
}

std::vector<ButtonSnapshot> ButtonsInReach() {
    std::vector<ButtonSnapshot> buttons;
    // Reachable points are in virtual screen units. They are converted to picture pixels, the form
    // Playtest::Tap takes, so a caller can tap `at` as it stands.
    for (const ReachableButton& reachable : ReachableButtons())
        buttons.push_back({reachable.button->Name(), ScreenToPicture(GetDevices().display, reachable.point)});
    return buttons;
}

std::optional<Vec2> FindButton(std::string_view name) {
    std::optional<Vec2> point;
    // The loop runs on after a match, because the buttons come in drawing order and the last match
    // lies on top. With two buttons named "Close", the one drawn later wins.
    for (const ButtonSnapshot& button : ButtonsInReach()) {
        if (button.name == name)
            point = button.at;
    }
    return point;
}

} // namespace peelbox
