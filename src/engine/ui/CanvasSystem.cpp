/*
 * Lays out the outermost canvases in the layout phase and draws them whenever the renderer
 * collects. Collect walks down from each live root, with CollectFrom handing inherited state from
 * node to child, and sorts the result into drawing order. Draw then drops what a covering overlay
 * hides and feeds the rest to the painter. The entries live in one shared list, which the next
 * Collect overwrites.
 */
#include "engine/ui/CanvasSystem.h"

#include "engine/core/Lists.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

#include <algorithm>

namespace engine {
namespace {

bool IsLiveRoot(const Canvas* canvas) {
    // A nested canvas is left out because the walk from its root reaches it; otherwise its
    // graphics would come up twice.
    return canvas && canvas->IsActiveAndEnabled() && !canvas->IsDestroying() && &canvas->RootCanvas() == canvas;
}

bool Shows(const DrawList& list, const Canvas& canvas) {
    if (canvas.Mode() == CanvasMode::World)
        return list.Shows(canvas.GetNode().GetLayer());
    // An overlay has no camera and neither has the list for overlays, so null matches null.
    return list.GetCamera() == canvas.ViewCamera();
}

/// Whether nothing that was drawn before it can be seen.
bool HidesScreen(const CanvasSystem::Entry& entry) {
    constexpr float Slack = 0.25f;
    const Graphic& graphic = *entry.graphic;
    if (!entry.order.overlay || entry.state.alpha < 1 || graphic.DrawnColor().a < 1)
        return false;
    const Mat4& toScreen = graphic.GetNode().LocalToWorld();
    // For a turned graphic the surrounding rect would claim more than is covered.
    if (toScreen[0].y != 0 || toScreen[1].x != 0)
        return false;

    Rect shown = Transformed(graphic.GetRect().LocalRect(), toScreen);
    // The clip is in the canvas's space, so it has to be brought to the screen first.
    if (entry.state.clip)
        shown = Intersection(shown, Transformed(*entry.state.clip, entry.canvas->GetNode().LocalToWorld()));
    const Rect screen{Vec2(Slack), ScreenSize() - Slack};
    return Intersection(shown, screen) == screen && graphic.IsOpaque();
}

} // namespace

CanvasSystem::CanvasSystem() {
    World::Current().At(FramePhase::Layout).Connect(this, &CanvasSystem::Rebuild);
    GetRenderer().Collecting().Connect(this, &CanvasSystem::Draw);
}

void CanvasSystem::Rebuild() {
    std::erase_if(_canvases, [](const Handle<Canvas>& canvas) { return !canvas; });
    for (Canvas* canvas : _canvases) {
        if (IsLiveRoot(canvas))
            RebuildLayout(canvas->GetNode());
    }
}

std::span<const CanvasSystem::Entry> CanvasSystem::Collect(const DrawList* list) {
    _entries.clear();
    for (const Canvas* canvas : _canvases) {
        if (!IsLiveRoot(canvas) || (list && !Shows(*list, *canvas)))
            continue;
        const Camera* camera = canvas->ViewCamera();
        const Entry::Order order{canvas->IsOverlay(), camera ? camera->Depth() : 0};
        CollectFrom(canvas->GetNode(), {.canvas = canvas, .order = order}, canvas->GetNode().WorldToLocal());
    }
    // The sequence is unique among the entries, so the sort need not be stable.
    if (!std::ranges::is_sorted(_entries, {}, &Entry::order))
        std::ranges::sort(_entries, {}, &Entry::order);
    return _entries;
}

// `inherited` is a copy, so what one node adds reaches its children but not its siblings.
void CanvasSystem::CollectFrom(const Node& node, Entry inherited, const Mat4& worldToCanvas) {
    const std::size_t first = _entries.size();
    bool hidden = false;
    node.ForEach<UiElement>([&](UiElement& element) {
        if (auto* graphic = dynamic_cast<Graphic*>(&element)) {
            if (graphic->IsEnabled())
                _entries.push_back({graphic});
        } else if (const auto* canvas = dynamic_cast<Canvas*>(&element)) {
            // A disabled canvas hides its whole subtree, while a disabled element of another kind
            // merely has no effect.
            hidden = !canvas->IsEnabled();
            inherited.order.sortingOrder = canvas->SortingOrder();
        } else if (element.IsEnabled()) {
            element.Affect(inherited.state, worldToCanvas);
        }
    });
    if (hidden) {
        // Everything from `first` on was added by this node, so earlier nodes keep their graphics.
        _entries.resize(first);
        return;
    }

    // Only now is it known what the node's own graphics inherit: a group may come after them.
    for (std::size_t i = first; i < _entries.size(); ++i) {
        inherited.graphic = _entries[i].graphic;
        inherited.order.sequence = static_cast<int>(i);
        _entries[i] = inherited;
    }
    for (const Node* child : node.Children()) {
        if (child->IsActive() && !child->IsDestroying())
            CollectFrom(*child, inherited, worldToCanvas);
    }
}

void CanvasSystem::Draw(DrawList& list) {
    std::span<const Entry> entries = Collect(&list);
    // Searching from the top finds the last covering graphic, which spares the most work: if it is
    // entry 6 of 10, entries 6 to 9 are painted.
    for (int i = Count(entries) - 1; i >= 0; --i) {
        if (HidesScreen(entries[i])) {
            entries = entries.subspan(i);
            list.HideCameras();
            break;
        }
    }

    // Precedes all painting, because regions handed out earlier end with this call.
    _painter.GetAtlas().BeginFrame(Time().frame);
    const Entry* previous = nullptr;
    for (const Entry& entry : entries) {
        // A nested canvas shares the root's `canvas`, so its own sorting order has to be compared
        // as well.
        if (!previous || previous->canvas != entry.canvas || previous->order.sortingOrder != entry.order.sortingOrder)
            _painter.BeginCanvas(list, *entry.canvas, entry.order.sortingOrder);
        CatchAndLog(entry.graphic->Name(), [&] { _painter.Paint(*entry.graphic, entry.state); });
        previous = &entry;
    }
    // The last batch is still pending.
    _painter.Flush();
}

} // namespace engine
