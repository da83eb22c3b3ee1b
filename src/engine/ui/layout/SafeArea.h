#pragma once

#include "engine/ui/UiElement.h"

namespace engine {

/// Anchors its node, whose parent covers the screen, to the part that no notch or rounded corner hides.
class SafeArea : public UiElement {
public:
    void PrepareLayout() override;

private:
    void OnEnable() override { PrepareLayout(); }

    bool _horizontal = true;
    bool _top = true;
    bool _bottom = true;

    ENGINE_FIELDS(SafeArea, UiElement, _horizontal, _top, _bottom)
};

} // namespace engine
