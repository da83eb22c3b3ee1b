/*
 * Arranges child rectangles in rows, columns and grids. `PrepareLayout` gives items their sizes,
 * and `FinishLayout` then measures them, has `PlaceBlock` find room for the whole block and puts
 * each item in it. Both passes start from `CollectItems`, which anchors items to the upper left,
 * and `PlaceItem` relies on that.
 */
#include "engine/ui/layout/Layouts.h"

#include "engine/assets/Registration.h"
#include "engine/core/Lists.h"

namespace engine {

ENGINE_COMPONENT(HorizontalLayout);
ENGINE_COMPONENT(VerticalLayout);
ENGINE_COMPONENT(GridLayout);
ENGINE_COMPONENT(IgnoreLayout);

const std::vector<RectTransform*>& Layout::CollectItems() {
    _items.clear();
    for (const Node* child : GetNode().Children()) {
        if (!child->IsActive() || child->IsDestroying() || child->Get<IgnoreLayout>())
            continue;
        auto* item = child->Get<RectTransform>();
        if (!item)
            continue;
        // New anchors keep the size delta, not the size. An item stretched over a width of 300 has
        // a delta of 0 and would shrink to nothing, so its size is read before and set again
        // after.
        if (const Anchors upperLeft{{0, 1}, {0, 1}}; item->GetAnchors() != upperLeft) {
            const Vec2 size = item->Size();
            item->SetAnchors(upperLeft);
            item->SetSize(size);
        }
        _items.push_back(item);
    }
    return _items;
}

Rect Layout::PlaceBlock(Vec2 size) {
    // Fitting comes before `Inner`, which must see the new size. On a fitted axis the block then
    // fills the inner rectangle and the alignment has no effect.
    if (_fitWidth)
        GetRect().SetWidth(size.x + _padding.Total().x);
    if (_fitHeight)
        GetRect().SetHeight(size.y + _padding.Total().y);
    const Rect inner = Inner();
    const Vec2 lowerLeft = inner.min + (inner.Size() - size) * _align.point;
    return {lowerLeft, lowerLeft + size};
}

void Layout::PlaceItem(RectTransform& item, Vec2 lowerLeft) const {
    const Rect& own = GetRect().LocalRect();
    // Subtracting the item's local minimum leads from its corner to its pivot. Subtracting the
    // layout's own upper left corner makes that relative to the anchor.
    item.SetAnchoredPosition(lowerLeft - item.LocalRect().min - Vec2(own.min.x, own.max.y));
}

void LinearLayout::PrepareLayout() {
    if (!_stretch && !_share)
        return;
    const std::vector<RectTransform*>& items = CollectItems();
    const Vec2 room = Inner().Size();
    const auto count = static_cast<float>(items.size());
    for (RectTransform* item : items) {
        // Equal to the size here, since the collected items no longer stretch.
        Vec2 size = item->SizeDelta();
        if (_share)
            size[_axis] = (room[_axis] - _spacing * (count - 1)) / count;
        if (_stretch)
            size[1 - _axis] = room[1 - _axis];
        item->SetSize(size);
    }
}

void LinearLayout::FinishLayout() {
    const std::vector<RectTransform*>& items = CollectItems();
    const int across = 1 - _axis;
    Vec2 total(0);
    for (const RectTransform* item : items) {
        total[_axis] += item->Size()[_axis] + (item == items.front() ? 0 : _spacing);
        total[across] = std::max(total[across], item->Size()[across]);
    }

    const Rect block = PlaceBlock(total);
    float passed = 0;
    for (RectTransform* item : items) {
        const Vec2 size = item->Size();
        Vec2 lowerLeft = block.min + (total - size) * Align();
        // Replaces the aligned value along the main axis. A column runs down from the top: heights
        // 30 and 50 with a spacing of 10 make a block of 90, with the items' lower edges at 60 and
        // 0.
        lowerLeft[_axis] = _axis == 0 ? block.min.x + passed : block.max.y - passed - size.y;
        PlaceItem(*item, lowerLeft);
        passed += size[_axis] + _spacing;
    }
}

void GridLayout::PrepareLayout() {
    for (RectTransform* item : CollectItems())
        item->SetSize(_cellSize);
}

void GridLayout::FinishLayout() {
    const std::vector<RectTransform*>& items = CollectItems();
    const Vec2 step = _cellSize + _spacing;
    // The last column needs no spacing after it, so one is added to the width: (320 + 10) / 110
    // gives 3 cells of 100. The small addition keeps a rounding error from losing a column that
    // just fits.
    const int columns =
        _columns > 0 ? _columns : std::max(FloorToInt((Inner().Width() + _spacing.x) / step.x + 1e-3f), 1);
    const int rows = items.empty() ? 0 : (Count(items) - 1) / columns + 1;

    // Fewer items than columns make a narrower block, so that a single short row is still aligned
    // as a whole. With no items the size would be minus the spacing, hence the lower limit of 0.
    const Rect block = PlaceBlock(glm::max(Vec2(std::min(columns, Count(items)), rows) * step - _spacing, Vec2(0)));
    const Vec2 firstCell(block.min.x, block.max.y - _cellSize.y);
    for (int i = 0; i < Count(items); ++i)
        PlaceItem(*items[i], firstCell + Vec2(Size2(i % columns, -(i / columns))) * step);
}

} // namespace engine
