/*
 * Recolours every graphic under the picture's node, inactive ones too, either at once or over a
 * number of seconds.
 */
#include "game/trays/boosters/BoosterPicture.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/scene/Node.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiTweens.h"

namespace peelbox {

void FadeBoosterPicture(engine::ClipPlayer* picture, const engine::Color& color, float seconds) {
    if (!picture)
        return;
    for (engine::Graphic* part : picture->GetNode().FindAllInChildren<engine::Graphic>(engine::Inactive::Include)) {
        // A fade still running would go on writing its own colour over the new one.
        engine::KillTweens(part);
        if (seconds > 0)
            TweenColor(picture, *part, color, seconds).SetUnscaled();
        else
            part->SetColor(color);
    }
}

} // namespace peelbox
