#include "game/framework/scenes/SceneLoading.h"

#include "engine/assets/Registration.h"
#include "engine/ui/RectTransform.h"
#include "game/framework/Core.h"

namespace peelbox {

ENGINE_COMPONENT(SceneLoading);

namespace {

constexpr float ProgressWidth = 500;
constexpr float ProgressHeight = 100;

} // namespace

void SceneLoading::OnUpdate() {
    if (_progress)
        _progress->SetSizeDelta({Core::AsyncOperationProgress() * ProgressWidth, ProgressHeight});
}

} // namespace peelbox
