#pragma once

#include "engine/scene/Component.h"

namespace peelbox {

struct BottomHomePanelEvent;

/// The tab bar, which moves to its layer of the main canvas. That outlives scenes, so the home screen destroys the bar.
class BottomHomePanel : public engine::Component {
private:
    void OnStart() override;
    void OnPanelEvent(const BottomHomePanelEvent& event);
};

} // namespace peelbox
