/*
 * Fills one entry of the level road. Init writes the level number, then shows either the locked
 * look or the one look that matches the level's difficulty.
 */
#include "game/screens/home/LevelItemUi.h"

#include "engine/assets/Registration.h"
#include "engine/ui/text/Text.h"
#include "game/data/DataManager.h"
#include "game/data/profile/UserLevelInfo.h"
#include "game/screens/ScreenHelpers.h"

namespace peelbox {

using namespace engine;

ENGINE_COMPONENT(LevelItemUi);

void LevelItemUi::Init(int level) {
    GetNode().SetName("Level " + std::to_string(level));
    for (Text* label : _levelTxt)
        ShowNumber(label, level);
    // The player's current level counts as unlocked: at level 5, entry 5 is open and entry 6 is
    // locked.
    const bool isLocked = level > UserLevelInfo::Instance().Level();
    SetShown(_slotLocked, isLocked);
    if (!_slotNormal)
        return;
    // Hiding the parent hides all three looks at once, so a locked entry needs no difficulty
    // lookup.
    SetShown(_slotNormal->Parent(), !isLocked);
    if (isLocked)
        return;
    DataManager& data = DataManager::Instance();
    const auto difficulty = static_cast<LoopDifficulty>(data.GetLevelDifficulty(data.GetRealLevelBaseOnLevel(level)));
    SetShown(_slotNormal, difficulty == LoopDifficulty::Normal);
    SetShown(_slotHard, difficulty == LoopDifficulty::Hard);
    SetShown(_slotSuperHard, difficulty == LoopDifficulty::SuperHard);
}

} // namespace peelbox
