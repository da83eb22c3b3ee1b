#pragma once

#include "engine/ui/UiElement.h"

namespace engine {

/// Nothing on its node or below is drawn or hit outside the node's rectangle. It stays upright when the node turns.
class RectClip : public UiElement {
public:
    /// Negative insets reach beyond the rectangle.
    const Insets& Inset() const { return _inset; }
    void SetInset(const Insets& inset) { _inset = inset; }

    void Affect(CanvasState& state, const Mat4& worldToCanvas) const override;

private:
    Insets _inset;

    ENGINE_FIELDS(RectClip, UiElement, _inset)
};

} // namespace engine
