/*
 * Sizes the bar each frame by the share of the load that `Core` reports: 0.5 gives a size delta of
 * 250 by 100.
 */
#include "game/framework/scenes/SceneLoading.h"

#include "engine/assets/Registration.h"
#include "engine/ui/layout/RectTransform.h"
#include "game/framework/Core.h"

namespace peelbox {

ENGINE_COMPONENT(SceneLoading);

namespace {

constexpr float PROGRESS_WIDTH = 500;
constexpr float PROGRESS_HEIGHT = 100;

} // namespace

void SceneLoading::OnUpdate() {
    if (_progress)
        _progress->SetSizeDelta({Core::AsyncOperationProgress() * PROGRESS_WIDTH, PROGRESS_HEIGHT});
}

} // namespace peelbox
