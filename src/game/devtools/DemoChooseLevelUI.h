#pragma once

#include "engine/scene/Component.h"

#include <vector>

namespace peelbox {

class ModelPartHighlighter;
class UIButton;

/// Steps through the models of a demo scene, showing one at a time.
class DemoChooseLevelUI : public engine::Component {
public:
    /// An index out of range shows none.
    void ShowLevel(int index);
    /// Both wrap around.
    void OnClickNextBtn();
    void OnClickPrevBtn();

private:
    void OnWake() override;
    void OnStart() override;

    /// May be unset.
    engine::Handle<ModelPartHighlighter> _highlighter;
    engine::Handle<UIButton> _nextBtn;
    engine::Handle<UIButton> _prevBtn;
    std::vector<engine::Handle<engine::Node>> _levels;
    int _levelId = 0;
    engine::Handle<engine::Node> _curLevel;

    ENGINE_FIELDS(DemoChooseLevelUI, Component, _highlighter, _nextBtn, _prevBtn, _levels)
};

} // namespace peelbox
