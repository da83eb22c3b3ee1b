/*
 * Helpers shared by the screens: they fill in labels, lay one rectangle over another, swap music
 * for a sound, compare the player's level with a remote setting and measure the screen's shape.
 * The label and rectangle helpers return quietly on a null pointer, so callers need not check
 * first.
 */
#include "game/screens/ScreenHelpers.h"

#include "engine/ui/layout/RectTransform.h"
#include "engine/ui/text/Text.h"
#include "game/data/profile/UserLevelInfo.h"
#include "game/feedback/Feedback.h"
#include "game/feedback/music/MusicManagerOld.h"
#include "game/services/remote/QMData.h"

namespace peelbox {

using namespace engine;

void ShowText(Text* label, std::string_view text) {
    if (label)
        label->SetText(text);
}

void ShowNumber(Text* label, int number) {
    ShowText(label, std::to_string(number));
}

void ShowPercent(Text* label, int percent) {
    ShowText(label, std::to_string(percent) + "%");
}

void MoveOnto(Component* item, const RectTransform* place) {
    if (!item || !place)
        return;
    RectTransform& rect = RectOf(item->GetNode());
    // All four values are copied, because the same size and position describe another rectangle
    // under other anchors or another pivot.
    rect.SetAnchors(place->GetAnchors());
    rect.SetPivot(place->Pivot());
    rect.SetSizeDelta(place->SizeDelta());
    rect.SetAnchoredPosition(place->AnchoredPosition());
}

void PlayInPlaceOfMusic(std::string_view soundId) {
    MusicManagerOld* music = MusicManagerOld::TryGetInstance();
    if (music && music->IsPlaying())
        music->Stop();
    PlaySound(soundId);
}

bool HasReachedLevel(std::string_view remoteKey) {
    const int level = QMData::GetIntData(remoteKey);
    return level > 0 && UserLevelInfo::Instance().Level() >= level;
}

float ScreenTallness() {
    // A screen of 1080 x 2400 gives 1.25.
    return ScreenSize().y / ScreenSize().x / 1920 * 1080;
}

} // namespace peelbox
