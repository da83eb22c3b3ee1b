#include "playtest/driver/Snapshot.h"

#include "engine/assets/SceneLoader.h"
#include "engine/render/Renderer.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "game/data/profile/UserInfo.h"
#include "game/data/profile/UserLevelInfo.h"
#include "game/framework/stack/ScreenManager.h"
#include "game/tape/roll/TapeVisual.h"
#include "game/trays/ColorTraySystem.h"
#include "game/trays/QueueSlot.h"
#include "game/trays/TrayLog.h"
#include "playtest/driver/Playtest.h"

namespace peelbox {

using namespace engine;

namespace {

int Held(const UserInfo& user, ID id) {
    const ResourceData* entry = user.Resources().Find(ToInt(id));
    return entry ? TruncateToInt(entry->value) : 0;
}

void AddProfile(Snapshot& snapshot) {
    const auto* user = World::Current().FindService<UserInfo>();
    const auto* progress = World::Current().FindService<UserLevelInfo>();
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

void AddTrays(Snapshot& snapshot) {
    const auto* system = FindInScene<ColorTraySystem>(Inactive::Include);
    if (!system)
        return;
    snapshot.busy = system->IsBusy() || system->IsPlayingBoosterAnim();
    for (const ColorTraySystem::Tray& tray : system->ActiveTrays()) {
        if (tray->Visual()) {
            snapshot.trays.push_back({std::string(DescribeColor(tray->Color(), "")), tray->CurrentTapeCount(),
                                      tray->IsLocked(), tray->PosX()});
        }
    }
    for (const QueueSlot* slot : system->QueueSlots()) {
        const TapeVisual* tape = slot->OccupyingTape();
        if (!slot->IsHidden())
            snapshot.queue.push_back({std::string(tape ? EnumName(tape->Color()) : ""), slot->IsLocked()});
    }
}

} // namespace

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
    AddTrays(snapshot);
    return snapshot;
}

std::vector<std::string> OpenScreens() {
    std::vector<std::string> names;
    if (const auto* stack = FindInScene<ScreenManager>(Inactive::Include)) {
        for (const Handle<Component>& screen : stack->Screens()) {
            if (screen)
                names.push_back(screen->Name());
        }
    }
    return names;
}

std::vector<ButtonSnapshot> ButtonsInReach() {
    std::vector<ButtonSnapshot> buttons;
    for (const ReachableButton& reachable : ReachableButtons())
        buttons.push_back({reachable.button->Name(), ScreenToPicture(GetDevices().display, reachable.point)});
    return buttons;
}

std::optional<Vec2> FindButton(std::string_view name) {
    std::optional<Vec2> point;
    for (const ButtonSnapshot& button : ButtonsInReach()) {
        if (button.name == name)
            point = button.at;
    }
    return point;
}

} // namespace peelbox
