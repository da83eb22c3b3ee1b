#pragma once

#include "engine/ui/layout/RectTransform.h"

namespace engine {

class Canvas;

/// What a node of a canvas hands down to its children.
struct CanvasState {
    float alpha = 1;
    bool receivesTouches = true;
    /// In the space of the canvas.
    std::optional<Rect> clip;
};

/// A component that takes part in a canvas. Its node gets a rectangle that fills the parent, unless it has one.
class UiElement : public Component {
public:
    RectTransform& GetRect() const;
    /// The nearest canvas on this node or above it.
    Canvas* FindCanvas() const;

    /// Layout visits enabled elements each frame, before and after everything below their node.
    virtual void PrepareLayout() {}
    virtual void FinishLayout() {}
    /// Changes how this node and those below it are drawn and hit.
    virtual void Affect(CanvasState& /*state*/, const Mat4& /*worldToCanvas*/) const {}

protected:
    void OnCreate() override { GetRect(); }

private:
    mutable Handle<RectTransform> _rect;
};

/// Brings the layouts and fitted texts on `node` and below it up to date now, not only before drawing.
void RebuildLayout(Node& node);
/// The same for every canvas.
void RebuildCanvases();

} // namespace engine
