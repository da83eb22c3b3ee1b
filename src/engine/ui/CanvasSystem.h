#pragma once

#include "engine/ui/CanvasPainter.h"

namespace engine {

/// Lays out and draws a world's canvases; private to this folder.
class CanvasSystem : public Object {
public:
    /// An enabled graphic, with what it inherits.
    struct Entry {
        /// Later entries lie on top.
        struct Order {
            bool overlay = false;
            float cameraDepth = 0;
            int sortingOrder = 0;
            int sequence = 0;

            auto operator<=>(const Order&) const = default;
        };

        Graphic* graphic = nullptr;
        /// The outermost one.
        const Canvas* canvas = nullptr;
        CanvasState state;
        Order order;
    };

    CanvasSystem();

    void Add(Canvas& canvas) { _canvases.emplace_back(&canvas); }
    void Rebuild();
    /// The graphics in drawing order: those that `list` shows, or else all. Valid until the next call.
    std::span<const Entry> Collect(const DrawList* list = nullptr);

private:
    void CollectFrom(const Node& node, Entry inherited, const Mat4& worldToCanvas);
    void Draw(DrawList& list);

    std::vector<Handle<Canvas>> _canvases;
    std::vector<Entry> _entries;
    CanvasPainter _painter;
};

} // namespace engine
