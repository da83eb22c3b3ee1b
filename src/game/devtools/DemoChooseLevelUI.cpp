/*
 * Shows one node of a list at a time and steps through the list with two buttons. Waking wires the
 * buttons, and starting hides the levels and shows index 0. Each click passes the neighbouring
 * index to ShowLevel, which hides the old node before it shows the new one.
 */
#include "game/devtools/DemoChooseLevelUI.h"

#include "engine/assets/Registration.h"
#include "engine/core/Lists.h"
#include "game/framework/widgets/UIButton.h"
#include "game/level/touch/ModelPartHighlighter.h"

namespace peelbox {

ENGINE_COMPONENT(DemoChooseLevelUI);

void DemoChooseLevelUI::OnWake() {
    BindClick(_nextBtn, this, &DemoChooseLevelUI::OnClickNextBtn);
    BindClick(_prevBtn, this, &DemoChooseLevelUI::OnClickPrevBtn);
}

void DemoChooseLevelUI::OnStart() {
    for (engine::Node* level : _levels) {
        if (level)
            level->SetActive(false);
    }
    ShowLevel(0);
}

void DemoChooseLevelUI::ShowLevel(int index) {
    if (_curLevel)
        _curLevel->SetActive(false);
    _levelId = index;
    _curLevel = engine::IsValidIndex(_levels, index) ? _levels[index] : nullptr;
    if (!_curLevel)
        return;
    _curLevel->SetActive(true);
    if (_highlighter)
        _highlighter->SetNewModel(_curLevel);
}

void DemoChooseLevelUI::OnClickNextBtn() {
    ShowLevel(_levelId + 1 < engine::Count(_levels) ? _levelId + 1 : 0);
}

void DemoChooseLevelUI::OnClickPrevBtn() {
    // With four levels, index 0 goes back to 3. An empty list gives -1, which ShowLevel accepts
    // and shows nothing.
    ShowLevel(_levelId > 0 ? _levelId - 1 : engine::Count(_levels) - 1);
}

} // namespace peelbox
