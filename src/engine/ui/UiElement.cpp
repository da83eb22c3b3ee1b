/*
 * Finds an element's rectangle and canvas, and runs layout on demand. RebuildLayout goes depth
 * first: a node's elements prepare before its children are visited and finish after them, so
 * finishing can rely on children that are up to date.
 */
#include "engine/ui/UiElement.h"

#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasSystem.h"

namespace engine {

RectTransform& UiElement::GetRect() const {
    // The rectangle is looked up again whenever the handle is empty.
    if (!_rect)
        _rect = &RectOf(GetNode());
    return *_rect;
}

Canvas* UiElement::FindCanvas() const {
    return GetNode().FindInParents<Canvas>();
}

void RebuildLayout(Node& node) {
    bool finishes = false;
    node.ForEach<UiElement>([&](UiElement& element) {
        finishes = true;
        if (element.IsEnabled())
            element.PrepareLayout();
    });
    // Inactive children and those being destroyed are skipped with everything below them.
    for (Node* child : node.Children()) {
        if (child->IsActive() && !child->IsDestroying())
            RebuildLayout(*child);
    }
    if (!finishes)
        return;
    node.ForEach<UiElement>([](UiElement& element) {
        if (element.IsEnabled())
            element.FinishLayout();
    });
}

void RebuildCanvases() {
    Service<CanvasSystem>().Rebuild();
}

} // namespace engine
